// The calm, flat look of the sheets: colours, boxes, bevels and texts.
#include <cstring>

#include "sheet_internal.h"

const Ps_Colours& Ps_Colour()
{
    static Ps_Colours c{};
    static bool ready = false;
    if (!ready) {
        c.face = Nearest_RGB_Color_(224, 224, 220);
        c.light = Nearest_RGB_Color_(255, 255, 255);
        c.shadow = Nearest_RGB_Color_(136, 136, 136);
        c.dark = Nearest_RGB_Color_(64, 64, 64);
        c.black = Nearest_RGB_Color_(0, 0, 0);
        c.white = Nearest_RGB_Color_(255, 255, 255);
        c.grey_text = Nearest_RGB_Color_(150, 150, 150);
        c.title = Nearest_RGB_Color_(0, 80, 150);
        c.title_text = Nearest_RGB_Color_(255, 255, 255);
        c.field = Nearest_RGB_Color_(255, 255, 255);
        c.select = Nearest_RGB_Color_(170, 205, 240);
        c.track = Nearest_RGB_Color_(236, 236, 232);
        c.red = Nearest_RGB_Color_(200, 0, 0);
        c.green = Nearest_RGB_Color_(0, 140, 0);
        ready = true;
    }
    return c;
}

void Ps_Fill(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc_(colour);
    pxRect_(x1, y1, x2, y2);
}

void Ps_Frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc_(colour);
    pxSULn_(0);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x2, y2, x1, y2);
    pxLine_(x1, y2, x1, y1);
}

void Ps_Bevel(int x1, int y1, int x2, int y2, int face, int pressed)
{
    const Ps_Colours& c = Ps_Colour();
    Ps_Fill(x1, y1, x2, y2, face);
    const int hi = pressed ? c.shadow : c.light;
    const int lo = pressed ? c.light : c.shadow;
    pxSULn_(0);
    pxFgc_(hi);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x1, y1, x1, y2);
    pxFgc_(lo);
    pxLine_(x1, y2, x2, y2);
    pxLine_(x2, y1, x2, y2);
}

void Ps_Text(int x, int baseline, const char* text, int font, int colour)
{
    if (!text) return;
    Pop_RFont_(font);
    pxFgc_(colour);
    pxText_(x, baseline, text, static_cast<int>(std::strlen(text)));
    Push_RFont_();
}

int Ps_Text_Width(const char* text, int n, int font)
{
    if (!text || n <= 0) return 0;
    int corners[4] = {0, 0, 0, 0};
    Pop_RFont_(font);
    pxQTxX_(text, n, corners);
    Push_RFont_();
    return corners[2] - corners[0];
}

int Ps_Char_Width(int font)
{
    const int w = Ps_Text_Width("0", 1, font);
    return w > 0 ? w : 7;
}

void Ps_Full_Viewport_Begin(int saved[4])
{
    pxQVwp_(&saved[0], &saved[1], &saved[2], &saved[3]);
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
}

void Ps_Full_Viewport_End(const int saved[4])
{
    pxView_(saved[0], saved[1], saved[2], saved[3]);
}
