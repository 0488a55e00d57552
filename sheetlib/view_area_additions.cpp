#include "sheetlib/view_area_additions.h"

#include <algorithm>
#include <cmath>

#include "sheetlib/view_area.h"
#include "sheetlib/view_area_internal.h"

namespace {

int32_t Origin_At(double fraction, int32_t content, int32_t visible, int32_t current)
{
    if (!(fraction >= 0.0)) return current;
    if (fraction > 1.0) fraction = 1.0;
    const int32_t room = std::max(0, content - visible);
    return static_cast<int32_t>(std::trunc(room * fraction));
}

}  // namespace

void Scroll_View_Area_To_Fractions(int32_t area, double fx, double fy)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (a == nullptr) return;
    if (a->h_slider != 0) a->scroll_x = Origin_At(fx, a->content_width, a->x2 - a->x1 + 1, a->scroll_x);
    if (a->v_slider != 0) a->scroll_y = Origin_At(fy, a->content_height, a->y2 - a->y1 + 1, a->scroll_y);
}

void Add_Icon_Item(int32_t area, int32_t x, int32_t y, const Mask_Glyph* glyph, int32_t colour)
{
    if (glyph == nullptr) return;
    View_Item* item = Append_View_Item(area);
    if (item == nullptr) return;
    item->kind = ITEM_ICON;
    item->colour = colour;
    item->x1 = x;
    item->y1 = y;
    item->x2 = x + glyph->width - 1;
    item->y2 = y + glyph->height - 1;
    item->user_data = const_cast<Mask_Glyph*>(glyph);
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (a != nullptr) {
        a->content_width = std::max(a->content_width, item->x2 + 10);
        a->content_height = std::max(a->content_height, item->y2 + 10);
    }
}
