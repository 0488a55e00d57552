// Cleaning texts that come from outside (files, packages, the keyboard).
#include "sheetlib/text_utils.h"

bool Is_Clean_Text_Char(unsigned char c)
{
    return c >= 0x20 && c != 0x7F && c != QUOTE_OPEN && c != QUOTE_CLOSE;
}

int32_t Clean_Text(char* text)
{
    if (text == nullptr) return 0;
    int32_t replaced = 0;
    for (char* c = text; *c != '\0'; ++c) {
        if (Is_Clean_Text_Char(static_cast<unsigned char>(*c))) continue;
        *c = ' ';
        ++replaced;
    }
    return replaced;
}
