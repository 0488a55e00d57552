// Bringing a region of an area's content into view in ten small steps.
#include "sheetlib/view_area.h"
#include "sheetlib/view_area_internal.h"

namespace {

// The target position on one axis: the region's start, or its end at the far
// border when it is narrower than the visible size and lies beyond the start.
int Scroll_Target(int lo, int hi, int position, int visible, int content)
{
    int t = lo;
    if (hi - lo < visible && lo >= position) t = hi - visible;
    if (t > content - visible) t = content - visible;
    if (t < 0) t = 0;
    return t;
}

}  // namespace

void Scroll_View_Area_Smoothly(int32_t area, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > a->content_width) x2 = a->content_width;
    if (y2 > a->content_height) y2 = a->content_height;
    const int sx = a->scroll_x, sy = a->scroll_y;
    const int w = a->x2 - a->x1, h = a->y2 - a->y1;
    if (x1 >= sx && x2 <= sx + w && y1 >= sy && y2 <= sy + h) return;
    const int tx = Scroll_Target(x1, x2, sx, w, a->content_width);
    const int ty = Scroll_Target(y1, y2, sy, h, a->content_height);
    for (int i = 1; i <= 10; ++i) {
        a->scroll_x = sx + (tx - sx) * i / 10;
        a->scroll_y = sy + (ty - sy) * i / 10;
        Finish_View_Area(area);
        VKDSleep_(30);
    }
}
