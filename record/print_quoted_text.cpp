// The texts of graphic commands in the print list.
#include "record/print_list.h"
#include "sheetlib/text_utils.h"

namespace {

// The byte that begins the list's text escapes ("╬").
constexpr unsigned char PRINT_ESCAPE_BYTE = 0xCE;

}  // namespace

void Print_Quoted_Text(FILE* stream, const char* text)
{
    std::fputc(PRINT_TEXT_OPEN, stream);
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        const unsigned char b = static_cast<unsigned char>(*c);
        std::fputc(Is_Clean_Text_Char(b) && b != PRINT_ESCAPE_BYTE ? *c : ' ', stream);
    }
    std::fputc(PRINT_TEXT_CLOSE, stream);
}

std::string Without_Print_Escapes(const char* text)
{
    std::string out;
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c)
        out += static_cast<unsigned char>(*c) == PRINT_ESCAPE_BYTE ? ' ' : *c;
    return out;
}
