// The drop-down of an option list: placement on the screen and painting of
// the rows.
#include <cstring>

#include "sheetlib/view_area.h"
#include "sheetlib/view_area_internal.h"

namespace {

constexpr int ROW = 13;

}  // namespace

void Draw_Option_Choices(const Drop_Down_State* s)
{
    const Drop_Down_Colours& c = Drop_Down_Palette();
    const View_Item* item = s->item;
    const Option_Entry* table = static_cast<const Option_Entry*>(item->target);
    pxFgc_(c.background);
    pxRect_(s->left, s->top, s->left + s->width, s->top + s->height);
    pxFgc_(c.black);
    Draw_Dotted_Frame(s->left, s->top, s->left + s->width, s->top + s->height);
    Pop_RFont_(item->style);
    for (int i = 0; i < s->rows && s->first + i < s->count; ++i) {
        const int index = s->first + i;
        const int baseline = s->top + ROW + ROW * i;
        const Option_Entry& entry = table[index];
        if (index == s->current && s->highlight) {
            pxFgc_(c.highlight);
            pxRect_(s->left + 2, baseline - 11, s->left + s->width - 2, baseline + 3);
            pxFgc_(c.background);
        } else {
            pxFgc_(entry.colour);
        }
        if (entry.text) {
            const int n = static_cast<int>(strnlen(entry.text, FIELD_TEXT_SIZE - 1));
            pxText_(s->text_x, baseline, entry.text, n);
            if (item->x2 == EMPHASIS_BOLD) pxText_(s->text_x + 1, baseline, entry.text, n);
        }
    }
    Push_RFont_();
    Draw_Drop_Down_Scroll_Bar(s);
}

int32_t Run_Option_List(int32_t /*X1*/, int32_t /*Y1*/, int32_t /*X2*/, int32_t /*Y2*/, int32_t xp,
                        int32_t yp, View_Item* item)
{
    if (!item || !item->value || !item->target || item->count <= 0) return 0;
    Drop_Down_State s{};
    s.item = item;
    s.count = item->count;
    s.pitch = ROW;
    s.text_x = xp;
    s.current = *item->value;
    s.left = xp - 7;
    s.width = Round_Up_Even(item->aux) + 32;
    s.height = s.count * ROW + 6;
    s.rows = s.count;
    const int room = _NPIXEL_Y - yp;
    int below = 1;
    if (room - 30 > s.height) {
        below = 1;
    } else if (yp - 30 > s.height) {
        below = 0;
    } else if (room - 30 >= yp - 30) {
        s.rows = (room - 48) / ROW;
    } else {
        s.rows = (yp - 48) / ROW;
        below = 0;
    }
    // At least one row, whatever the room.
    if (s.rows < 1) s.rows = 1;
    if (s.rows > s.count) s.rows = s.count;
    s.height = s.rows * ROW + 6;
    Prepare_Drop_Down(&s);
    s.top = below ? yp + 5 : yp - s.height - 13;

    pxFgc_(Drop_Down_Palette().red);
    Draw_Mask_Glyph(&GLYPH_OPEN_LIST_MARKER, s.left + s.width - 14, yp - 9);
    return Run_Drop_Down(&s, Draw_Option_Choices);
}
