// String lists: a field showing the chosen entry of a list bound to an int32,
// opened as a drop-down list by a click, with optional single-step arrows.
#include <algorithm>
#include <string>

#include "sheet_internal.h"

static constexpr int LIST_ROW = 14;
static constexpr int ARROW_W = 16;

int Add_Stringlist_to_PS_(int x, int y, int shown_chars, int32_t* bound, int code)
{
    if (!bound) return -1;
    Ps_Element* e = Ps_Add_Element(PS_KIND_STRINGLIST);
    if (!e) return -1;
    e->bound_int = bound;
    e->shown_chars = shown_chars > 0 ? shown_chars : 10;
    e->code = code;
    e->x1 = x; e->y1 = y;
    e->x2 = x + e->shown_chars * Ps_Char_Width(0) + 2 * PS_FIELD_TEXT_X + ARROW_W - 1;
    e->y2 = y + PS_FIELD_HEIGHT - 1;
    return e->handle;
}

void Fill_Stringlist_of_PS_(int handle, const char* const* entries, int count)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* e = Ps_Find(handle, &s);
    if (!e || e->kind != PS_KIND_STRINGLIST) return;
    e->entries.clear();
    for (int i = 0; entries && i < count; ++i) e->entries.emplace_back(entries[i] ? entries[i] : "");
}

int Add_SingleStep_to_Stringlist_(int handle)
{
    Ps_Element* e = Ps_Find(handle);
    if (!e || e->kind != PS_KIND_STRINGLIST) return -1;
    e->has_step = 1;
    return handle;
}

// The text of the bound entry; a value outside the list shows nothing.
static const char* Current_Text(const Ps_Element& e)
{
    const int v = *e.bound_int;
    if (v < 0 || v >= static_cast<int>(e.entries.size())) return "";
    return e.entries[static_cast<size_t>(v)].c_str();
}

void Ps_Draw_Stringlist(Ps_Sheet& s, Ps_Element& e)
{
    if (Ps_Covered(s)) return;
    const Ps_Colours& c = Ps_Colour();
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    Ps_Fill(x1, y1, x2, y2, e.active ? c.field : c.face);
    Ps_Frame(x1, y1, x2, y2, e.active ? c.black : c.shadow);
    const int ink = e.active ? c.black : c.grey_text;
    int saved[4];
    pxQVwp_(&saved[0], &saved[1], &saved[2], &saved[3]);
    pxView_(x1 + 1, y1 + 1, x2 - ARROW_W, y2 - 1);
    Ps_Text(x1 + PS_FIELD_TEXT_X, y1 + PS_FIELD_BASELINE, Current_Text(e), 0, ink);
    pxView_(saved[0], saved[1], saved[2], saved[3]);
    // The opening arrow.
    Ps_Bevel(x2 - ARROW_W + 1, y1 + 1, x2 - 1, y2 - 1, c.face, 0);
    pxFgc_(ink);
    const int cx = x2 - ARROW_W / 2, cy = (y1 + y2) / 2;
    for (int i = 0; i < 4; ++i) pxLine_(cx - 3 + i, cy - 2 + i, cx + 3 - i, cy - 2 + i);
    if (e.has_step) {
        int up[4], dn[4];
        Ps_Step_Rects(s, e, up, dn);
        Ps_Bevel(up[0], up[1], up[2], up[3], c.face, 0);
        Ps_Bevel(dn[0], dn[1], dn[2], dn[3], c.face, 0);
        pxFgc_(ink);
        const int ax = (up[0] + up[2]) / 2;
        for (int i = 0; i < 3; ++i) {
            const int yu = (up[1] + up[3]) / 2 - 1 + i;
            pxLine_(ax - i, yu, ax + i, yu);
            const int yd = (dn[1] + dn[3]) / 2 + 1 - i;
            pxLine_(ax - i, yd, ax + i, yd);
        }
    }
}

