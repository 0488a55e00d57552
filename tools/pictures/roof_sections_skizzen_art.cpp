// "SkizzenW.bmp": the pictures under the coefficient tables of the
// unsymmetrical duo-pitch and the hipped roof on the "Wind(1)" page, keyed
// on white.  The page writes its values over them: columns from x 111 of a
// cell, 60 pixels apart, rows 24 pixels apart.  Cells: unsymmetrical roof
// along the ridge (0, 0) 476 x 213 and (0, 221) 476 x 313 (two grids, the
// first row at 85, the second grid 22 pixels below the first), across the
// ridge (0, 537) 476 x 145 and (0, 686) 476 x 190 (first row at 85); hipped
// roof (502, 0) 480 x 192 and (502, 199) 480 x 287 (rows from 64; F..J in
// the first block, K..N one block lower, 72 or 120 pixels).
#include <cstring>

#include "cp437.h"
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

int LINE, HEAD, BAND, ROOF, RIDGE;

void Text(int x, int y, const char* text, int font = 0x1000)
{
    Pop_RFont_(font);
    pxFgc_(LINE);
    pxText_(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont_();
}

// The zone letters over the columns in a header band whose text stands at y.
void Letters(int ox, int y, int width, const char* const* zones, int count)
{
    pxFgc_(HEAD);
    pxRect_(ox + 100, y - 10, ox + width - 1, y + 3);
    for (int i = 0; i < count; ++i) {
        Text(ox + 111 + 60 * i + 12, y, zones[i], 0x1002);
        Text(ox + 111 + 60 * i + 13, y, zones[i], 0x1002);
    }
}

// Row bands with their names from the row at y, rows 24 pixels apart.
void Rows(int ox, int y, int width, bool two_sets)
{
    static const char* const ONE_SET[2] = {"c pe,10", "Ordinate"};
    static const char* const TWO_SETS[4] = {"c pe,10", "c pe,10 alt.", "Ordinate", "Ordinate alt."};
    const int n = two_sets ? 4 : 2;
    for (int r = 0; r < n; ++r) {
        const int yr = y + 24 * r;
        if (r % 2 == 0) {
            pxFgc_(BAND);
            pxRect_(ox + 4, yr - 13, ox + width - 1, yr + 6);
        }
        Text(ox + 8, yr, two_sets ? TWO_SETS[r] : ONE_SET[r]);
    }
}

// The roof in section across the ridge: the left eaves at x1, the ridge at
// xr, the right eaves at x2, the eaves at y_eaves and the ridge at y_ridge.
void Section(int ox, int oy, int x1, int xr, int x2, int y_eaves, int y_ridge)
{
    pxFgc_(ROOF);
    const int xs[3] = {ox + x1, ox + xr, ox + x2}, ys[3] = {oy + y_eaves, oy + y_ridge, oy + y_eaves};
    pxFill_(3, xs, ys);
    pxFgc_(LINE);
    pxLine_(ox + x1, oy + y_eaves, ox + xr, oy + y_ridge);
    pxLine_(ox + xr, oy + y_ridge, ox + x2, oy + y_eaves);
    pxLine_(ox + x1, oy + y_eaves, ox + x1, oy + y_eaves + 8);
    pxLine_(ox + x2, oy + y_eaves, ox + x2, oy + y_eaves + 8);
    pxFgc_(RIDGE);
    pxLine_(ox + xr, oy + y_ridge, ox + xr, oy + y_eaves + 8);
}

// Across the ridge: the windward half on the left with F, G, H, the
// leeward half with J and I.
void Asym_Side(int ox, int oy, int height, bool two_sets)
{
    static const char* const ZONES[5] = {"F", "G", "H", "I", "J"};
    Section(ox, oy, 120, 282, 440, 30, 6);
    Text(ox + 8, oy + 20, "Wind ->");
    Letters(ox, oy + 48, 476, ZONES, 5);
    Rows(ox, oy + 85, 476, two_sets);
    pxFgc_(LINE);
    pxLine_(ox, oy + height - 1, ox + 475, oy + height - 1);
}

// Along the ridge: one grid for each roof half.
void Asym_Front(int ox, int oy, int height, bool two_sets)
{
    static const char* const ZONES[4] = {"F", "G", "H", "I"};
    Section(ox, oy, 120, 250, 440, 30, 6);
    Letters(ox, oy + 48, 476, ZONES, 4);
    const int rows = two_sets ? 4 : 2;
    Text(ox + 8, oy + 63, "linke Dachhälfte"_cp, 0x1002);
    Rows(ox, oy + 85, 476, two_sets);
    const int second = 85 + rows * 24 + 22;
    Text(ox + 8, oy + second - 22, "rechte Dachhälfte"_cp, 0x1002);
    Rows(ox, oy + second, 476, two_sets);
    pxFgc_(LINE);
    pxLine_(ox, oy + height - 1, ox + 475, oy + height - 1);
}

// The hipped roof in plan above its two blocks of zones.
void Hipped(int ox, int oy, int height, bool two_sets)
{
    static const char* const FIRST[5] = {"F", "G", "H", "I", "J"};
    static const char* const SECOND[4] = {"K", "L", "M", "N"};
    // A small plan: the outline, the two hips at each end and the ridge.
    pxFgc_(ROOF);
    pxRect_(ox + 120, oy + 4, ox + 300, oy + 28);
    pxFgc_(LINE);
    pxLine_(ox + 120, oy + 4, ox + 300, oy + 4);
    pxLine_(ox + 300, oy + 4, ox + 300, oy + 28);
    pxLine_(ox + 300, oy + 28, ox + 120, oy + 28);
    pxLine_(ox + 120, oy + 28, ox + 120, oy + 4);
    pxFgc_(RIDGE);
    pxLine_(ox + 120, oy + 4, ox + 140, oy + 16);
    pxLine_(ox + 120, oy + 28, ox + 140, oy + 16);
    pxLine_(ox + 300, oy + 4, ox + 280, oy + 16);
    pxLine_(ox + 300, oy + 28, ox + 280, oy + 16);
    pxLine_(ox + 140, oy + 16, ox + 280, oy + 16);
    Text(ox + 8, oy + 20, "Walmdach");
    Letters(ox, oy + 50, 480, FIRST, 5);
    Rows(ox, oy + 64, 480, two_sets);
    const int block = two_sets ? 120 : 72;
    Letters(ox, oy + 64 + block - 14, 480, SECOND, 4);
    Rows(ox, oy + 64 + block, 480, two_sets);
    pxFgc_(LINE);
    pxLine_(ox, oy + height - 1, ox + 479, oy + height - 1);
}

void Draw_Roof_Section_Pictures(int width, int height)
{
    LINE = Nearest_RGB_Color_(40, 40, 40);
    HEAD = Nearest_RGB_Color_(214, 232, 229);
    BAND = Nearest_RGB_Color_(244, 244, 238);
    ROOF = Nearest_RGB_Color_(236, 226, 214);
    RIDGE = Nearest_RGB_Color_(120, 120, 120);
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    Asym_Front(0, 0, 213, false);
    Asym_Front(0, 221, 313, true);
    Asym_Side(0, 537, 145, false);
    Asym_Side(0, 686, 190, true);
    Hipped(502, 0, 192, false);
    Hipped(502, 199, 287, true);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/SkizzenW.bmp", 982, 876, Draw_Roof_Section_Pictures);

}  // namespace
