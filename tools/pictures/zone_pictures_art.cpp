// "ZOLT-SkizzenW.bmp": the pictures under the coefficient tables of the
// "Wind(1)" page, keyed on white.  The page writes its table values over
// them: the first row 64 pixels below the top of a cell, one row each 24
// pixels, columns from x 111 (walls, flat, duo-pitch and mono-pitch roofs
// from the front: step 60; mono-pitch roofs from the side: x 116, step 71).
// Each cell shows a small plan of the zones, the zone letters over the
// columns and the names of the rows.  Cells: walls (0, 280) 475 x 121 (the
// upper 96 rows without the split wall's lower row), duo-pitch (0, 407) 475
// x 117 and (0, 529) 475 x 165, mono-pitch from the front (484, 407) and (484,
// 529), mono-pitch from the side (0, 700) 395 x 117 and (0, 822) 395 x 165,
// eaves (485 / 572 / 659, 322) 85 x 72, flat roof (484, 700) 414 x 165,
// duo-pitch for θ = 90° (484, 6) 475 x 117 and (0, 6) 475 x 165.
// The terrain sketches of the base-data page lie above (y 178) and below
// (y 997 and 1106) these cells.
#include <cstring>

#include "cp437.h"
#include "pictures/picture_box.h"
#include "pictures/picture_registry.h"
#include "pictures/picture_text.h"
#include "pictures/terrain_sketches_art.h"
#include "quibwin.h"

namespace {

int LINE, HEAD, BAND, SUCTION, PRESSURE, WIND;

void Text(int x, int y, const char* text, int font = 0x1000)
{
    Draw_Picture_Text(x, y, text, LINE, font);
}

void Box(int x1, int y1, int x2, int y2, int fill)
{
    Draw_Framed_Box(x1, y1, x2, y2, fill, LINE);
}

// A wind arrow pointing right, its tip at (x, y).
void Arrow(int x, int y)
{
    pxFgc_(WIND);
    pxRect_(x - 22, y - 1, x - 6, y + 1);
    const int xs[3] = {x - 7, x, x - 7}, ys[3] = {y - 4, y, y + 4};
    pxFill_(3, xs, ys);
}

// The table frame: header band with the zone letters over the columns and
// light bands behind the rows, with the row names at the left.
void Table(int ox, int oy, int width, const char* const* zones, int zone_count, int col_x, int col_step,
           const char* const* rows, int row_count)
{
    pxFgc_(HEAD);
    pxRect_(ox + 100, oy + 40, ox + width - 1, oy + 53);
    // The zone letters in bold (drawn twice, one pixel apart).
    for (int i = 0; i < zone_count; ++i) {
        Text(ox + col_x + col_step * i + 12, oy + 50, zones[i], 0x1002);
        Text(ox + col_x + col_step * i + 13, oy + 50, zones[i], 0x1002);
    }
    for (int r = 0; r < row_count; ++r) {
        const int y = oy + 64 + 24 * r;
        if (r % 2 == 0) {
            pxFgc_(BAND);
            pxRect_(ox + 4, y - 13, ox + width - 1, y + 6);
        }
        Text(ox + 8, y, rows[r]);
    }
}

// Wall zones in plan: the building with D windward, E leeward and the side
// walls divided into A, B, C.
void Wall_Plan(int ox, int oy)
{
    Arrow(ox + 34, oy + 20);
    Box(ox + 40, oy + 6, ox + 200, oy + 34, Nearest_RGB_Color_(250, 250, 250));
    pxFgc_(PRESSURE);
    pxRect_(ox + 38, oy + 6, ox + 41, oy + 34);
    pxFgc_(SUCTION);
    pxRect_(ox + 199, oy + 6, ox + 202, oy + 34);
    Text(ox + 26, oy + 10, "D", 0x1002);
    Text(ox + 206, oy + 24, "E", 0x1002);
    static const int SPLITS[4] = {40, 72, 140, 200};
    static const char* const NAMES[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        Text(ox + (SPLITS[i] + SPLITS[i + 1]) / 2 - 3, oy + 4, NAMES[i], 0x1002);
        pxFgc_(LINE);
        pxLine_(ox + SPLITS[i + 1], oy + 4, ox + SPLITS[i + 1], oy + 8);
    }
}

void Walls(int ox, int oy)
{
    static const char* const ZONES[5] = {"A", "B", "C", "D", "E"};
    static const char* const ROWS[3] = {"c pe,10", "", ""};
    Table(ox, oy, 475, ZONES, 5, 111, 60, ROWS, 3);
    Wall_Plan(ox + 4, oy + 2);
}

// A roof plan of zones: strips across the wind, named at their middles.
void Roof_Plan(int ox, int oy, const int* splits, const char* const* names, int n)
{
    Arrow(ox + 30, oy + 20);
    for (int i = 0; i < n; ++i)
        Box(ox + splits[i], oy + 4, ox + splits[i + 1], oy + 34, i < 2 ? SUCTION : Nearest_RGB_Color_(242, 200, 200));
    for (int i = 0; i < n; ++i) Text(ox + (splits[i] + splits[i + 1]) / 2 - 3, oy + 24, names[i], 0x1002);
}

void Roof_Cell(int ox, int oy, int width, const char* const* zones, int count, int col_x, int col_step,
               bool two_sets, const int* splits, const char* const* plan_names, int plan_count)
{
    static const char* const ONE_SET[2] = {"c pe,10", "Ordinate"};
    static const char* const TWO_SETS[4] = {"c pe,10", "c pe,10 alt.", "Ordinate", "Ordinate alt."};
    Table(ox, oy, width, zones, count, col_x, col_step, two_sets ? TWO_SETS : ONE_SET, two_sets ? 4 : 2);
    Roof_Plan(ox + 4, oy + 2, splits, plan_names, plan_count);
}

// The eaves in section, the wind coming from the left: a wall block from x
// 32 to 78 of the cell with its top edge at 30.
void Eaves(int ox, int oy, int kind)
{
    const int wall = Nearest_RGB_Color_(222, 214, 196), white = Nearest_RGB_Color_(255, 255, 255);
    Box(ox + 32, oy + 30, ox + 78, oy + 68, wall);
    if (kind == 0) {   // parapet of height hp
        Box(ox + 72, oy + 14, ox + 78, oy + 30, wall);
        Text(ox + 54, oy + 24, "hp");
    } else if (kind == 1) {   // rounded edge of radius r
        pxFgc_(white);
        pxRect_(ox + 66, oy + 30, ox + 78, oy + 42);
        pxFgc_(wall);
        for (int i = 0; i <= 12; ++i) pxLine_(ox + 66, oy + 42 - i, ox + 66 + (12 * 12 - i * i) / 12, oy + 42 - i);
        pxFgc_(LINE);
        for (int i = 0; i <= 12; ++i) pxDot_(ox + 66 + (12 * 12 - i * i) / 12, oy + 42 - i);
        Text(ox + 62, oy + 24, "r");
    } else {   // chamfered edge at the angle α
        const int xs[3] = {ox + 62, ox + 79, ox + 79}, ys[3] = {oy + 29, oy + 29, oy + 46};
        pxFgc_(white);
        pxFill_(3, xs, ys);
        pxFgc_(LINE);
        pxLine_(ox + 62, oy + 30, ox + 78, oy + 46);
        Text(ox + 66, oy + 24, "α"_cp);
    }
    Arrow(ox + 28, oy + 50);
}

void Draw_Zone_Pictures(int width, int height)
{
    LINE = Nearest_RGB_Color_(40, 40, 40);
    HEAD = Nearest_RGB_Color_(214, 232, 229);
    BAND = Nearest_RGB_Color_(244, 244, 238);
    SUCTION = Nearest_RGB_Color_(242, 168, 168);
    PRESSURE = Nearest_RGB_Color_(164, 193, 223);
    WIND = Nearest_RGB_Color_(0, 187, 0);
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);

