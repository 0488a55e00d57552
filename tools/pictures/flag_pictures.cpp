// "WindFlaggen.bmp": the flags of the "Flaggen" section, keyed on white.
// Column x 0..87: the three cells of the type menu, 88 x 67 each, one below
// the other (fixed on all sides, free-flying rectangular, free-flying
// triangular).  Sketch cells 230 x 162: (101, 0) the rectangular flag, (372,
// 0) the triangular flag, each on its mast with the dimension lines of h
// (at the right) and l (below), over which the section puts its fields.
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

int LINE, CLOTH, MAST, DIM;

void Polygon(int n, const int* xs, const int* ys, int fill)
{
    pxFgc_(fill);
    pxFill_(n, xs, ys);
    pxFgc_(LINE);
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Mast(int x, int top, int bottom)
{
    pxFgc_(MAST);
    pxRect_(x - 1, top, x + 1, bottom);
}

// A rectangular cloth whose free edge waves a little when free-flying.
void Rectangular_Cloth(int x1, int y1, int x2, int y2, bool waving)
{
    if (!waving) {
        const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
        Polygon(4, xs, ys, CLOTH);
        return;
    }
    const int w = x2 - x1, d = (y2 - y1) / 8;
    const int xs[6] = {x1, x1 + w / 2, x2, x2, x1 + w / 2, x1};
    const int ys[6] = {y1, y1 + d, y1, y2, y2 + d, y2};
    Polygon(6, xs, ys, CLOTH);
}

void Triangular_Cloth(int x1, int y1, int x2, int y2)
{
    const int xs[3] = {x1, x2, x1}, ys[3] = {y1, (y1 + y2) / 2, y2};
    Polygon(3, xs, ys, CLOTH);
}

// Fixed on all sides: the cloth in a frame between two masts.
void Fixed_Icon(int ox, int oy)
{
    Mast(ox + 14, oy + 6, oy + 62);
    Mast(ox + 74, oy + 6, oy + 62);
    Rectangular_Cloth(ox + 15, oy + 10, ox + 73, oy + 40, false);
    pxFgc_(LINE);
    pxLine_(ox + 14, oy + 10, ox + 74, oy + 10);
    pxLine_(ox + 14, oy + 40, ox + 74, oy + 40);
}

void Dimension_Vertical(int x, int y1, int y2)
{
    pxFgc_(DIM);
    pxLine_(x, y1, x, y2);
    pxLine_(x - 4, y1, x + 4, y1);
    pxLine_(x - 4, y2, x + 4, y2);
    const int up_x[3] = {x - 3, x, x + 3}, up_y[3] = {y1 + 7, y1, y1 + 7};
    pxFill_(3, up_x, up_y);
    const int dn_x[3] = {x - 3, x, x + 3}, dn_y[3] = {y2 - 7, y2, y2 - 7};
    pxFill_(3, dn_x, dn_y);
}

void Dimension_Horizontal(int y, int x1, int x2)
{
    pxFgc_(DIM);
    pxLine_(x1, y, x2, y);
    pxLine_(x1, y - 4, x1, y + 4);
    pxLine_(x2, y - 4, x2, y + 4);
    const int l_x[3] = {x1 + 7, x1, x1 + 7}, l_y[3] = {y - 3, y, y + 3};
    pxFill_(3, l_x, l_y);
    const int r_x[3] = {x2 - 7, x2, x2 - 7}, r_y[3] = {y - 3, y, y + 3};
    pxFill_(3, r_x, r_y);
}

// A sketch: the mast at the left, the cloth from y 12 to 102, h at the
// right, l below.
void Sketch(int ox, bool triangular)
{
    Mast(ox + 14, 4, 158);
    if (triangular) Triangular_Cloth(ox + 15, 12, ox + 195, 102);
    else Rectangular_Cloth(ox + 15, 12, ox + 195, 102, true);
    Dimension_Vertical(ox + 214, 12, 102);
    Dimension_Horizontal(128, ox + 15, ox + 195);
}

void Draw_Flags(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    LINE = Nearest_RGB_Color_(0, 0, 0);
    CLOTH = Nearest_RGB_Color_(73, 132, 190);
    MAST = Nearest_RGB_Color_(96, 96, 96);
    DIM = Nearest_RGB_Color_(200, 0, 0);
    Fixed_Icon(0, 0);
    Mast(14, 67 + 6, 67 + 62);
    Rectangular_Cloth(15, 67 + 10, 75, 67 + 40, true);
    Mast(14, 134 + 6, 134 + 62);
    Triangular_Cloth(15, 134 + 10, 75, 134 + 42);
    Sketch(101, false);
    Sketch(372, true);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/WindFlaggen.bmp", 602, 201, Draw_Flags);

}  // namespace
