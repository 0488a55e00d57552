// Drawing code-page-437 texts in the current font and foreground colour:
// straight, turned in steps of 90 degrees, and measured.
#include <algorithm>
#include <string>

#include "cp437.h"
#include "layout_check.h"
#include "quibwin.h"
#include "vkd_fonts.h"
#include "vkd_internal.h"

static int Length(const char* text, int n)
{
    if (!text) return 0;
    int len = 0;
    while (len < n && text[len] != 0) ++len;
    return len;
}

// Upright text, clipped glyph by glyph: a line wholly outside the clip band
// costs nothing, so long scrolled pages draw only what shows.
static void Draw_Upright(int x, int y, const char* text, int len)
{
    const int ascent = Vkd_Font_Ascent();
    const int descent = Vkd_Font_Descent();
    // Accents and symbols may reach beyond ascent and descent: keep a margin.
    if (y - 2 * ascent - 2 > VKD_CLIP.y2 || y + descent + ascent + 2 < VKD_CLIP.y1 || x > VKD_CLIP.x2) return;
    int pen = x;
    for (int i = 0; i < len; ++i) {
        const Vkd_Glyph& g = Vkd_Glyph_Of(static_cast<unsigned char>(text[i]));
        const int gx = pen + g.left;
        const int gy = y - g.top;
        pen += g.advance;
        if (gx > VKD_CLIP.x2) break;
        if (gx + g.width - 1 < VKD_CLIP.x1 || gy > VKD_CLIP.y2 || gy + g.height - 1 < VKD_CLIP.y1) continue;
        const int r0 = gy < VKD_CLIP.y1 ? VKD_CLIP.y1 - gy : 0;
        const int r1 = gy + g.height - 1 > VKD_CLIP.y2 ? VKD_CLIP.y2 - gy : g.height - 1;
        const int c0 = gx < VKD_CLIP.x1 ? VKD_CLIP.x1 - gx : 0;
        const int c1 = gx + g.width - 1 > VKD_CLIP.x2 ? VKD_CLIP.x2 - gx : g.width - 1;
        for (int r = r0; r <= r1; ++r) {
            const unsigned char* row = &g.coverage[static_cast<size_t>(r) * g.width];
            for (int c = c0; c <= c1; ++c)
                if (row[c]) Vkd_Blend_Clipped(gx + c, gy + r, VKD_FG_RGB, row[c]);
        }
    }
}

// The ink boxes of a text for the layout check, word by word (a text may
// leave blanks for a value set into it), drawn from (x, y) along the
// baseline in the quarter turn, with the clip it is drawn under.
static void Record_Text(int x, int y, const char* text, int len, int quarter)
{
    if (!Layout_Page_Open() || len <= 0) return;
    const std::string_view bytes(text, static_cast<size_t>(len));
    const int flags = Cp437_Holds_Utf8(bytes) ? LAYOUT_UTF8_BYTES : 0;
    // The clip in the same sense as the ink box: pixel x2 + 1 is its edge.
    const Layout_Box clip{double(VKD_CLIP.x1), double(VKD_CLIP.y1), double(VKD_CLIP.x2 + 1), double(VKD_CLIP.y2 + 1)};
    int pen = 0;
    bool any = false;
    int u1 = 0, u2 = 0, v1 = 0, v2 = 0;   // along and below the baseline
    int word_start = 0;
    Layout_Begin_Text_Run();
    auto flush = [&](int end) {
        if (any) {
            Layout_Box box;
            switch (quarter) {
            case 1: box = {double(x + v1), double(y - u2), double(x + v2), double(y - u1)}; break;
            case 2: box = {double(x - u2), double(y - v2), double(x - u1), double(y - v1)}; break;
            case 3: box = {double(x - v2), double(y + u1), double(x - v1), double(y + u2)}; break;
            default: box = {double(x + u1), double(y + v1), double(x + u2), double(y + v2)}; break;
            }
            Layout_Add_Text(box, Cp437_To_Utf8(bytes.substr(word_start, end - word_start)), flags, &clip,
                            Vkd_Glyph_Of(' ').advance);
        }
        any = false;
    };
    for (int i = 0; i < len; ++i) {
        const Vkd_Glyph& g = Vkd_Glyph_Of(static_cast<unsigned char>(text[i]));
        if (text[i] == ' ') {
            flush(i);
            word_start = i + 1;
        } else if (g.width > 0 && g.height > 0) {
            const int a1 = pen + g.left, a2 = pen + g.left + g.width, b1 = -g.top, b2 = g.height - g.top;
            if (!any) u1 = a1, u2 = a2, v1 = b1, v2 = b2;
            any = true;
            u1 = std::min(u1, a1), u2 = std::max(u2, a2), v1 = std::min(v1, b1), v2 = std::max(v2, b2);
        }
        pen += g.advance;
    }
    flush(len);
    Layout_End_Text_Run();
}

// quarter: 0 normal, 1 turned 90 degrees counter-clockwise (running upward),
// 2 upside down (running leftward), 3 turned clockwise (running downward).
// (x, y) is the start of the baseline.
static void Draw(int x, int y, const char* text, int n, int quarter)
{
    const int len = Length(text, n);
    Record_Text(x, y, text, len, quarter);
    if (quarter == 0) {
        Draw_Upright(x, y, text, len);
        return;
    }
    int pen = 0;
    for (int i = 0; i < len; ++i) {
        const Vkd_Glyph& g = Vkd_Glyph_Of(static_cast<unsigned char>(text[i]));
        for (int r = 0; r < g.height; ++r) {
            const unsigned char* row = &g.coverage[static_cast<size_t>(r) * g.width];
            const int v = r - g.top;                 // below the baseline
            for (int c = 0; c < g.width; ++c) {
                if (!row[c]) continue;
                const int u = pen + g.left + c;       // along the baseline
                int px, py;
                switch (quarter) {
                case 1: px = x + v; py = y - u; break;
                case 2: px = x - u; py = y - v; break;
                case 3: px = x - v; py = y + u; break;
                default: px = x + u; py = y + v; break;
                }
                Vkd_Blend_Clipped(px, py, VKD_FG_RGB, row[c]);
            }
        }
        pen += g.advance;
    }
}

void pxText_(int x, int y_baseline, const char* text, int n)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    Draw(x, y_baseline, text, n, 0);
}

// Angle codes 0, 0x100 (90 degrees), 0x200 (180), 0x400 (270); the second
// point is not needed.
void pxBTxt_(int x, int y, int, int, const char* text, int n, int angle_code)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    const int quarter = angle_code == 0x100 ? 1 : angle_code == 0x200 ? 2 : angle_code == 0x400 ? 3 : 0;
    Draw(x, y, text, n, quarter);
}

// Rotation in units of 256 per quarter turn counter-clockwise.
void pxRTxt_(int x, int y, const char* text, int n, int rotation)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    Draw(x, y, text, n, ((rotation / 256) % 4 + 4) % 4);
}

// corners: x0, y0, x1, y1 of the text at the origin on the baseline; x1 - x0
// is exactly the advance pxText_ moves over.
void pxQTxX_(const char* text, int n, int* corners)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (!corners) return;
    const int len = Length(text, n);
    int width = 0;
    for (int i = 0; i < len; ++i) width += Vkd_Glyph_Of(static_cast<unsigned char>(text[i])).advance;
    corners[0] = 0;
    corners[1] = -Vkd_Font_Ascent();
    corners[2] = width;
    corners[3] = Vkd_Font_Descent();
}
