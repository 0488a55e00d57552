// The colours of the "Wind(1)" page and the minus and plus squares of its
// collapsible sections, resolved once per run.
#include "building/wind1_page.h"
#include "quibwin.h"

int32_t WIND1_TITLE_COLOUR = 0;
int32_t WIND1_SECTION_COLOUR = 0;
int32_t WIND1_SUBSECTION_COLOUR = 0;
int32_t WIND1_BAR_TEXT_COLOUR = 0;
int32_t WIND1_NOTE_COLOUR = 0;
int32_t WIND1_WARNING_COLOUR = 0;

int32_t WIND1_OPEN_IMAGE_PALETTE[2];
int32_t WIND1_CLOSED_IMAGE_PALETTE[2];

namespace {

int32_t OPEN_PALETTE_READY = 0;
int32_t CLOSED_PALETTE_READY = 0;

// 13 x 13 pixels, two bytes a row.  Plane 0 (white) fills the inside of the
// square; plane 1 (dark) draws its border and the sign.
constexpr unsigned char SQUARE_INSIDE[26] = {
    0x00, 0x00, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F,
    0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x00, 0x00,
};
constexpr unsigned char MINUS_BORDER[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x9F,
    0xC8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8,
};
constexpr unsigned char PLUS_BORDER[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08, 0x82, 0x08, 0x82, 0x08, 0x9F,
    0xC8, 0x82, 0x08, 0x82, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8,
};

const Mask_Glyph INSIDE_PLANE = {13, 13, 2, SQUARE_INSIDE};
const Mask_Glyph MINUS_PLANE = {13, 13, 2, MINUS_BORDER};
const Mask_Glyph PLUS_PLANE = {13, 13, 2, PLUS_BORDER};
const Mask_Glyph* const OPEN_PLANES[2] = {&INSIDE_PLANE, &MINUS_PLANE};
const Mask_Glyph* const CLOSED_PLANES[2] = {&INSIDE_PLANE, &PLUS_PLANE};

void Fill_Image_Palette(int32_t palette[2])
{
    palette[0] = Nearest_Color_Index_(255, 255, 255);
    palette[1] = Nearest_Color_Index_(46, 36, 24);
}

}  // namespace

Tree_View_Image WIND1_OPEN_IMAGE = {2, WIND1_OPEN_IMAGE_PALETTE, OPEN_PLANES};
Tree_View_Image WIND1_CLOSED_IMAGE = {2, WIND1_CLOSED_IMAGE_PALETTE, CLOSED_PLANES};

void Init_Wind1_Palette_A()
{
    if (CLOSED_PALETTE_READY) return;
    Fill_Image_Palette(WIND1_CLOSED_IMAGE_PALETTE);
    CLOSED_PALETTE_READY = 1;
}

void Init_Wind1_Palette_B()
{
    if (OPEN_PALETTE_READY) return;
    Fill_Image_Palette(WIND1_OPEN_IMAGE_PALETTE);
    OPEN_PALETTE_READY = 1;
}

void Resolve_Wind1_Colours()
{
    if (WIND1_SECTION_COLOUR != 0) return;
    WIND1_SECTION_COLOUR = Nearest_RGB_Color_(69, 143, 134);
    WIND1_SUBSECTION_COLOUR = Nearest_RGB_Color_(102, 181, 173);
    WIND1_BAR_TEXT_COLOUR = Nearest_RGB_Color_(255, 255, 255);
    WIND1_NOTE_COLOUR = Nearest_RGB_Color_(130, 130, 130);
    WIND1_WARNING_COLOUR = Nearest_RGB_Color_(255, 0, 0);
    WIND1_TITLE_COLOUR = Nearest_RGB_Color_(63, 131, 122);
    Init_Wind1_Palette_A();
    Init_Wind1_Palette_B();
}
