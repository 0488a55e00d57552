// Reading «quoted» free texts from the program's text files.
#include "sheetlib/text_utils.h"

int Skip_Blanks(FILE* stream)
{
    int c;
    do {
        c = std::fgetc(stream);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

namespace {

// Stores the text up to » or end of file, at most capacity characters; the
// rest of a longer text is skipped.  Carriage returns are left out; every
// other control character and a « inside the text become blanks.
int32_t Read_Quoted_Body(FILE* stream, char* buffer, int capacity)
{
    int n = 0;
    for (int c = std::fgetc(stream); c != EOF && c != QUOTE_CLOSE; c = std::fgetc(stream)) {
        if (c == '\r') continue;
        if (n < capacity) buffer[n++] = Is_Clean_Text_Char(static_cast<unsigned char>(c)) ? static_cast<char>(c) : ' ';
    }
    buffer[n] = '\0';
    return n;
}

}  // namespace

int32_t Read_Quoted_Text(FILE* stream, char* buffer)
{
    buffer[0] = '\0';
    if (!stream || Skip_Blanks(stream) != QUOTE_OPEN) return 0;
    return Read_Quoted_Body(stream, buffer, 99);
}

int32_t Read_Long_Quoted_Text(FILE* stream, char* buffer)
{
    if (!stream || Skip_Blanks(stream) != QUOTE_OPEN) return -1;
    return Read_Quoted_Body(stream, buffer, 255);
}