static void Draw_List(const Ps_Element& e, int lx1, int ly1, int lx2, int ly2, int first, int rows, int hot)
{
    const Ps_Colours& c = Ps_Colour();
    Ps_Fill(lx1, ly1, lx2, ly2, c.field);
    Ps_Frame(lx1, ly1, lx2, ly2, c.black);
    int saved[4];
    pxQVwp_(&saved[0], &saved[1], &saved[2], &saved[3]);
    pxView_(lx1 + 1, ly1 + 1, lx2 - 1, ly2 - 1);
    for (int i = 0; i < rows; ++i) {
        const int idx = first + i;
        const int top = ly1 + 2 + i * LIST_ROW;
        if (idx == hot) Ps_Fill(lx1 + 1, top, lx2 - 1, top + LIST_ROW - 1, c.title);
        Ps_Text(lx1 + PS_FIELD_TEXT_X, top + 11, e.entries[static_cast<size_t>(idx)].c_str(), 0, idx == hot ? c.white : c.black);
    }
    pxView_(saved[0], saved[1], saved[2], saved[3]);
}

bool Ps_Run_Stringlist(Ps_Sheet& s, int handle)
{
    Ps_Element* e = Ps_Find(handle);
    if (!e) return false;
    const int count = static_cast<int>(e->entries.size());
    if (count == 0) return false;
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, *e, &x1, &y1, &x2, &y2);
    // Below the field when the list fits there or there is more room below.
    const int room_below = _NPIXEL_Y - 1 - y2 - 4, room_above = y1 - 4;
    const bool below = room_below >= count * LIST_ROW + 4 || room_below >= room_above;
    const int room = below ? room_below : room_above;
    const int rows = std::clamp((room - 4) / LIST_ROW, 1, count);
    const int h = rows * LIST_ROW + 4;
    const int lx1 = x1, lx2 = x2;
    const int ly1 = below ? y2 + 1 : y1 - h, ly2 = ly1 + h - 1;
    int hot = std::clamp(static_cast<int>(*e->bound_int), 0, count - 1);
    int first = std::clamp(hot - rows / 2, 0, count - rows);
    int view[4];
    Ps_Full_Viewport_Begin(view);
    const int screen = Save_Screen_Rectangle_(lx1, ly1, lx2, ly2);
    int chosen = -1;
    for (;;) {
        Draw_List(*e, lx1, ly1, lx2, ly2, first, rows, hot);
        Vkd_Event ev = Vkd_Wait_Event();
        if (ev.kind == VKD_EV_CLOSE) { Vkd_Unget_Event(ev); break; }
        if (ev.kind == VKD_EV_RESIZE) break;
        const bool in = Ps_Inside(ev.x, ev.y, lx1, ly1 + 2, lx2, ly1 + 1 + rows * LIST_ROW);
        const int row = in ? first + (ev.y - ly1 - 2) / LIST_ROW : -1;
        if (ev.kind == VKD_EV_MOVE && in) hot = row;
        else if (ev.kind == VKD_EV_DOWN) {
            if (in) chosen = row;
            break;
        } else if (ev.kind == VKD_EV_WHEEL) {
            first = std::clamp(first - ev.wheel, 0, count - rows);
            _M_SCROLL = 0;
        } else if (ev.kind == VKD_EV_KEY) {
            if (ev.key == 13) { chosen = hot; break; }
            if (ev.key == VKD_KEY_UP) hot = std::max(0, hot - 1);
            else if (ev.key == VKD_KEY_DOWN) hot = std::min(count - 1, hot + 1);
            else if (ev.key == 27 || ev.key == 9 || ev.key == VKD_KEY_SHIFT_TAB)
                break;   // Esc, Tab, Shift+Tab: closed, the value stays
            if (hot < first) first = hot;
            if (hot >= first + rows) first = hot - rows + 1;
        }
    }
    if (screen >= 0) Restore_Screen_Rectangle_(screen);
    Ps_Full_Viewport_End(view);
    e = Ps_Find(handle);
    if (!e) return false;
    const bool changed = chosen >= 0 && chosen != *e->bound_int;
    if (chosen >= 0) *e->bound_int = chosen;
    Ps_Draw_Stringlist(s, *e);
    return changed;
}
