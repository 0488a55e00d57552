// Two additions to the view areas: scrolling to a fraction of the content,
// and icons (one-colour glyphs owned by the caller).
#pragma once

#include <cstdint>

#include "quibwin.h"

// Sets the scroll origin of each axis that has a slider to
// trunc((content - visible) x fraction); a fraction below 0 leaves that
// axis, one above 1 counts as 1.  Takes effect at the next Finish_View_Area.
void Scroll_View_Area_To_Fractions(int32_t area, double fx, double fy);

// An icon at (x, y) in the colour; the glyph must outlive the item.  The
// content extent grows to its corner + 10.
void Add_Icon_Item(int32_t area, int32_t x, int32_t y, const Mask_Glyph* glyph, int32_t colour);
