// Sliders beside a scrollable area (17 pixels wide): the thumb shows the
// visible part of the content; dragging it scrolls, a click in the track
// scrolls by one visible page.
#include <algorithm>

#include "sheet_internal.h"

static constexpr int MIN_THUMB = 16;

static int Add_Slider(int area, int kind)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* a = Ps_Find(area, &s);
    if (!a || a->kind != PS_KIND_SCROLL || s != Ps_Top()) return -1;
    const int ax1 = a->x1, ay1 = a->y1, ax2 = a->x2, ay2 = a->y2;
    Ps_Element* e = Ps_Add_Element(kind);     // may move the area in memory
    if (!e) return -1;
    e->area = area;
    if (kind == PS_KIND_VSLIDER) {
        e->x1 = ax2 + 1; e->x2 = ax2 + PS_SLIDER_WIDTH;
        e->y1 = ay1; e->y2 = ay2;
    } else {
        e->x1 = ax1; e->x2 = ax2;
        e->y1 = ay2 + 1; e->y2 = ay2 + PS_SLIDER_WIDTH;
    }
    const int handle = e->handle;
    a = Ps_Find(area);
    if (kind == PS_KIND_VSLIDER) a->vslider = handle;
    else a->hslider = handle;
    return handle;
}

int Add_VSlider_to_Scrollable_Area_(int area, int a, int b, int c, int d)
{
    (void)a; (void)b; (void)c; (void)d;
    return Add_Slider(area, PS_KIND_VSLIDER);
}

int Add_HSlider_to_Scrollable_Area_(int area, int a, int b, int c, int d)
{
    (void)a; (void)b; (void)c; (void)d;
    return Add_Slider(area, PS_KIND_HSLIDER);
}

void Set_VSlider_Speed_(int slider, double speed, int a, int b)
{
    (void)a; (void)b;
    if (Ps_Element* e = Ps_Find(slider)) e->speed = speed;
}

void Set_HSlider_Speed_(int slider, double speed, int a, int b)
{
    (void)a; (void)b;
    if (Ps_Element* e = Ps_Find(slider)) e->speed = speed;
}

// Track length, visible size, extent, origin and the thumb of a slider.
struct Slider_Geometry {
    int vertical, t1, t2, len, visible, extent, origin, thumb_pos, thumb_len, usable;
};

static Slider_Geometry Geometry_Of(const Ps_Sheet& s, const Ps_Element& sl, const Ps_Element& a)
{
    Slider_Geometry g{};
    g.vertical = sl.kind == PS_KIND_VSLIDER;
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, sl, &x1, &y1, &x2, &y2);
    g.t1 = g.vertical ? y1 : x1;
    g.t2 = g.vertical ? y2 : x2;
    g.len = g.t2 - g.t1 + 1;
    g.visible = g.vertical ? Ps_Visible_H(a) : Ps_Visible_W(a);
    g.extent = g.vertical ? a.extent_h : a.extent_w;
    g.origin = g.vertical ? a.sy : a.sx;
    g.usable = sl.active && a.active && g.extent > g.visible && g.len > MIN_THUMB;
    if (g.usable) {
        g.thumb_len = std::clamp(static_cast<int>(static_cast<long long>(g.len) * g.visible / g.extent), MIN_THUMB,
                                 g.len);
        g.thumb_pos = static_cast<int>(static_cast<long long>(g.len - g.thumb_len) * g.origin /
                                       (g.extent - g.visible));
    }
    return g;
}

void Ps_Draw_Slider(Ps_Sheet& s, Ps_Element& sl)
{
    if (Ps_Covered(s)) return;
    const Ps_Element* a = Ps_Find(sl.area);
    if (!a) return;
    const Ps_Colours& c = Ps_Colour();
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, sl, &x1, &y1, &x2, &y2);
    int saved[4];
    pxQVwp_(&saved[0], &saved[1], &saved[2], &saved[3]);
    pxView_(x1, y1, x2, y2);
    Ps_Fill(x1, y1, x2, y2, c.track);
    Ps_Frame(x1, y1, x2, y2, c.shadow);
    const Slider_Geometry g = Geometry_Of(s, sl, *a);
    if (g.usable) {
        if (g.vertical) Ps_Bevel(x1 + 2, y1 + g.thumb_pos + 1, x2 - 2, y1 + g.thumb_pos + g.thumb_len - 2, c.face, 0);
        else Ps_Bevel(x1 + g.thumb_pos + 1, y1 + 2, x1 + g.thumb_pos + g.thumb_len - 2, y2 - 2, c.face, 0);
    }
    pxView_(saved[0], saved[1], saved[2], saved[3]);
}

static void Set_Origin(Ps_Sheet& s, Ps_Element& a, int vertical, int origin)
{
    const int ox = a.sx, oy = a.sy;
    if (vertical) a.sy = origin;
    else a.sx = origin;
    Ps_Clamp_Origin(a);
    if (a.sx != ox || a.sy != oy) Ps_Paint_Area(s, a);
}

void Ps_Run_Slider_Press(Ps_Sheet& s, int slider_handle, const Vkd_Event& down)
{
    Ps_Hide_Tooltip();
    Ps_Element* sl = Ps_Find(slider_handle);
    if (!sl) return;
    const int area_handle = sl->area;
    Ps_Element* a = Ps_Find(area_handle);
    if (!a) return;
    const Slider_Geometry g = Geometry_Of(s, *sl, *a);
    if (!g.usable) return;
    const int m0 = g.vertical ? down.y : down.x;
    const int at = m0 - g.t1;
    if (at < g.thumb_pos) {
        Set_Origin(s, *a, g.vertical, g.origin - g.visible);
        return;
    }
    if (at >= g.thumb_pos + g.thumb_len) {
        Set_Origin(s, *a, g.vertical, g.origin + g.visible);
        return;
    }
    // Drag: the origin follows the thumb.
    const int range = g.extent - g.visible, travel = std::max(1, g.len - g.thumb_len);
    for (;;) {
        Vkd_Event ev = Vkd_Wait_Event();
        if (ev.kind == VKD_EV_CLOSE) { Vkd_Unget_Event(ev); return; }
        if (ev.kind == VKD_EV_RESIZE) return;
        if (ev.kind != VKD_EV_MOVE && ev.kind != VKD_EV_UP) continue;
        a = Ps_Find(area_handle);
        if (!a) return;
        const int m = g.vertical ? ev.y : ev.x;
        const long long shift = static_cast<long long>(m - m0) * range / travel;
        Set_Origin(s, *a, g.vertical, g.origin + static_cast<int>(shift));
        if (ev.kind == VKD_EV_UP) return;
    }
}
