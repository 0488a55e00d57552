// Break bands of the print graphics: a white band 0.1 wide where a drawing
// is shortened, with alternating long and short dashes along both edges.
#include <cmath>

#include "building/print_graphic_line.h"
#include "building/print_graphics.h"

static constexpr double DASH_LONG = 0.4;
static constexpr double DASH_SHORT = 0.02;
static constexpr double DASH_GAP = 0.1;
// A band longer than this (world units) lies far outside any frame; its
// dashes are left out rather than written by the million.
static constexpr double DASH_BAND_MAX_SPAN = 1000.0;

// The dashes from `start` while below `end`: calls the writer with the
// position and the length of each.
static void Print_Dashes(FILE* fp, double start, double end, double fixed, int along_x)
{
    if (!std::isfinite(start) || !std::isfinite(end) || end - start > DASH_BAND_MAX_SPAN) return;
    double u = start;
    int is_long = 1;
    while (u < end) {
        double length = is_long ? DASH_LONG : DASH_SHORT;
        if (u + length > end) length = end - u;
        if (along_x) {
            Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", u, fixed - 0.05, u + length, fixed - 0.05);
            Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", u, fixed + 0.05, u + length, fixed + 0.05);
        } else {
            Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", fixed - 0.05, u, fixed - 0.05, u + length);
            Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", fixed + 0.05, u, fixed + 0.05, u + length);
        }
        u += length + DASH_GAP;
        is_long = !is_long;
    }
}

void Print_Dash_Band_Horizontal(FILE* fp, double y, double x_left, double x_right)
{
    Print_Graphic_Line(fp, " 20 0\n");
    Print_Graphic_Line(fp, " 18 4 %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", x_left - 0.05, y - 0.05,
                       x_left - 0.05, y + 0.05, x_right + 0.05, y + 0.05, x_right + 0.05, y - 0.05);
    Print_Graphic_Line(fp, " 4 2\n");
    Print_Dashes(fp, x_left - 0.1, x_right + 0.1, y, 1);
}

void Print_Dash_Band_Vertical(FILE* fp, double x, double y_bottom, double y_top)
{
    Print_Graphic_Line(fp, " 20 0\n");
    Print_Graphic_Line(fp, " 18 4 %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", x - 0.05, y_top + 0.05,
                       x + 0.05, y_top + 0.05, x + 0.05, y_bottom - 0.05, x - 0.05, y_bottom - 0.05);
    Print_Graphic_Line(fp, " 4 2\n");
    Print_Dashes(fp, y_bottom - 0.1, y_top + 0.1, x, 0);
}
