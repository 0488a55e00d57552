// The texts of graphic commands in the print list.
#include "frame/print_list.h"
#include "sheetlib/text_utils.h"

void Print_Quoted_Text(FILE* stream, const char* text)
{
    std::fputc(PRINT_TEXT_OPEN, stream);
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c)
        std::fputc(Is_Clean_Text_Char(static_cast<unsigned char>(*c)) ? *c : ' ', stream);
    std::fputc(PRINT_TEXT_CLOSE, stream);
}
