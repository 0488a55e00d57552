// The hover phase of a view area: bitmap buttons show their look under the
// mouse, their cursor and their tooltip box; click areas show their cursor
// and their tooltip box.
#include <cstring>

#include "sheetlib/view_area.h"
#include "sheetlib/view_area_internal.h"

namespace {

struct Tooltip_Box {
    int shown;
    int saved;          // handle of the saved screen
    int x1, y1, x2, y2;
};

Tooltip_Box TOOLTIP_BOX;

int Any_Short_Key() { return SHORT_KEY_BREAK || SHORT_KEY_OK || SHORT_KEY_HELP || SHORT_KEY_JUMP; }

// A key that the sheet itself answers waits (it is not taken).
int Short_Key_Waits()
{
    if (!Any_Short_Key()) return 0;
    const int key = hitkey_();
    if (key < 0) return 0;
    return (key == 27 && SHORT_KEY_BREAK) || (key == 13 && SHORT_KEY_OK) ||
           (key == VKD_KEY_F1 && SHORT_KEY_HELP);
}

struct Hover_Frame {
    int32_t area;
    const Scrollable_View_Area* a;
    int X1, Y1, X2, Y2, sx, sy;
};

int Mouse_In_Area(const Hover_Frame& f)
{
    return _M_XPOS >= f.X1 && _M_XPOS <= f.X2 && _M_YPOS >= f.Y1 && _M_YPOS <= f.Y2;
}

int Mouse_On_Item(const Hover_Frame& f, const View_Item* item)
{
    const int x1 = f.X1 + item->x1 - f.sx, y1 = f.Y1 + item->y1 - f.sy;
    const int x2 = f.X1 + item->x2 - f.sx, y2 = f.Y1 + item->y2 - f.sy;
    return _M_XPOS >= x1 && _M_XPOS <= x2 && _M_YPOS >= y1 && _M_YPOS <= y2;
}

int Is_Hover_Item(const View_Item* item)
{
    if (item->kind == ITEM_BITMAP_BUTTON) return item->enabled ? *item->enabled != 0 : 1;
    return item->kind == ITEM_CLICK_AREA && (item->aux != 0 || item->hint);
}

// The phase ends on a press, outside the area, on the wheel, on a pending
// sheet event, or on a short key of the sheet.
int Phase_Ends(const Hover_Frame& f)
{
    return _M_LEFT || !Mouse_In_Area(f) || _M_SCROLL != 0 || getkeymask_() == 1 || Short_Key_Waits();
}

const View_Item* Hover_Item_From(const Hover_Frame& f, const View_Item* from)
{
    for (const View_Item* item = from; item; item = item->next)
        if (Is_Hover_Item(item) && Mouse_On_Item(f, item)) return item;
    return nullptr;
}

}  // namespace

int32_t Tooltip_Text_Width(const char* text, int32_t n)
{
    if (!text || n <= 0) return 0;
    int corners[4] = {0, 0, 0, 0};
    pxQTxX_(text, n, corners);
    return corners[2] - corners[0];
}

void Show_Tooltip_Box(const char* text, int32_t show)
{
    Tooltip_Box& box = TOOLTIP_BOX;
    if (!show) {
        if (box.shown) {
            Restore_Screen_Rectangle_(box.saved);
            box.shown = 0;
        }
        return;
    }
    if (!text || !*text) return;
    if (box.shown) Show_Tooltip_Box(nullptr, 0);
    static int32_t white = 0, black = 0;
    if (!white) {
        white = Nearest_RGB_Color_(255, 255, 255);
        black = Nearest_RGB_Color_(0, 0, 0);
    }
    Pop_RFont_(0x1000);
    int lines = 0, widest = 0;
    for (const char* p = text;;) {
        const char* end = std::strchr(p, '\n');
        const int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        const int w = Tooltip_Text_Width(p, n);
        if (w > widest) widest = w;
        ++lines;
        if (!end) break;
        p = end + 1;
    }
    const int width = widest + 10, height = lines * _RFONT_HEIGHT + 5;
    int left = _M_XPOS, top = _M_YPOS + 20;
    if (left + width > _NPIXEL_X - 9) left = _NPIXEL_X - 9 - width;
    if (top + height > _NPIXEL_Y - 9) top = _NPIXEL_Y - 9 - height;
    box = Tooltip_Box{1, 0, left, top, left + width, top + height};
    int vx1, vy1, vx2, vy2;
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
    box.saved = Save_Screen_Rectangle_(box.x1, box.y1, box.x2, box.y2);
    const int saved_colour = pxQFgc_();
    pxFgc_(white);
    pxRect_(box.x1, box.y1, box.x2, box.y2);
    pxFgc_(black);
    pxLine_(box.x1, box.y1, box.x2, box.y1);
    pxLine_(box.x2, box.y1, box.x2, box.y2);
    pxLine_(box.x2, box.y2, box.x1, box.y2);
    pxLine_(box.x1, box.y2, box.x1, box.y1);
    int k = 1;
    for (const char* p = text;; ++k) {
        const char* end = std::strchr(p, '\n');
        const int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        pxText_(box.x1 + 5, box.y1 + k * _RFONT_HEIGHT, p, n);
        if (!end) break;
        p = end + 1;
    }
    pxFgc_(saved_colour);
    pxView_(vx1, vy1, vx2, vy2);
    Push_RFont_();
}

void Track_Tooltips(int32_t area)
{
    const Scrollable_View_Area* a = View_Area_In_Use(area);
    if (!a) return;
    Hover_Frame f{area, a, 0, 0, 0, 0, 0, 0};
    View_Area_Screen_Rect(a, &f.X1, &f.Y1, &f.X2, &f.Y2);
    Inquire_Scrollable_Area_PS_(a->handle, &f.sx, &f.sy);
    const int mask = Any_Short_Key() ? 0x94022 : 0x84022;
    int message = 0;

    // The mouse may already stand on an item when the phase begins.
    const View_Item* from = a->first_item;
    int wait = Phase_Ends(f) || !Hover_Item_From(f, from);
    for (;;) {
        if (wait) {
            GetVKDMessage_(mask, &message);
            from = a->first_item;
        }
        wait = 1;
        if (Phase_Ends(f)) return;
        const View_Item* item = Hover_Item_From(f, from);
        if (!item) continue;

        if (item->kind == ITEM_BITMAP_BUTTON) {
            Draw_Bitmap_Button_Look(area, item, 2);
            if (item->colour) setMouseCursor_(item->colour);
            if (item->hint) Show_Tooltip_Box(item->hint, 1);
        } else {
            setMouseCursor_(item->aux);
            if (item->hint) Show_Tooltip_Box(item->hint, 1);
        }
        while (!Phase_Ends(f) && Mouse_On_Item(f, item)) GetVKDMessage_(mask, &message);
        if (item->kind == ITEM_BITMAP_BUTTON) {
            Show_Tooltip_Box(nullptr, 0);
            Draw_Bitmap_Button_Look(area, item, 1);
            if (item->colour) setMouseCursor_(0);
        } else {
            if (item->hint) Show_Tooltip_Box(nullptr, 0);
            setMouseCursor_(0);
        }
        if (_M_SCROLL != 0 || getkeymask_() == 1) return;
        // Look at the items after this one with the same mouse state first.
        from = item->next;
        wait = 0;
    }
}
