// The pictures of the internal-pressure sections, keyed on white:
// "ZOLT-Innendruck.bmp" (500 x 470): the label column of the permeability
// table (one plan per row with the wind on that wall, the row labels) and,
// at (0, 323) 476 x 121, the legend band of the sign convention;
// "Wind-Offen.bmp": the four open-walls combinations as plans with the
// wind from the left, cells (0,0) 481x233, (0,238) 344x205, (0,448) 433x232
// and (0,686) 467x226, the page writing the pressures under the marked
// faces; "Wind-Offen-Selection.bmp": the picture menu of the same four
// combinations, 84 x 68 a cell, the inactive look in the second column.
#include <cstring>

#include "cp437.h"
#include "pictures/picture_box.h"
#include "pictures/picture_registry.h"
#include "pictures/picture_text.h"
#include "quibwin.h"

namespace {

int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

void Text_At(int x, int y, const char* text, int colour, int font = 0x1000)
{
    Draw_Picture_Text(x, y, text, colour, font);
}

void Thick_Line(int x1, int y1, int x2, int y2, int width)
{
    for (int k = 0; k < width; ++k) {
        if (x1 == x2) pxLine_(x1 + k, y1, x2 + k, y2);
        else pxLine_(x1, y1 + k, x2, y2 + k);
    }
}

// A wind arrow pointing right, its tip at (x, y).
void Wind_Arrow(int x, int y, int length, int colour)
{
    pxFgc_(colour);
    Thick_Line(x - length, y - 1, x - 8, y - 1, 3);
    const int xs[3] = {x, x - 10, x - 10}, ys[3] = {y, y - 6, y + 6};
    pxFill_(3, xs, ys);
}

// A small arrow towards a face (pressure) or away from it.
void Face_Arrow(int x, int y1, int y2, int colour)
{
    pxFgc_(colour);
    pxLine_(x, y1, x, y2);
    const int d = y2 > y1 ? -5 : 5;
    const int xs[3] = {x, x - 4, x + 4}, ys[3] = {y2, y2 + d, y2 + d};
    pxFill_(3, xs, ys);
}

// Walls of a plan: windward (left), leeward (right), the two side walls.
struct Open_Plan {
    bool windward_open, leeward_open, side_open;
};
// Which walls are open in each combination.
constexpr Open_Plan PLANS[4] = {
    {true, false, false},
    {true, true, false},
    {false, true, false},
    {false, false, true},
};

// The plan x0..x1, y0..y1: closed walls as thick lines, open walls as a
// dashed line with the gap of the opening.
void Plan(int x0, int y0, int x1, int y1, const Open_Plan& o, int wall, int open, int thickness)
{
    pxFgc_(C(236, 240, 244));
    pxRect_(x0, y0, x1, y1);
    auto side = [&](int ax, int ay, int bx, int by, bool is_open) {
        pxFgc_(is_open ? open : wall);
        if (!is_open) {
            Thick_Line(ax, ay, bx, by, thickness);
            return;
        }
        const int n = 9;
        for (int i = 0; i < n; i += 2) {
            const int sx = ax + (bx - ax) * i / n, sy = ay + (by - ay) * i / n;
            const int ex = ax + (bx - ax) * (i + 1) / n, ey = ay + (by - ay) * (i + 1) / n;
            Thick_Line(sx, sy, ex, ey, 1);
        }
    };
    side(x0, y0, x0, y1, o.windward_open);
    side(x1 - thickness + 1, y0, x1 - thickness + 1, y1, o.leeward_open);
    side(x0, y0, x1, y0, false);
    side(x0, y1 - thickness + 1, x1, y1 - thickness + 1, o.side_open);
}

// Page x of the pressures in each combination, minus the draw area's x 17.
constexpr int VALUE_X[4][3] = {{53, 218, 383}, {73, 233, -1}, {68, 223, 355}, {48, 183, 353}};
constexpr int CELL_Y[4] = {0, 238, 448, 686};
constexpr int CELL_W[4] = {481, 344, 433, 467};
constexpr int CELL_H[4] = {233, 205, 232, 226};
// The y advance before the values, less the draw area's 10 above y.
constexpr int VALUE_Y[4] = {220, 192, 220, 213};

void Draw_Combination(int k)
{
    const int black = C(0, 0, 0), wall = C(60, 60, 60), open = C(200, 0, 0), wind = C(0, 150, 0);
    const int top = CELL_Y[k], w = CELL_W[k];
    const int px0 = 70, px1 = w - 40, py0 = top + 40, py1 = top + VALUE_Y[k] - 70;
    char label[48];
    std::strcpy(label, "Kombination ");
    label[12] = static_cast<char>('1' + k);
    label[13] = 0;
    Text_At(4, top + 14, label, black, 0x1000 | 0x10000);
    Text_At(4, top + 30, "Grundriss, offene Wände gestrichelt"_cp, black, 0x1002);
    Wind_Arrow(px0 - 8, (py0 + py1) / 2, 50, wind);
    Text_At(8, (py0 + py1) / 2 - 10, "Wind", wind, 0x1002);
    Plan(px0, py0, px1, py1, PLANS[k], wall, open, 4);
    // Marks down from the plan to the places of the values.
    for (int i = 0; i < 3; ++i) {
        const int x = VALUE_X[k][i];
        if (x < 0) continue;
        const int fx = x + 20;
        pxFgc_(C(130, 130, 130));
        pxLine_(fx, py1 + 6, fx, top + VALUE_Y[k] - 16);
        pxFgc_(C(130, 130, 130));
        pxRect_(fx - 2, py1 + 4, fx + 2, py1 + 8);
    }
}

void Draw_Open_Walls(int width, int height)
{
    pxFgc_(C(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    for (int k = 0; k < 4; ++k) Draw_Combination(k);
}

void Draw_Open_Walls_Selection(int width, int height)
{
    pxFgc_(C(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    for (int column = 0; column < 2; ++column) {
        const int wall = column == 0 ? C(60, 60, 60) : C(170, 170, 170);
        const int open = column == 0 ? C(200, 0, 0) : C(200, 170, 170);
        const int wind = column == 0 ? C(0, 150, 0) : C(170, 190, 170);
        for (int k = 0; k < 4; ++k) {
            const int x0 = column * 84, y0 = k * 68;
            Wind_Arrow(x0 + 24, y0 + 34, 18, wind);
            Plan(x0 + 30, y0 + 12, x0 + 78, y0 + 56, PLANS[k], wall, open, 3);
        }
    }
}

// One row label of the permeability table: the plan with the wind on the
// wall of the row (0 vorne, 1 rechts, 2 hinten, 3 links; the front at the
// bottom of the plan).
void Row_Label(int row, int y, int black, int wind)
{
    static const char* const NAMES[4] = {"vorne", "rechts", "hinten", "links"};
    const int x0 = 10, x1 = 30, y0 = y - 24, y1 = y + 2;
    Draw_Framed_Box(x0, y0, x1, y1, C(236, 240, 244), black);
    pxFgc_(wind);
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    switch (row) {
    case 0: Face_Arrow(cx, y1 + 12, y1 + 2, wind); break;
    case 1: pxLine_(x1 + 10, cy, x1 + 2, cy); pxLine_(x1 + 2, cy, x1 + 5, cy - 3); pxLine_(x1 + 2, cy, x1 + 5, cy + 3); break;
    case 2: Face_Arrow(cx, y0 - 12, y0 - 2, wind); break;
    default: pxLine_(0, cy, x0 - 2, cy); pxLine_(x0 - 2, cy, x0 - 5, cy - 3); pxLine_(x0 - 2, cy, x0 - 5, cy + 3); break;
    }
    Text_At(42, y - 12, "Wind auf", black, 0x1002);
    Text_At(42, y, NAMES[row], black, 0x1000 | 0x10000);
}

void Draw_Internal_Pressure(int width, int height)
{
    const int black = C(0, 0, 0), wind = C(0, 150, 0), grid = C(150, 150, 150);
    pxFgc_(C(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    // Rows at 72, 145, 218, 291 with the values at x 108 (mu, h/d 33 above
    // it), 196 (c_pi) and 370 (w_i).
    pxFgc_(grid);
    pxLine_(4, 20, 496, 20);
    for (int row = 0; row < 4; ++row) {
        const int y = 72 + 73 * row;
        pxFgc_(grid);
        pxLine_(4, y + 18, 496, y + 18);
        Text_At(94, y, "µ"_cp, black);
        Text_At(160, y, "c", black);
        Text_At(167, y + 3, "pi", black, 0x1002);
        Text_At(178, y, "=", black);
        Text_At(330, y, "w", black);
        Text_At(338, y + 3, "i", black, 0x1002);
        Text_At(344, y, "=", black);
        Row_Label(row, y, black, wind);
    }
    // The legend band.
    const int top = 323;
    pxFgc_(grid);
    pxLine_(4, top + 2, 472, top + 2);
    Text_At(10, top + 22, "Vorzeichen der Lastordinaten:", black, 0x1000 | 0x10000);
    const int face = C(60, 60, 60), pressure = C(73, 132, 190), suction = C(198, 28, 28);
    pxFgc_(face);
    pxRect_(40, top + 40, 43, top + 110);
    for (int yy = top + 50; yy <= top + 100; yy += 25) {
        pxFgc_(pressure);
        pxLine_(70, yy, 46, yy);
        pxLine_(46, yy, 52, yy - 4);
        pxLine_(46, yy, 52, yy + 4);
    }
    Text_At(80, top + 80, "+  Druck: zur Fläche hin"_cp, black);
    pxFgc_(face);
    pxRect_(260, top + 40, 263, top + 110);
    for (int yy = top + 50; yy <= top + 100; yy += 25) {
        pxFgc_(suction);
        pxLine_(266, yy, 290, yy);
        pxLine_(290, yy, 284, yy - 4);
        pxLine_(290, yy, 284, yy + 4);
    }
    Text_At(300, top + 80, "-  Sog: von der Fläche weg"_cp, black);
}

const int REGISTERED_INNER = Register_Picture("Q7-ZOLT/DATA/ZOLT-Innendruck.bmp", 500, 470, Draw_Internal_Pressure);
const int REGISTERED_OPEN = Register_Picture("Q7-ZOLT/DATA/Wind-Offen.bmp", 481, 912, Draw_Open_Walls);
const int REGISTERED_SELECTION = Register_Picture("Q7-ZOLT/DATA/Wind-Offen-Selection.bmp", 168, 272, Draw_Open_Walls_Selection);

}  // namespace
