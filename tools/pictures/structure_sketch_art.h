// Drawing helpers of the load-case pictures of the other structures: text,
// dimension lines, arrows and an oblique box, all with the pixel calls.
#pragma once

#include <cmath>
#include <cstring>

#include "quibwin.h"

namespace structure_art {

inline int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

inline void Text(int x, int y, const char* text, int font = 0x1003)
{
    Pop_RFont_(font);
    pxFgc_(C(0, 0, 0));
    pxText_(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont_();
}

inline void Poly(int n, const int* xs, const int* ys, int fill_r, int fill_g, int fill_b)
{
    pxFgc_(C(fill_r, fill_g, fill_b));
    pxFill_(n, xs, ys);
    pxFgc_(C(40, 40, 40));
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

inline void Arrow(int x1, int y1, int x2, int y2, int r, int g, int b)
{
    pxFgc_(C(r, g, b));
    pxLine_(x1, y1, x2, y2);
    pxLine_(x1, y1 + 1, x2, y2 + 1);
    const double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len;
    const int hx[3] = {x2, static_cast<int>(x2 - 9 * ux - 4 * uy), static_cast<int>(x2 - 9 * ux + 4 * uy)};
    const int hy[3] = {y2, static_cast<int>(y2 - 9 * uy + 4 * ux), static_cast<int>(y2 - 9 * uy - 4 * ux)};
    pxFill_(3, hx, hy);
}

inline void Dim_H(int x1, int x2, int y)
{
    pxFgc_(C(60, 60, 60));
    pxLine_(x1, y, x2, y);
    pxLine_(x1, y - 4, x1, y + 4);
    pxLine_(x2, y - 4, x2, y + 4);
}

inline void Dim_V(int x, int y1, int y2)
{
    pxFgc_(C(60, 60, 60));
    pxLine_(x, y1, x, y2);
    pxLine_(x - 4, y1, x + 4, y1);
    pxLine_(x - 4, y2, x + 4, y2);
}

inline void Background(int width, int height, int r = 255, int g = 255, int b = 255)
{
    pxFgc_(C(r, g, b));
    pxRect_(0, 0, width - 1, height - 1);
}

inline void Ground(int x1, int x2, int y)
{
    pxFgc_(C(120, 100, 70));
    pxLine_(x1, y, x2, y);
    for (int x = x1; x + 6 <= x2; x += 10) pxLine_(x + 6, y, x, y + 6);
}

}  // namespace structure_art
