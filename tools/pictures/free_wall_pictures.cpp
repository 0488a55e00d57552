// "WindFreiWand.bmp": the free-standing walls of the "Freistehende Wand"
// section, keyed on white.  Column x 0..108: the three cells of the form
// menu, 109 x 58 each, one below the other.  Sketches at x 110, 383 wide:
// the straight wall at y 0 (143 high), one return corner at y 145 (146
// high), two return corners at y 293 (179 high).  The section puts its
// fields over them, relative to a sketch: straight l (240, 117), h (345,
// 40); one return l (240, 120), h (345, 40), s1 (25, 120); two returns l
// (245, 155), h (345, 75), s1 (25, 157), s2 (305, 23).
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

int LINE, FACE, SIDE, DIM;

void Polygon(int n, const int* xs, const int* ys, int fill)
{
    pxFgc_(fill);
    pxFill_(n, xs, ys);
    pxFgc_(LINE);
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Face(int x1, int y1, int x2, int y2)
{
    const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Polygon(4, xs, ys, FACE);
}

// A return corner seen obliquely: from the wall's end at x back to x + dx,
// rising by dy.
void Return(int x, int top, int bottom, int dx, int dy)
{
    const int xs[4] = {x, x + dx, x + dx, x}, ys[4] = {top, top - dy, bottom - dy, bottom};
    Polygon(4, xs, ys, SIDE);
}

void Dim(int x1, int y1, int x2, int y2)
{
    pxFgc_(DIM);
    pxLine_(x1, y1, x2, y2);
    if (y1 == y2) {
        pxLine_(x1, y1 - 4, x1, y1 + 4);
        pxLine_(x2, y2 - 4, x2, y2 + 4);
    } else if (x1 == x2) {
        pxLine_(x1 - 3, y1, x1 + 3, y1);
        pxLine_(x2 - 3, y2, x2 + 3, y2);
    }
}

// The height of the wall, right of its face (which ends at x 322): the line
// at x 330, its ticks from 327 to 333, clear of the face and of the frame
// of the field h (from x 338).
void Height_Dim(int ox, int y1, int y2) { Dim(ox + 330, y1, ox + 330, y2); }

void Menu_Cells()
{
    Face(8, 18, 100, 44);
    Return(8, 58 + 18, 58 + 44, 14, 12);
    Face(22, 58 + 6, 100, 58 + 32);
    pxFgc_(LINE);
    Return(8, 116 + 22, 116 + 48, 14, 12);
    Face(22, 116 + 10, 86, 116 + 36);
    Return(86, 116 + 10, 116 + 36, 14, 12);
}

void Draw_Free_Walls(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    LINE = Nearest_RGB_Color_(0, 0, 0);
    FACE = Nearest_RGB_Color_(200, 200, 200);
    SIDE = Nearest_RGB_Color_(160, 160, 160);
    DIM = Nearest_RGB_Color_(0, 0, 160);
    Menu_Cells();
    const int ox = 110;
    // Straight wall: h at the right end, l below.
    Face(ox + 20, 30, ox + 322, 100);
    Height_Dim(ox, 30, 100);
    Dim(ox + 20, 128, ox + 322, 128);   // below the field l (frame y 104 to 122)
    // One return corner at the left end.  The face below the note "alle
    // Maßangaben in m" (down to y 15 of the sketch); the return's foot
    // above the field s1 (frame x 18 to 68, y 107 to 125) and its
    // dimension along its top edge, clear of that field.
    int oy = 145;
    Return(ox + 20, oy + 42, oy + 100, 40, 20);
    Face(ox + 60, oy + 22, ox + 322, oy + 80);
    Height_Dim(ox, oy + 22, oy + 80);
    Dim(ox + 60, oy + 131, ox + 322, oy + 131);   // below the field l (frame y 107 to 125)
    Dim(ox + 14, oy + 35, ox + 54, oy + 15);
    // Two return corners: s1 at the left, s2 at the right.  The right
    // return's top corner (x 322, y 30) below the field s2 (frame y 10 to
    // 28), its dimension along its foot; the left return's foot and its
    // dimension above the field s1 (frame y 144 to 162); l below its field
    // (frame y 142 to 160).
    oy = 293;
    Return(ox + 20, oy + 70, oy + 130, 40, 20);
    Face(ox + 60, oy + 50, ox + 290, oy + 110);
    Return(ox + 290, oy + 50, oy + 110, 32, 20);
    Height_Dim(ox, oy + 50, oy + 110);
    Dim(ox + 60, oy + 170, ox + 290, oy + 170);
    Dim(ox + 20, oy + 138, ox + 60, oy + 118);
    Dim(ox + 294, oy + 118, ox + 326, oy + 98);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/WindFreiWand.bmp", 493, 472, Draw_Free_Walls);

}  // namespace
