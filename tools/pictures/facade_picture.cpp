// "Wind-Fassaden.bmp" (484 x 427, keyed on white): the building of the
// facade-element section with the wall that carries the elements in front,
// the labels of the fields h, b, d and of the element count, and the head
// of the element table.  The section lays the picture at (10, y0 - 15) and
// its fields at h (50, 175), b (140, 315), d (360, 297), count (290, 361)
// in picture pixels; the table's columns are Nr up to 30, x 42, b 102,
// z 162, h 222, T 288, the pressure 308..388 and the suction 388..468.
#include "pictures/picture_registry.h"
#include "pictures/structure_sketch_art.h"

namespace {

using namespace structure_art;

void Outline(int n, const int* xs, const int* ys)
{
    pxFgc_(C(40, 40, 40));
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Element(int x1, int y1, int x2, int y2)
{
    const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Poly(4, xs, ys, 205, 224, 233);
}

void Draw_Facade(int width, int height)
{
    Background(width, height);
    // Front wall 120..300 x 95..285, side wall back by (90, -50), roof.
    const int fx[4] = {120, 300, 300, 120}, fy[4] = {95, 95, 285, 285};
    Poly(4, fx, fy, 236, 236, 230);
    const int sx[4] = {300, 390, 390, 300}, sy[4] = {95, 45, 235, 285};
    Poly(4, sx, sy, 214, 214, 206);
    const int rx[4] = {120, 300, 390, 210}, ry[4] = {95, 95, 45, 45};
    Poly(4, rx, ry, 190, 190, 184);
    Outline(4, fx, fy);
    Ground(90, 430, 285);

    // Elements on the front wall; one with its x, b, z, h.
    Element(150, 190, 200, 240);
    Element(230, 120, 280, 160);
    Element(230, 200, 280, 250);
    pxFgc_(C(198, 28, 28));
    pxLine_(120, 180, 150, 180);
    Text(130, 176, "x", 0x1002);
    pxLine_(150, 183, 200, 183);
    Text(172, 180, "b", 0x1002);
    pxLine_(210, 240, 210, 285);
    Text(213, 268, "z", 0x1002);
    pxLine_(203, 190, 203, 240);
    Text(206, 218, "h", 0x1002);

    // Building dimensions with the labels of their fields.
    Dim_V(108, 95, 285);
    Text(25, 175, "h =");
    Dim_H(120, 300, 298);
    Text(115, 315, "b =");
    pxFgc_(C(60, 60, 60));
    pxLine_(306, 292, 396, 242);
    Text(329, 297, "d =");   // clear of the field the section sets at x 370 of the page
    Arrow(440, 140, 400, 140, 73, 132, 190);
    Arrow(200, 20, 200, 60, 73, 132, 190);

    Text(85, 361, "Anzahl der Fassadenelemente:");

    // Head of the element table.
    pxFgc_(C(205, 224, 233));
    pxRect_(8, 386, 476, 424);
    pxFgc_(C(0, 0, 0));
    pxLine_(8, 424, 476, 424);
    Text(8, 402, "Nr.");
    Text(62, 402, "x");
    Text(122, 402, "b");
    Text(182, 402, "z");
    Text(242, 402, "h");
    Text(290, 402, "T");
    Text(325, 402, "Druck");
    Text(413, 402, "Sog");
    Text(62, 419, "m", 0x1002);
    Text(122, 419, "m", 0x1002);
    Text(182, 419, "m", 0x1002);
    Text(242, 419, "m", 0x1002);
    Text(338, 419, "kN", 0x1002);
    Text(418, 419, "kN", 0x1002);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/Wind-Fassaden.bmp", 484, 427, Draw_Facade);

}  // namespace
