#include "pictures/picture_text.h"

#include <cstring>

#include "quibwin.h"

void Draw_Picture_Text(int x, int y, const char* text, int colour, int font)
{
    Pop_RFont_(font);
    pxFgc_(colour);
    pxText_(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont_();
}
