// Inside the desktop layer: the glyphs of the current font, for the text
// drawing calls.
#pragma once

#include <vector>

// One rendered glyph: 8-bit coverage rows, placed left/top from the pen on
// the baseline (top upward).
struct Vkd_Glyph {
    bool ready;
    int advance;
    int left, top;
    int width, height;
    std::vector<unsigned char> coverage;
};

// The glyph of a code-page-437 byte in the current font (cached).
const Vkd_Glyph& Vkd_Glyph_Of(unsigned char byte);
int Vkd_Font_Ascent();    // current font, pixels above the baseline
int Vkd_Font_Descent();   // current font, pixels below the baseline
// The code point drawn for a byte, with the programs' symbol substitutions.
char32_t Vkd_Glyph_Code_Point(unsigned char byte);
