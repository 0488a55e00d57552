// Pixel widths of texts, from the library's text-extent query.
#include <cstring>

#include "quibwin.h"
#include "sheetlib/text_utils.h"

int32_t Text_Pixel_Width(const char* text)
{
    if (!text || !*text) return 0;
    int corners[4] = {0, 0, 0, 0};
    pxQTxX_(text, static_cast<int>(std::strlen(text)), corners);
    return corners[2] - corners[0];
}

int32_t Text_Width_In_Font(const char* text, int32_t font)
{
    Pop_RFont_(font);
    const int32_t w = Text_Pixel_Width(text);
    Push_RFont_();
    return w;
}
