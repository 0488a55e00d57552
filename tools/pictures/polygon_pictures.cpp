// "Wind-Regelpoly.bmp": the sprite sheet of the section "Regelmäßig
// polygonale Querschnitte", keyed on the page background RGB 255, 251, 240.
// Cells (x, y, width x height):
//   polygons of the types 0..4 at x 0, 147, 294, 441, 588, y 0, and of the
//   types 5..8 at x 0, 147, 294, 441, y 155, each 145 x 153, with the side a
//   and the circumscribed diameter marked;
//   rounded corner of the square (588, 155) 122 x 83, of the octagon
//   (588, 240) 122 x 85;
//   the icon beside the input-mode buttons (69, 310) 18 x 15;
//   the triangle's two wind directions (89, 310) 342 x 84 (values are
//   written at x 110 and 350 of the cell, y 30 and 48).
// List buttons, four columns each (inactive, normal, under the mouse,
// pressed): delete at y 310, 17 x 19; append at y 330, 14 x 14; move down
// at y 345 and move up at y 360, 15 x 14.
#include <cmath>
#include <cstring>

#include "cp437.h"
#include "pictures/list_buttons_art.h"
#include "pictures/picture_registry.h"
#include "pictures/picture_text.h"
#include "quibwin.h"

namespace {

int BACK, LINE, FACE, DIM, WIND, GREY;

constexpr double PI = 3.14159265358979323846;

void Text_At(int x, int y, const char* text, int colour)
{
    Draw_Picture_Text(x, y, text, colour, 0x1003);
}

void Filled(int n, const int* xs, const int* ys, int fill)
{
    pxFgc_(fill);
    pxFill_(n, xs, ys);
    pxFgc_(LINE);
    for (int i = 0; i < n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Arrow_Right(int x1, int y, int x2, int colour)
{
    pxFgc_(colour);
    pxRect_(x1, y - 1, x2 - 6, y + 1);
    const int xs[3] = {x2 - 8, x2, x2 - 8}, ys[3] = {y - 5, y, y + 5};
    pxFill_(3, xs, ys);
}

// Regular n-gon in the cell at (ox, oy): circumscribed circle of radius R
// around the cell's centre, a side at the bottom; the side a and the
// diameter are dimensioned.
void Polygon_Cell(int ox, int oy, int n)
{
    const double cx = ox + 72.0, cy = oy + 70.0, R = 50.0;
    int xs[18], ys[18];
    // The first vertex at the lower right end of the bottom side.
    const double start = PI / 2.0 - PI / n;
    for (int k = 0; k < n; ++k) {
        const double a = start + 2.0 * PI * k / n;
        xs[k] = static_cast<int>(std::lround(cx + R * std::cos(a)));
        ys[k] = static_cast<int>(std::lround(cy + R * std::sin(a)));
    }
    // The circumscribed circle, dotted.
    pxFgc_(GREY);
    for (int k = 0; k < 90; k += 2) {
        const double a1 = 2.0 * PI * k / 90, a2 = 2.0 * PI * (k + 1) / 90;
        pxLine_(static_cast<int>(std::lround(cx + R * std::cos(a1))), static_cast<int>(std::lround(cy + R * std::sin(a1))),
                static_cast<int>(std::lround(cx + R * std::cos(a2))), static_cast<int>(std::lround(cy + R * std::sin(a2))));
    }
    Filled(n, xs, ys, FACE);
    // Diameter through the centre, at 30° so that it misses the side label.
    pxFgc_(DIM);
    const double d = -PI / 6.0;
    pxLine_(static_cast<int>(std::lround(cx - R * std::cos(d))), static_cast<int>(std::lround(cy - R * std::sin(d))),
            static_cast<int>(std::lround(cx + R * std::cos(d))), static_cast<int>(std::lround(cy + R * std::sin(d))));
    Text_At(static_cast<int>(cx + R * std::cos(d)) + 2, static_cast<int>(cy + R * std::sin(d)) - 2, "î"_cp, DIM);
    // The side a below the bottom side, from vertex 1 to vertex 0.
    const int xa = xs[1], xb = xs[0], yb = ys[0] + 12;
    pxLine_(xa, yb, xb, yb);
    pxLine_(xa, yb - 4, xa, yb + 4);
    pxLine_(xb, yb - 4, xb, yb + 4);
    Text_At((xa + xb) / 2 - 3, yb + 15, "a", DIM);
    Arrow_Right(ox + 4, oy + 14, ox + 34, WIND);
}

// A corner of the polygon with its rounding radius r; the two sides meet
// at the interior angle given (90° square, 135° octagon).
void Corner_Cell(int ox, int oy, int w, int h, double interior_deg)
{
    // Corner at the right, the sides leaving to the left.
    const double vx = ox + w - 25.0, vy = oy + h / 2.0;
    // Side directions from the corner: up-left and down-left, each half the
    // interior angle off the bisector.
    const double phi = (interior_deg / 2.0) * PI / 180.0;
    const double ux = -std::cos(phi), uy = -std::sin(phi), dx = -std::cos(phi), dy = std::sin(phi);
    // The sides end inside the cell.
    const double L = std::fmin(w - 40.0, (h / 2.0 - 4.0) / std::sin(phi));
    const double r = 22.0;
    const double t = r / std::tan(phi);   // tangent length from the corner
    // Filled section: the wedge up to the tangent points, then the arc.
    int xs[40], ys[40], n = 0;
    xs[n] = static_cast<int>(vx + L * ux); ys[n++] = static_cast<int>(vy + L * uy);
    xs[n] = static_cast<int>(vx + t * ux); ys[n++] = static_cast<int>(vy + t * uy);
    const double ccx = vx - r / std::sin(phi), ccy = vy;   // centre of the rounding on the bisector
    const double a_top = std::atan2((vy + t * uy) - ccy, (vx + t * ux) - ccx);
    const double a_bottom = -a_top;
    for (int k = 1; k < 30; ++k) {
        const double a = a_top + (a_bottom - a_top) * k / 30.0;
        xs[n] = static_cast<int>(std::lround(ccx + r * std::cos(a)));
        ys[n++] = static_cast<int>(std::lround(ccy + r * std::sin(a)));
    }
    xs[n] = static_cast<int>(vx + t * dx); ys[n++] = static_cast<int>(vy + t * dy);
    xs[n] = static_cast<int>(vx + L * dx); ys[n++] = static_cast<int>(vy + L * dy);
    Filled(n, xs, ys, FACE);
    // The sharp corner, dotted, and the radius.
    pxFgc_(GREY);
    pxLine_(static_cast<int>(vx + t * ux), static_cast<int>(vy + t * uy), static_cast<int>(vx), static_cast<int>(vy));
    pxLine_(static_cast<int>(vx + t * dx), static_cast<int>(vy + t * dy), static_cast<int>(vx), static_cast<int>(vy));
    pxFgc_(DIM);
    pxLine_(static_cast<int>(ccx), static_cast<int>(ccy), static_cast<int>(ccx + r * std::cos(-0.6)),
            static_cast<int>(ccy + r * std::sin(-0.6)));
    Text_At(static_cast<int>(ccx) - 12, static_cast<int>(ccy) + 5, "r", DIM);
}

// The icon beside the input-mode buttons: a small pencil.
void Icon(int ox, int oy)
{
    const int xs[4] = {ox + 2, ox + 13, ox + 16, ox + 5}, ys[4] = {oy + 12, oy + 1, oy + 4, oy + 15};
    Filled(4, xs, ys, Nearest_RGB_Color_(240, 200, 90));
    pxFgc_(LINE);
    pxLine_(ox + 1, oy + 14, ox + 3, oy + 14);
}

// The triangle's two wind directions: onto the apex (left) and onto a side.
void Triangle_Directions(int ox, int oy)
{
    const int a_x[3] = {ox + 40, ox + 100, ox + 100}, a_y[3] = {oy + 42, oy + 10, oy + 74};
    Arrow_Right(ox + 2, oy + 42, ox + 34, WIND);
    Filled(3, a_x, a_y, FACE);
    const int s_x[3] = {ox + 280, ox + 280, ox + 335}, s_y[3] = {oy + 10, oy + 74, oy + 42};
    Arrow_Right(ox + 238, oy + 42, ox + 274, WIND);
    Filled(3, s_x, s_y, FACE);
    Text_At(ox + 2, oy + 30, "1", WIND);
    Text_At(ox + 238, oy + 30, "2", WIND);
}

void Draw_Polygon_Sheet(int width, int height)
{
    BACK = Nearest_RGB_Color_(255, 251, 240);
    LINE = Nearest_RGB_Color_(0, 0, 0);
    FACE = Nearest_RGB_Color_(215, 215, 215);
    DIM = Nearest_RGB_Color_(0, 0, 160);
    WIND = Nearest_RGB_Color_(73, 132, 190);
    GREY = Nearest_RGB_Color_(128, 128, 128);
    pxFgc_(BACK);
    pxRect_(0, 0, width - 1, height - 1);
    static const int SIDES[9] = {3, 4, 5, 6, 8, 10, 12, 16, 18};
    for (int t = 0; t < 9; ++t) {
        const int ox = t < 5 ? 147 * t : 147 * (t - 5);
        const int oy = t < 5 ? 0 : 155;
        Polygon_Cell(ox, oy, SIDES[t]);
    }
    Corner_Cell(588, 155, 122, 83, 90.0);
    Corner_Cell(588, 240, 122, 85, 135.0);
    Icon(69, 310);
    Triangle_Directions(89, 310);
    Draw_List_Buttons(310, 17);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/Wind-Regelpoly.bmp", 733, 394, Draw_Polygon_Sheet);

}  // namespace
