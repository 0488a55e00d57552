// "WindReibung.bmp": the surfaces of the "Reibung" section, keyed on white.
// Column x 0..92: the three cells of the geometry menu, 93 x 57 each, one
// below the other.  Sketch cells, all 252 high at y 0: the horizontal
// surface at x 99 (476 wide), the vertical surface at x 575 (358 wide), the
// building at x 933 (497 wide).  The section puts its number fields over
// the sketches next to the dimension lines: horizontal surface l (343,
// 158), h (10, 163), b (347, 58); vertical surface l (133, 205), h (300,
// 72); building h (9, 73), hu (61, 99), b (80, 175), l (370, 186).
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

int LINE, FACE, ROOF, FRICTION, WIND, DIM;

void Polygon(int n, const int* xs, const int* ys, int fill)
{
    pxFgc_(fill);
    pxFill_(n, xs, ys);
    pxFgc_(LINE);
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Arrow(int x1, int y, int x2)
{
    pxFgc_(WIND);
    pxRect_(x1, y - 1, x2 - 6, y + 1);
    const int xs[3] = {x2 - 8, x2, x2 - 8}, ys[3] = {y - 5, y, y + 5};
    pxFill_(3, xs, ys);
}

void Dim_Line(int x1, int y1, int x2, int y2)
{
    pxFgc_(DIM);
    pxLine_(x1, y1, x2, y2);
    if (y1 == y2) {
        pxLine_(x1, y1 - 4, x1, y1 + 4);
        pxLine_(x2, y2 - 4, x2, y2 + 4);
    } else {
        pxLine_(x1 - 4, y1, x1 + 4, y1);
        pxLine_(x2 - 4, y2, x2 + 4, y2);
    }
}

// Small menu pictures: plate, wall, building.
void Menu_Cells()
{
    const int plate_x[4] = {10, 62, 84, 32}, plate_y[4] = {38, 38, 22, 22};
    Polygon(4, plate_x, plate_y, FACE);
    Arrow(4, 12, 40);
    const int wall_x[4] = {16, 76, 76, 16}, wall_y[4] = {57 + 50, 57 + 50, 57 + 14, 57 + 14};
    Polygon(4, wall_x, wall_y, FACE);
    Arrow(4, 57 + 8, 40);
    const int house_x[5] = {14, 78, 78, 14, 14}, house_y[5] = {114 + 50, 114 + 50, 114 + 26, 114 + 26, 114 + 50};
    Polygon(4, house_x, house_y, FACE);
    const int roof_x[4] = {14, 78, 78, 14}, roof_y[4] = {114 + 26, 114 + 26, 114 + 14, 114 + 14};
    Polygon(4, roof_x, roof_y, ROOF);
    Arrow(4, 114 + 8, 40);
}

void Horizontal_Surface(int ox)
{
    // The wind at the plate's level, below the page's "Oberfläche" and its
    // list, which stand over the upper left of this cell.
    Arrow(ox + 8, 100, ox + 70);
    Arrow(ox + 8, 120, ox + 70);
    // The plate at the height h, seen obliquely: l along the wind, b across.
    const int xs[4] = {ox + 60, ox + 330, ox + 420, ox + 150}, ys[4] = {150, 150, 80, 80};
    Polygon(4, xs, ys, FACE);
    pxFgc_(FRICTION);
    for (int x = ox + 120; x < ox + 360; x += 40) pxLine_(x, 118, x + 24, 118);
    pxFgc_(LINE);
    pxLine_(ox + 60, 150, ox + 60, 235);
    pxLine_(ox + 330, 150, ox + 330, 235);
    pxLine_(ox + 420, 80, ox + 420, 200);
    pxLine_(ox + 20, 235, ox + 470, 235);
    Dim_Line(ox + 60, 176, ox + 330, 176);       // l, field at (343, 158)
    Dim_Line(ox + 338, 146, ox + 428, 76);       // b, field at (347, 58)
    Dim_Line(ox + 44, 150, ox + 44, 235);        // h, field at (10, 163)
}

void Vertical_Surface(int ox)
{
    Arrow(ox + 8, 30, ox + 70);
    Arrow(ox + 8, 50, ox + 70);
    const int xs[4] = {ox + 84, ox + 280, ox + 280, ox + 84}, ys[4] = {190, 190, 30, 30};
    Polygon(4, xs, ys, FACE);
    pxFgc_(FRICTION);
    for (int y = 60; y < 180; y += 30) pxLine_(ox + 100, y, ox + 124, y);
    pxFgc_(LINE);
    pxLine_(ox + 10, 190, ox + 350, 190);
    Dim_Line(ox + 84, 200, ox + 280, 200);       // l, field at (133, 205)
    Dim_Line(ox + 292, 30, ox + 292, 190);       // h, field at (300, 72)
}

void Building(int ox)
{
    Arrow(ox + 8, 20, ox + 70);
    // Side view along the wind: walls up to hu, the roof to h.
    const int wall_x[4] = {ox + 60, ox + 360, ox + 360, ox + 60}, wall_y[4] = {165, 165, 100, 100};
    Polygon(4, wall_x, wall_y, FACE);
    const int roof_x[4] = {ox + 60, ox + 360, ox + 360, ox + 60}, roof_y[4] = {100, 100, 50, 50};
    Polygon(4, roof_x, roof_y, ROOF);
    // The end of the building, seen in the wind: gable with the width b.
    const int gable_x[5] = {ox + 380, ox + 480, ox + 480, ox + 430, ox + 380};
    const int gable_y[5] = {165, 165, 100, 50, 100};
    Polygon(5, gable_x, gable_y, FACE);
    pxFgc_(FRICTION);
    for (int x = ox + 200; x < ox + 350; x += 30) {
        pxLine_(x, 75, x + 18, 75);
        pxLine_(x, 135, x + 18, 135);
    }
    pxFgc_(LINE);
    pxLine_(ox + 200, 50, ox + 200, 165);
    pxLine_(ox + 20, 165, ox + 490, 165);
    Dim_Line(ox + 40, 50, ox + 40, 165);         // h, field at (9, 73)
    Dim_Line(ox + 52, 100, ox + 52, 165);        // hu, field at (61, 99)
    Dim_Line(ox + 380, 190, ox + 480, 190);      // b: across, at the gable
    Dim_Line(ox + 60, 205, ox + 360, 205);       // l, field at (370, 186)
}

void Draw_Friction(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    LINE = Nearest_RGB_Color_(0, 0, 0);
    FACE = Nearest_RGB_Color_(225, 225, 225);
    ROOF = Nearest_RGB_Color_(198, 150, 120);
    FRICTION = Nearest_RGB_Color_(198, 28, 28);
    WIND = Nearest_RGB_Color_(73, 132, 190);
    DIM = Nearest_RGB_Color_(0, 0, 160);
    Menu_Cells();
    Horizontal_Surface(99);
    Vertical_Surface(575);
    Building(933);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/WindReibung.bmp", 1430, 252, Draw_Friction);

}  // namespace
