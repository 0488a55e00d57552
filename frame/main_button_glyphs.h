// The glyphs of the six main buttons: 30 x 25 pixels, 4 bytes a row.
#pragma once

#include "quibwin.h"

extern const Mask_Glyph MAIN_GLYPH_NEW;
extern const Mask_Glyph MAIN_GLYPH_OPEN;
extern const Mask_Glyph MAIN_GLYPH_SAVE;
extern const Mask_Glyph MAIN_GLYPH_PRINT;
extern const Mask_Glyph MAIN_GLYPH_HELP;
extern const Mask_Glyph MAIN_GLYPH_END;
