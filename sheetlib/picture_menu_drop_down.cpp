// The drop-down of a picture menu: placement inside the area and painting of
// the cells.
#include <algorithm>

#include "sheetlib/view_area.h"
#include "sheetlib/view_area_internal.h"

void Draw_Picture_Choices(const Drop_Down_State* s)
{
    const Drop_Down_Colours& c = Drop_Down_Palette();
    const View_Item* item = s->item;
    const int cw = item->x2, ch = item->y2;
    pxFgc_(c.background);
    pxRect_(s->left, s->top, s->left + s->width, s->top + s->height);
    pxFgc_(c.black);
    Draw_Dotted_Frame(s->left, s->top, s->left + s->width, s->top + s->height);
    for (int i = 0; i < s->rows && s->first + i < s->count; ++i) {
        const int index = s->first + i;
        const int row_top = s->top + 2 + i * s->pitch;
        if (index == s->current && s->highlight) {
            const int x1 = s->left + 2, y1 = row_top, x2 = s->left + cw + 4, y2 = row_top + s->pitch - 1;
            pxFgc_(c.white);
            pxRect_(x1, y1, x2, y2);
            pxFgc_(c.highlight);
            pxLine_(x1, y1, x2, y1);
            pxLine_(x2, y1, x2, y2);
            pxLine_(x2, y2, x1, y2);
            pxLine_(x1, y2, x1, y1);
        }
        const int sy = index * ch;
        pxDrawPartialTransparentDIB_(item->text, 0, sy, cw - 1, sy + ch - 1, s->left + 3, row_top + 2,
                                     s->left + 2 + cw, row_top + 1 + ch, 201, -1, 255, 255, 255);
    }
    Draw_Drop_Down_Scroll_Bar(s);
}

int32_t Run_Picture_Menu(int32_t /*X1*/, int32_t Y1, int32_t /*X2*/, int32_t Y2, int32_t xp,
                         int32_t yp, View_Item* item)
{
    if (!item || !item->value || item->count <= 0 || item->y2 <= 0) return 0;
    Drop_Down_State s{};
    s.item = item;
    s.count = item->count;
    s.pitch = item->y2 + 4;
    s.current = *item->value;
    s.left = xp;
    s.width = Round_Up_Even(item->x2 + 20);
    s.text_x = xp;
    const int field_height = Round_Up_Even(item->y2 + 5);
    const int full = s.count * s.pitch + 6;
    const int below = Y2 - yp - field_height, above = yp - Y1;
    int open_below = 1;
    s.rows = s.count;
    if (below - 7 > full) {
        open_below = 1;
    } else if (above - 15 > full) {
        open_below = 0;
    } else if (below - 7 >= above - 15) {
        s.rows = (below - 25) / s.pitch;
    } else {
        s.rows = (above - 33) / s.pitch;
        open_below = 0;
    }
    if (s.rows < s.count && s.rows * 3 < s.count) {
        // More rows may fit between the field and the bottom of the screen.
        const int fit = (_NPIXEL_Y - (yp + s.pitch + 10)) / s.pitch;
        if (fit > s.rows) {
            s.rows = std::min(fit, s.count / 2);
            open_below = 1;
        }
    }
    if (s.rows < 1) s.rows = 1;
    if (s.rows > s.count) s.rows = s.count;
    s.height = s.rows * s.pitch + 6;
    Prepare_Drop_Down(&s);
    s.top = open_below ? yp + field_height : yp - s.height;

    pxFgc_(Drop_Down_Palette().red);
    Draw_Mask_Glyph(&GLYPH_OPEN_LIST_MARKER, xp + s.width - 14, yp + 4);
    return Run_Drop_Down(&s, Draw_Picture_Choices);
}
