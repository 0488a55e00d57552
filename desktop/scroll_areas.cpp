// Scrollable areas: a visible rectangle over a larger content that the
// program paints through its callback at the current scroll origin.  The
// origin always lies in 0..extent - visible on each axis.
#include <algorithm>
#include <cmath>

#include "sheet_internal.h"

// One wheel notch scrolls 48 pixels (three rows of 16) at the slider speed
// 0.1, proportionally more or less at other speeds.
static constexpr int WHEEL_STEP_PX = 48;
static constexpr double WHEEL_BASE_SPEED = 0.1;

int Add_Scrollable_Area_to_PS_(int x1, int y1, int x2, int y2, int a, int b, int c, int d,
                               Scroll_Paint_Fn paint, intptr_t user, int e)
{
    (void)a; (void)b; (void)c; (void)d;
    Ps_Element* el = Ps_Add_Element(PS_KIND_SCROLL);
    if (!el) return -1;
    el->x1 = std::min(x1, x2); el->x2 = std::max(x1, x2);
    el->y1 = std::min(y1, y2); el->y2 = std::max(y1, y2);
    el->paint = paint;
    el->user = user;
    el->frame_flag = e;
    return el->handle;
}

void Ps_Clamp_Origin(Ps_Element& a)
{
    a.sx = std::clamp(a.sx, 0, std::max(0, a.extent_w - Ps_Visible_W(a)));
    a.sy = std::clamp(a.sy, 0, std::max(0, a.extent_h - Ps_Visible_H(a)));
}

static void Draw_Sliders_Of(Ps_Sheet& s, int area_handle)
{
    Ps_Element* a = Ps_Find(area_handle);
    if (!a) return;
    const int v = a->vslider, h = a->hslider;
    if (Ps_Element* sl = Ps_Find(v)) Ps_Draw_Slider(s, *sl);
    if (Ps_Element* sl = Ps_Find(h)) Ps_Draw_Slider(s, *sl);
}

void Ps_Paint_Area(Ps_Sheet& s, Ps_Element& area)
{
    // Under a nested sheet the area is painted when it is uncovered again.
    if (Ps_Covered(s)) {
        area.needs_paint = 1;
        return;
    }
    area.needs_paint = 0;
    const int handle = area.handle;
    if (area.paint) {
        int x1, y1, x2, y2;
        Ps_Screen_Rect(s, area, &x1, &y1, &x2, &y2);
        int saved[4];
        pxQVwp_(&saved[0], &saved[1], &saved[2], &saved[3]);
        pxView_(x1, y1, x2, y2);
        const Scroll_Paint_Fn paint = area.paint;
        const intptr_t user = area.user;
        paint(0, area.sx, area.sy, x1, y1, x2, y2, user);
        pxView_(saved[0], saved[1], saved[2], saved[3]);
    }
    Draw_Sliders_Of(s, handle);
}

void Resize_Origin_of_Scrollable_Area_PS_(int area, int width, int height)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* a = Ps_Find(area, &s);
    if (!a || a->kind != PS_KIND_SCROLL) return;
    a->extent_w = std::max(0, width);
    a->extent_h = std::max(0, height);
    Ps_Clamp_Origin(*a);
    Draw_Sliders_Of(*s, area);
}

void Set_Scrollable_Area_PS_(int area, int sx, int sy)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* a = Ps_Find(area, &s);
    if (!a || a->kind != PS_KIND_SCROLL) return;
    a->sx = sx;
    a->sy = sy;
    Ps_Clamp_Origin(*a);
    Ps_Paint_Area(*s, *a);
}

void Inquire_Scrollable_Area_PS_(int area, int* sx, int* sy)
{
    const Ps_Element* a = Ps_Find(area);
    const bool ok = a && a->kind == PS_KIND_SCROLL;
    if (sx) *sx = ok ? a->sx : 0;
    if (sy) *sy = ok ? a->sy : 0;
}

// The frame around an area is drawn by its paint callback; the flag is kept
// with the area.
void Set_Scrollable_Area_PS_Frameflag_(int area, int flag)
{
    Ps_Element* a = Ps_Find(area);
    if (a && a->kind == PS_KIND_SCROLL) a->frame_flag = flag;
}

static int Wheel_Step(const Ps_Element* slider)
{
    if (!slider || slider->speed <= 0) return WHEEL_STEP_PX;
    return std::max(1, static_cast<int>(std::lround(WHEEL_STEP_PX * slider->speed / WHEEL_BASE_SPEED)));
}

void Ps_Wheel_Area(Ps_Sheet& s, Ps_Element& area, int notches)
{
    if (notches == 0 || !area.active) return;
    const Ps_Element* v = Ps_Find(area.vslider);
    const Ps_Element* h = Ps_Find(area.hslider);
    const int ox = area.sx, oy = area.sy;
    if (v && v->active) area.sy -= notches * Wheel_Step(v);
    else if (h && h->active) area.sx -= notches * Wheel_Step(h);
    Ps_Clamp_Origin(area);
    if (area.sx != ox || area.sy != oy) Ps_Paint_Area(s, area);
}

Ps_Element* Ps_Area_At(Ps_Sheet& s, int x, int y)
{
    for (Ps_Element& a : s.elements) {
        if (a.kind != PS_KIND_SCROLL || !a.active) continue;
        int x1, y1, x2, y2;
        Ps_Screen_Rect(s, a, &x1, &y1, &x2, &y2);
        if (a.vslider) x2 += PS_SLIDER_WIDTH;
        if (a.hslider) y2 += PS_SLIDER_WIDTH;
        if (Ps_Inside(x, y, x1, y1, x2, y2)) return &a;
    }
    return nullptr;
}
