// Dimension lines of the print graphics: the line, its end ticks and dots,
// and the value along the line or, for a short one, beside it.
#include "building/print_graphic_line.h"
#include "building/print_graphics.h"
#include "building/print_zone_values.h"
#include "sheetlib/decimal_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "desktop/cp437.h"

static void Print_Dimension_Value(FILE* fp, double x1, double y1, double x2, double y2, int32_t code,
                                  double value)
{
    Print_Graphic_Line(fp, " 20 0\n");
    Print_Graphic_Line(fp, "  7 3\n");
    Print_Graphic_Line(fp, " 23 1 15\n");
    Print_Graphic_Line(fp, " 9 %.3f %.3f %.3f %.3f %d «%.2f»\n"_cp, x1, y1, x2, y2, code, value);
}

static void Print_Dimension_Line_Vertical_At(FILE* fp, double x, double y1, double y2, double value, bool below)
{
    Print_Graphic_Line(fp, " 4 1\n");
    Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x, y1 - 0.1, x, y2 + 0.1);
    Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x - 0.4, y1, x + 0.4, y1);
    Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x - 0.4, y2, x + 0.4, y2);
    Print_Graphic_Line(fp, "34 %f %f ML_DOT\n", x, y1);
    Print_Graphic_Line(fp, "34 %f %f ML_DOT\n", x, y2);
    // A value on the line needs its own height (0.23) clear of the 0.1 by
    // which the neighbouring dimension lines run past their ends.
    if (y2 - y1 < 0.5 && below)
        Print_Dimension_Value(fp, x - 0.4, y1 - 0.3, x - 0.1, y1 - 0.3, SEGMENT_TEXT_BESIDE, value);
    else if (y2 - y1 < 0.5)
        Print_Dimension_Value(fp, x - 0.4, y2 + 0.2, x - 0.1, y2 + 0.1, SEGMENT_TEXT_BESIDE, value);
    else
        Print_Dimension_Value(fp, x - 0.2, y2, x + 0.2, y1, SEGMENT_TEXT_ALONG, value);
}

void Print_Dimension_Line_Vertical(FILE* fp, double x, double y1, double y2, double value)
{
    Print_Dimension_Line_Vertical_At(fp, x, y1, y2, value, false);
}

void Print_Dimension_Line_Vertical_Top(FILE* fp, double x, double y1, double y2, double value)
{
    Print_Dimension_Line_Vertical_At(fp, x, y1, y2, value, true);
}

// The value raised last beside a short horizontal line of a chain, in the
// stream it went to: the next short line's value, where it would come
// closer than a blank to it (two short lines side by side, neither widened
// for its value), stands in the other row, above or between the ticks; a
// line too narrow for its value between its ticks has it beside the other
// in the row above them, a blank to its right.
// A neighbour is the value of the line that ended where this one begins, on
// the same chain, a few lines before in the same stream.
struct Raised_Value {
    FILE* fp;
    long end;       // the stream's position after it
    double y;       // the chain's line
    double line_end;   // where its line ended
    double x1, x2, foot;
};
static Raised_Value LAST_RAISED = {};

static bool Is_Neighbour(FILE* fp, double y, double line_start, double x1, double x2, double foot)
{
    const long at = std::ftell(fp);
    const Raised_Value& r = LAST_RAISED;
    return r.fp == fp && at > r.end && at - r.end < 512 && std::fabs(r.y - y) < 1e-9 &&
           std::fabs(r.line_end - line_start) < 1e-6 && std::fabs(r.foot - foot) < 1e-9 && x1 < r.x2 + 0.1 &&
           r.x1 < x2 + 0.1;
}

static double Raised_Foot(FILE* fp, double y, double line_start, double x1, double x2, double preferred)
{
    if (!Is_Neighbour(fp, y, line_start, x1, x2, preferred)) return preferred;
    return preferred > y + 0.4 ? y + 0.3 : y + 0.52;
}

double Raised_Value_Start(FILE* fp, double y, double x1, double x2, double width)
{
    const double x = (x1 + x2 - width) / 2;
    const double start = Is_Neighbour(fp, y, x1, x, x + width, y + 0.3) ? LAST_RAISED.x2 + 0.1 : x;
    LAST_RAISED = {fp, std::ftell(fp), y, x2, start, start + width, y + 0.3};
    return start;
}

void Print_Dimension_Line_Horizontal(FILE* fp, double y, double x1, double x2, double value)
{
    if (!(value > 0)) return;
    Print_Graphic_Line(fp, " 4 1\n");
    Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x1 - 0.1, y, x2 + 0.1, y);
    Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x1, y - 0.1, x1, y + 0.4);
    Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x2, y - 0.1, x2, y + 0.4);
    Print_Graphic_Line(fp, "34 %f %f ML_DOT\n", x1, y);
    Print_Graphic_Line(fp, "34 %f %f ML_DOT\n", x2, y);
    // A value on the line needs its own width clear of the 0.1 by which the
    // neighbouring dimension lines run past their ends; a shorter line has
    // it raised between its ticks, in their middle, and one too short for
    // that above the ticks' tops.
    char text[32];
    Decimal_Snprintf(text, sizeof text, "%.2f", value);
    const double w = Zone_Value_Width(text, 3);
    if (Dimension_Value_Raised(x2 - x1, text)) {
        double end = (x1 + x2 + w) / 2;
        const bool above = x2 - x1 < Dimension_Value_Least_Width(text) - 1e-6;
        double foot = Raised_Foot(fp, y, x1, end - w, end, above ? y + 0.52 : y + 0.3);
        if (above && foot < y + 0.4) {
            foot = y + 0.52;
            end = LAST_RAISED.x2 + 0.1 + w;
        }
        Print_Dimension_Value(fp, x1, foot, end, foot, SEGMENT_TEXT_BESIDE, value);
        LAST_RAISED = {fp, std::ftell(fp), y, x2, end - w, end, foot};
    } else {
        Print_Dimension_Value(fp, x1, y, x2, y, SEGMENT_TEXT_ALONG, value);
    }
}

double Dimension_Value_Least_Width(const char* text) { return Zone_Value_Width(text, 3) + 0.2; }
bool Dimension_Value_Raised(double length, const char* text)
{
    return length < std::max(0.65, Zone_Value_Width(text, 3) + 0.3);
}
