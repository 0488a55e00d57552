// Drawing helpers shared by the snow sketch bitmaps.
#include "pictures/snow_art.h"

#include <cstring>

#include "quibwin.h"

namespace snow_art {

int INK, ROOF, WALL, LOAD, LOAD_DARK, NOTE;

void Init_Colours()
{
    INK = Nearest_RGB_Color_(0, 0, 0);
    ROOF = Nearest_RGB_Color_(150, 60, 40);
    WALL = Nearest_RGB_Color_(235, 230, 220);
    LOAD = Nearest_RGB_Color_(190, 215, 240);
    LOAD_DARK = Nearest_RGB_Color_(60, 100, 160);
    NOTE = Nearest_RGB_Color_(69, 143, 134);
}

void Text(int x, int y, const char* text, int font)
{
    Pop_RFont_(font);
    pxFgc_(INK);
    pxText_(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont_();
}

int Text_Width(const char* text, int font)
{
    Pop_RFont_(font);
    int corners[4] = {0, 0, 0, 0};
    pxQTxX_(text, static_cast<int>(std::strlen(text)), corners);
    Push_RFont_();
    return corners[2] - corners[0];
}

int Text_With_Index(int x, int y, const char* text, const char* index, int font)
{
    Text(x, y, text, font);
    const int after = x + Text_Width(text, font);
    if (!index) return after;
    Text(after, y + 3, index, 0x1002);
    return after + Text_Width(index, 0x1002) + 1;
}

void Thick_Line(int x1, int y1, int x2, int y2)
{
    pxLine_(x1, y1, x2, y2);
    pxLine_(x1, y1 + 1, x2, y2 + 1);
}

void Polygon(int n, const int* xs, const int* ys, int colour)
{
    pxFgc_(colour);
    pxFill_(n, xs, ys);
    pxFgc_(INK);
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Load_Band(int x1, int y1, int x2, int y2, int h1, int h2)
{
    const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1 - 2, y2 - 2, y2 - 2 - h2, y1 - 2 - h1};
    pxFgc_(LOAD);
    pxFill_(4, xs, ys);
    pxFgc_(LOAD_DARK);
    for (int i = 0; i < 4; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
    // Hatch of short verticals.
    const int steps = (x2 - x1) / 8;
    for (int k = 1; k < steps; ++k) {
        const int x = x1 + k * 8;
        const double t = static_cast<double>(x - x1) / (x2 - x1);
        const int yb = static_cast<int>(y1 - 2 + t * (y2 - y1));
        const int yt = static_cast<int>(yb - (h1 + t * (h2 - h1)));
        pxLine_(x, yb, x, yt);
    }
    pxFgc_(INK);
}

void Building(int n, const int* xs, const int* ys, int y_ground)
{
    int px[16], py[16];
    int m = 0;
    px[m] = xs[0]; py[m++] = y_ground;
    for (int i = 0; i < n && m < 15; ++i) { px[m] = xs[i]; py[m++] = ys[i]; }
    px[m] = xs[n - 1]; py[m++] = y_ground;
    Polygon(m, px, py, WALL);
    pxFgc_(ROOF);
    for (int i = 0; i + 1 < n; ++i) Thick_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    pxFgc_(INK);
}

void Ground(int x1, int x2, int y)
{
    pxFgc_(INK);
    pxLine_(x1, y, x2, y);
    for (int x = x1 + 4; x < x2; x += 8) pxLine_(x, y + 1, x - 4, y + 5);
}

void Arrow_Down(int x, int y_top, int y_tip)
{
    pxFgc_(INK);
    pxLine_(x, y_top, x, y_tip);
    const int xs[3] = {x - 3, x + 3, x}, ys[3] = {y_tip - 6, y_tip - 6, y_tip};
    pxFill_(3, xs, ys);
}

void Dimension(int x1, int x2, int y, const char* text, const char* index)
{
    pxFgc_(INK);
    pxLine_(x1, y, x2, y);
    pxLine_(x1, y - 3, x1, y + 3);
    pxLine_(x2, y - 3, x2, y + 3);
    if (text) Text_With_Index((x1 + x2) / 2 - 4, y - 3, text, index, 0x1002);
}

void Height_Dimension(int x, int y1, int y2, const char* text, const char* index)
{
    pxFgc_(INK);
    pxLine_(x, y1, x, y2);
    pxLine_(x - 3, y1, x + 3, y1);
    pxLine_(x - 3, y2, x + 3, y2);
    if (text) Text_With_Index(x - 12, (y1 + y2) / 2 + 4, text, index, 0x1002);
}

}  // namespace snow_art