    Walls(0, 280);
    // Duo-pitch and trough roofs for θ = 0°: F/G along e/10, H to the ridge,
    // J e/10 beyond it, I; for θ = 90°: F/G along e/10, H to e/2, I (DIN EN
    // 1991-1-4 Figure 7.8), the fifth column of the table without a zone.
    static const char* const DUO[5] = {"F", "G", "H", "I", "J"};
    static const int DUO_SPLITS[5] = {40, 62, 140, 162, 240};
    static const char* const DUO_PLAN[4] = {"F", "H", "J", "I"};
    Roof_Cell(0, 407, 475, DUO, 5, 111, 60, false, DUO_SPLITS, DUO_PLAN, 4);
    Roof_Cell(0, 529, 475, DUO, 5, 111, 60, true, DUO_SPLITS, DUO_PLAN, 4);
    static const char* const DUO_90[4] = {"F", "G", "H", "I"};
    static const int DUO_90_SPLITS[4] = {40, 62, 130, 240};
    static const char* const DUO_90_PLAN[3] = {"F", "H", "I"};
    Roof_Cell(484, 6, 475, DUO_90, 4, 111, 60, false, DUO_90_SPLITS, DUO_90_PLAN, 3);
    Roof_Cell(0, 6, 475, DUO_90, 4, 111, 60, true, DUO_90_SPLITS, DUO_90_PLAN, 3);
    static const char* const MONO_FRONT[5] = {"Fo", "Fu", "G", "H", "I"};
    static const int MONO_FRONT_SPLITS[4] = {40, 62, 130, 240};
    static const char* const MONO_FRONT_PLAN[3] = {"F", "H", "I"};
    Roof_Cell(484, 407, 475, MONO_FRONT, 5, 111, 60, false, MONO_FRONT_SPLITS, MONO_FRONT_PLAN, 3);
    Roof_Cell(484, 529, 475, MONO_FRONT, 5, 111, 60, true, MONO_FRONT_SPLITS, MONO_FRONT_PLAN, 3);
    static const char* const MONO_SIDE[3] = {"F", "G", "H"};
    static const int MONO_SIDE_SPLITS[3] = {40, 62, 200};
    static const char* const MONO_SIDE_PLAN[2] = {"F", "H"};
    Roof_Cell(0, 700, 395, MONO_SIDE, 3, 116, 71, false, MONO_SIDE_SPLITS, MONO_SIDE_PLAN, 2);
    Roof_Cell(0, 822, 395, MONO_SIDE, 3, 116, 71, true, MONO_SIDE_SPLITS, MONO_SIDE_PLAN, 2);
    static const char* const FLAT[4] = {"F", "G", "H", "I"};
    static const int FLAT_SPLITS[4] = {40, 62, 110, 240};
    static const char* const FLAT_PLAN[3] = {"F", "H", "I"};
    Roof_Cell(484, 700, 350, FLAT, 4, 111, 60, true, FLAT_SPLITS, FLAT_PLAN, 3);
    Eaves(485, 322, 0);
    Eaves(572, 322, 1);
    Eaves(659, 322, 2);
    Draw_Terrain_Sketches();
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/ZOLT-SkizzenW.bmp", 960, 1199, Draw_Zone_Pictures);

}  // namespace
