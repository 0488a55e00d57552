// Tab registers: a framed body with a row of tabs above it; the captions are
// the program's, so the register draws only lines and never fills a tab.
#include "sheet_internal.h"

int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int tab_bottom)
{
    Ps_Element* e = Ps_Add_Element(PS_KIND_REGISTER);
    if (!e) return -1;
    e->x1 = x1; e->y1 = y1; e->x2 = x2; e->y2 = y2;
    e->tab_bottom = tab_bottom;
    return e->handle;
}

int Add_Member_to_Register_(int reg, int x1, int x2, int code)
{
    Ps_Element* e = Ps_Find(reg);
    if (!e || e->kind != PS_KIND_REGISTER) return -1;
    e->members.push_back({x1, x2, code});
    if (e->members.size() == 1 && e->selected_code == 0) e->selected_code = code;
    return static_cast<int>(e->members.size());
}

void Set_Selected_Register_Member_(int reg, int code)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* e = Ps_Find(reg, &s);
    if (!e || e->kind != PS_KIND_REGISTER) return;
    e->selected_code = code;
    Ps_Draw_Register(*s, *e);
}

// The ground a tab stands on: the pixel inside the tab just above the body
// (the program draws the captions higher up); the face colour off screen.
static int Ground_Colour(int x, int y)
{
    if (x < 0 || y < 0 || x >= VKD_FRAME_W || y >= VKD_FRAME_H) return Ps_Colour().face;
    return static_cast<int>(VKD_FRAME[y * VKD_FRAME_W + x]) | VKD_COLOUR_MARK;
}

void Ps_Draw_Register(Ps_Sheet& s, Ps_Element& e)
{
    if (Ps_Covered(s)) return;
    const Ps_Colours& c = Ps_Colour();
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    const int tb = e.tab_bottom + s.dy;
    pxSULn_(0);
    pxFgc_(c.shadow);
    pxLine_(x1, tb, x2, tb);
    pxLine_(x1, tb, x1, y2);
    pxLine_(x1, y2, x2, y2);
    pxLine_(x2, tb, x2, y2);
    for (const Ps_Register_Member& m : e.members) {
        const int mx1 = m.x1 + s.dx, mx2 = m.x2 + s.dx;
        const bool sel = m.code == e.selected_code;
        const int ground = Ground_Colour(mx1 + 2, tb - 2);
        // Both tab heights are drawn, the unused one in the ground colour,
        // so that a change of the selection leaves no trace.
        const int top = sel ? y1 : y1 + 3;
        const int other = sel ? y1 + 3 : y1;
        pxFgc_(ground);
        pxLine_(mx1 + 1, other, mx2 - 1, other);
        pxLine_(mx1, other, mx1, top);
        pxLine_(mx2, other, mx2, top);
        pxLine_(mx1 + 1, other + 1, mx2 - 1, other + 1);
        pxLine_(mx1 + 1, other + 2, mx2 - 1, other + 2);
        pxFgc_(sel ? c.dark : c.shadow);
        pxLine_(mx1, tb, mx1, top);
        pxLine_(mx1, top, mx2, top);
        pxLine_(mx2, top, mx2, tb);
        // The selected tab opens into the body and has a strong top edge.
        pxFgc_(sel ? ground : c.shadow);
        pxLine_(mx1 + 1, tb, mx2 - 1, tb);
        pxFgc_(sel ? c.title : ground);
        pxLine_(mx1 + 1, top + 1, mx2 - 1, top + 1);
        pxLine_(mx1 + 1, top + 2, mx2 - 1, top + 2);
    }
}
