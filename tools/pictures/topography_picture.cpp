// "Topographie.bmp": the topography cases of the base page.  The picture
// menu's cells (94 x 56, keyed on white) are stacked at x 0, y = 56 * case:
// "Regelfall", site on the upwind slope, cliff or escarpment, hill or ridge.
// The case pictures (keyed on 255/251/240) lie at (97, 0) 273 x 190, (97,
// 190) 318 x 170 and (97, 371) 345 x 188; the page lays its fields for Lu,
// Ld, X and H over them, so the labels of Lu and Ld stand just left of
// those places, above their dimension lines; the field of X lies right of
// the end of its dimension line, clear of the line of Lu above it, with "X"
// over the line's middle; the field of H lies left of its dimension line,
// with no room for a letter before it, so "H" stands right of that line.
#include <cstring>

#include "pictures/picture_registry.h"
#include "pictures/picture_text.h"
#include "quibwin.h"

namespace {

int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

void Text_At(int x, int y, const char* text, int font = 0x1000)
{
    Draw_Picture_Text(x, y, text, C(0, 0, 0), font);
}

void Ground(int n, const int* xs, const int* ys, int bottom)
{
    // Filled terrain below the profile line.
    int px[16], py[16];
    for (int i = 0; i < n; ++i) {
        px[i] = xs[i];
        py[i] = ys[i];
    }
    px[n] = xs[n - 1];
    py[n] = bottom;
    px[n + 1] = xs[0];
    py[n + 1] = bottom;
    pxFgc_(C(196, 178, 140));
    pxFill_(n + 2, px, py);
    pxFgc_(C(90, 70, 40));
    for (int i = 0; i + 1 < n; ++i) pxLine_(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void Wind_Arrows(int x, int y)
{
    pxFgc_(C(73, 132, 190));
    for (int i = 0; i < 3; ++i) {
        const int yy = y + 10 * i, len = 22 + 6 * i;
        pxLine_(x, yy, x + len, yy);
        const int hx[3] = {x + len + 5, x + len, x + len};
        const int hy[3] = {yy, yy - 3, yy + 3};
        pxFill_(3, hx, hy);
    }
}

void Site(int x, int y)   // the building on the terrain
{
    pxFgc_(C(198, 28, 28));
    pxRect_(x - 4, y - 10, x + 4, y);
}

void Dimension_H(int x, int top, int bottom)
{
    pxFgc_(C(60, 60, 60));
    pxLine_(x, top, x, bottom);
    pxLine_(x - 3, top, x + 3, top);
    pxLine_(x - 3, bottom, x + 3, bottom);
}

void Dimension_Across(int x1, int x2, int y)
{
    pxFgc_(C(60, 60, 60));
    pxLine_(x1, y, x2, y);
    pxLine_(x1, y - 3, x1, y + 3);
    pxLine_(x2, y - 3, x2, y + 3);
}

void Menu_Cells()
{
    for (int c = 0; c < 4; ++c) {
        const int y0 = 56 * c;
        int xs[4], ys[4], n = 0;
        switch (c) {
        case 0: xs[0] = 4; ys[0] = y0 + 44; xs[1] = 90; ys[1] = y0 + 44; n = 2; break;
        case 1: xs[0] = 4; ys[0] = y0 + 48; xs[1] = 60; ys[1] = y0 + 20; xs[2] = 90; ys[2] = y0 + 20; n = 3; break;
        case 2: xs[0] = 4; ys[0] = y0 + 48; xs[1] = 40; ys[1] = y0 + 48; xs[2] = 58; ys[2] = y0 + 20; xs[3] = 90; ys[3] = y0 + 20; n = 4; break;
        default: xs[0] = 4; ys[0] = y0 + 48; xs[1] = 47; ys[1] = y0 + 16; xs[2] = 90; ys[2] = y0 + 48; n = 3; break;
        }
        Ground(n, xs, ys, y0 + 54);
        Wind_Arrows(6, y0 + 6);
    }
}

void Upwind_Picture(int x0, int y0)   // 273 x 190
{
    const int xs[3] = {x0 + 10, x0 + 200, x0 + 270};
    const int ys[3] = {y0 + 170, y0 + 80, y0 + 80};
    Ground(3, xs, ys, y0 + 188);
    Wind_Arrows(x0 + 8, y0 + 70);
    Site(x0 + 150, y0 + 104);
    Dimension_Across(x0 + 10, x0 + 200, y0 + 40);
    Text_At(x0 + 98, y0 + 31, "Lu");
    Dimension_Across(x0 + 150, x0 + 200, y0 + 66);
    Text_At(x0 + 172, y0 + 60, "X");
    Dimension_H(x0 + 62, y0 + 80, y0 + 170);
    Text_At(x0 + 67, y0 + 104, "H");
}

void Cliff_Picture(int x0, int y0)   // 318 x 170
{
    const int xs[4] = {x0 + 10, x0 + 80, x0 + 200, x0 + 316};
    const int ys[4] = {y0 + 150, y0 + 150, y0 + 70, y0 + 70};
    Ground(4, xs, ys, y0 + 168);
    Wind_Arrows(x0 + 8, y0 + 90);
    Site(x0 + 255, y0 + 70);
    Dimension_Across(x0 + 80, x0 + 200, y0 + 40);
    Text_At(x0 + 92, y0 + 31, "Lu");
    Dimension_Across(x0 + 200, x0 + 255, y0 + 40);
    Text_At(x0 + 200, y0 + 31, "X");
    Dimension_H(x0 + 62, y0 + 70, y0 + 150);
    Text_At(x0 + 67, y0 + 104, "H");
}

void Hill_Picture(int x0, int y0)   // 345 x 188
{
    const int xs[3] = {x0 + 20, x0 + 180, x0 + 330};
    const int ys[3] = {y0 + 170, y0 + 70, y0 + 170};
    Ground(3, xs, ys, y0 + 186);
    Wind_Arrows(x0 + 8, y0 + 100);
    Site(x0 + 215, y0 + 92);
    Dimension_Across(x0 + 20, x0 + 180, y0 + 40);
    Text_At(x0 + 98, y0 + 30, "Lu");
    Dimension_Across(x0 + 180, x0 + 330, y0 + 40);
    Text_At(x0 + 222, y0 + 30, "Ld");
    Dimension_Across(x0 + 180, x0 + 215, y0 + 64);
    Text_At(x0 + 194, y0 + 60, "X");
    Dimension_H(x0 + 62, y0 + 70, y0 + 170);
    Text_At(x0 + 67, y0 + 104, "H");
}

void Draw_Topography(int width, int height)
{
    (void)width;
    (void)height;
    pxFgc_(C(255, 251, 240));
    pxRect_(97, 0, width - 1, height - 1);
    Menu_Cells();
    Upwind_Picture(97, 0);
    Cliff_Picture(97, 190);
    Hill_Picture(97, 371);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/Topographie.bmp", 442, 559, Draw_Topography);

}  // namespace
