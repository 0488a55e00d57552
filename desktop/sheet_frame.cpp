// Frames and title bars of sheets, dragging a framed sheet by its title bar,
// and the free texts and frames the programs draw onto a sheet.
#include <cstring>
#include <vector>

#include "sheet_internal.h"

void Ps_Draw_Frame(Ps_Sheet& s)
{
    const Ps_Colours& c = Ps_Colour();
    const int x1 = s.x1 + s.dx, y1 = s.y1 + s.dy, x2 = s.x2 + s.dx, y2 = s.y2 + s.dy;
    int saved[4];
    Ps_Full_Viewport_Begin(saved);
    Ps_Frame(x1, y1, x2, y2, c.dark);
    pxFgc_(c.light);
    pxLine_(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    pxLine_(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    pxFgc_(c.shadow);
    pxLine_(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    pxLine_(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    if (s.title_bar) {
        Ps_Fill(x1 + 2, y1 + 2, x2 - 2, y1 + PS_TITLE_HEIGHT, c.title);
        pxView_(x1 + 2, y1 + 2, x2 - 2, y1 + PS_TITLE_HEIGHT);
        Ps_Text(x1 + 8, y1 + 16, s.title.c_str(), 0x1000, c.title_text);
    }
    Ps_Full_Viewport_End(saved);
}

// Copies the pixels of a window rectangle (clipped to the framebuffer).
static void Copy_Pixels(int x1, int y1, int x2, int y2, std::vector<uint32_t>* out)
{
    out->assign(static_cast<size_t>(x2 - x1 + 1) * (y2 - y1 + 1), 0);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (x >= 0 && y >= 0 && x < VKD_FRAME_W && y < VKD_FRAME_H)
                (*out)[static_cast<size_t>(y - y1) * (x2 - x1 + 1) + (x - x1)] = VKD_FRAME[y * VKD_FRAME_W + x];
}

static void Paste_Pixels(int x1, int y1, int x2, int y2, const std::vector<uint32_t>& in)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (x >= 0 && y >= 0 && x < VKD_FRAME_W && y < VKD_FRAME_H)
                VKD_FRAME[y * VKD_FRAME_W + x] = in[static_cast<size_t>(y - y1) * (x2 - x1 + 1) + (x - x1)];
}

void Ps_Run_Title_Drag(Ps_Sheet& s, const Vkd_Event& down)
{
    Ps_Hide_Tooltip();
    int mx = down.x, my = down.y;
    for (;;) {
        Vkd_Event ev = Vkd_Wait_Event();
        if (ev.kind == VKD_EV_MOVE || ev.kind == VKD_EV_UP) {
            mx = ev.x;
            my = ev.y;
            if (ev.kind == VKD_EV_UP) break;
            continue;
        }
        if (ev.kind == VKD_EV_CLOSE || ev.kind == VKD_EV_RESIZE || ev.kind == VKD_EV_DOWN) {
            if (ev.kind != VKD_EV_RESIZE) Vkd_Unget_Event(ev);
            return;
        }
    }
    int ddx = mx - down.x, ddy = my - down.y;
    // The title bar stays reachable inside the window.
    const int w = s.x2 - s.x1, h = s.y2 - s.y1;
    int nx1 = s.x1 + s.dx + ddx, ny1 = s.y1 + s.dy + ddy;
    if (nx1 + w > _NPIXEL_X - 1) nx1 = _NPIXEL_X - 1 - w;
    if (ny1 + h > _NPIXEL_Y - 1) ny1 = _NPIXEL_Y - 1 - h;
    if (nx1 < 0) nx1 = 0;
    if (ny1 < 0) ny1 = 0;
    ddx = nx1 - (s.x1 + s.dx);
    ddy = ny1 - (s.y1 + s.dy);
    if (ddx == 0 && ddy == 0) return;
    const int ox1 = s.x1 + s.dx, oy1 = s.y1 + s.dy;
    std::vector<uint32_t> pixels;
    Copy_Pixels(ox1, oy1, ox1 + w, oy1 + h, &pixels);
    if (s.saved_screen >= 0) Restore_Screen_Rectangle_(s.saved_screen);
    s.dx += ddx;
    s.dy += ddy;
    s.saved_screen = Save_Screen_Rectangle_(nx1, ny1, nx1 + w, ny1 + h);
    Paste_Pixels(nx1, ny1, nx1 + w, ny1 + h, pixels);
}

void Draw_Funny_Text_to_PS_(const char* text, int font, int x, int y)
{
    const Ps_Sheet* s = Ps_Top();
    const int dx = s ? s->dx : 0, dy = s ? s->dy : 0;
    Ps_Text(x + dx, y + dy, text, font, Ps_Colour().black);
}

// Frame styles: 4 (and any other) a sunken frame one pixel wide on each
// side; 1 a raised one.  Drawn at once, whatever the viewport.
void Draw_Funny_Area_to_PS_(int x1, int y1, int x2, int y2, int style, int flag)
{
    (void)flag;
    const Ps_Colours& c = Ps_Colour();
    int saved[4];
    Ps_Full_Viewport_Begin(saved);
    const int fg = pxQFgc_();
    pxSULn_(0);
    pxFgc_(style == 1 ? c.light : c.shadow);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x1, y1, x1, y2);
    pxFgc_(style == 1 ? c.shadow : c.light);
    pxLine_(x1, y2, x2, y2);
    pxLine_(x2, y1, x2, y2);
    pxFgc_(fg);
    Ps_Full_Viewport_End(saved);
}
