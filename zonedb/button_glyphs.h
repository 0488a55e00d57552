// The glyphs of the buttons of ZOLT-DB, drawn once from a few strokes.
#pragma once

#include "quibwin.h"

namespace zonedb {

enum Button_Glyph_Id {
    GLYPH_SAVE, GLYPH_SORT, GLYPH_REGION, GLYPH_FILTER, GLYPH_FILTER_OFF, GLYPH_SET_COLUMN, GLYPH_REMARKS,
    GLYPH_END, GLYPH_HELP, GLYPH_HAND_OVER, GLYPH_EDIT, GLYPH_NEIGHBOURS, GLYPH_DESELECT, GLYPH_SURROUNDINGS,
    GLYPH_DELETE, GLYPH_WEB_MAP, GLYPH_LEGEND, GLYPH_PICK, GLYPH_DOT_1, GLYPH_DOT_2, GLYPH_DOT_3, GLYPH_DOT_4,
    GLYPH_DOT_5, GLYPH_COUNT
};

const Mask_Glyph* Button_Glyph(Button_Glyph_Id id);

}  // namespace zonedb
