// The print-list roof plans of the hipped roof for wind from the right and
// from the front: zones filled by load, hip and ridge lines, the break band
// of a shortened plan, zone marks with values and the true dimensions.
#include <cmath>

#include "building/asym_hipped_plans.h"
#include "building/cpe_hipped_roof.h"
#include "building/hipped_plan_geometry.h"
#include "building/print_graphic_line.h"
#include "building/print_graphics.h"
#include "building/print_zone_polygon.h"
#include "desktop/cp437.h"
#include "record/print_list.h"
#include "sheetlib/decimal_format.h"

namespace {

const char* const ZONE_NAMES[HIPPED_ZONE_COUNT] = {"F", "G", "H", "I", "J", "K", "L", "M", "N"};

void Print_Plan_Skipped(FILE* fp)
{
    Decimal_Fprintf(fp, "%s\n 0 1 0\n %s\n%s\n\n", PRINT_SHOWTABLE,
            "Die Abmessungen und Neigungen des Walmdaches ergeben keinen Grundriss."_cp, PRINT_NO_TABLE_BODY);
}

struct Label_Point {
    double x, y;     // metres
    double dx, dy;   // print units
};

// The label point of the nth (0 or 1) zone of that name.
Label_Point Side_Label(const Hipped_Plan& g, int32_t zone, int nth)
{
    const double B = g.B, Dd = g.Dd, e = g.e, c = g.c, u = g.u;
    switch (zone) {
    case ROOF_ZONE_F: return nth == 0 ? Label_Point{e / 20, e / 8, -0.1, 0.1} : Label_Point{e / 20, Dd - e / 8, -0.1, 0.2};
    case ROOF_ZONE_G: return {e / 20, Dd / 2, -0.1, 0};
    case ROOF_ZONE_H: return {(B / 2 + e / 10) / 2, Dd / 2, 0, 0};
    case ROOF_ZONE_L: return nth == 0 ? Label_Point{B / 4 + e / 20, Dd - c / 2, 0, 0} : Label_Point{B / 4 + e / 20, c / 2, 0, 0};
    case ROOF_ZONE_M:
        return nth == 0 ? Label_Point{B / 2 + e / 20, Dd - u / 2, 0, 0.1} : Label_Point{B / 2 + e / 20, u / 2, 0, -0.1};
    case ROOF_ZONE_K: return {B / 2 + e / 40, Dd / 2, 0, 0};
    case ROOF_ZONE_J:
        return nth == 0 ? Label_Point{3 * B / 4 + e / 40, u / 2 + e / 20, 0, 0}
                        : Label_Point{3 * B / 4 + e / 40, Dd - u / 2 - e / 20, 0, 0};
    default: return {3 * B / 4 + e / 40, Dd / 2, 0, 0};
    }
}

Label_Point Front_Label(const Hipped_Plan& g, int32_t zone, int nth)
{
    const double B = g.B, Dd = g.Dd, e = g.e, c = g.c, k = g.k;
    switch (zone) {
    case ROOF_ZONE_F: return {0, nth == 0 ? 0.65 * e / 4 : B - 0.65 * e / 4, 0, 0};
    case ROOF_ZONE_G: return {0, B / 2, 0, 0};
    case ROOF_ZONE_H: return {e / 10 + 0.4 * (c - e / 10), B / 2, 0, 0};
    case ROOF_ZONE_L: return {0.3 * B / k + e / 20, nth == 0 ? 0.3 * B : 0.7 * B, 0, 0};
    case ROOF_ZONE_M: return {0.4 * e, nth == 0 ? 0.15 * B : 0.85 * B, 0, 0};
    case ROOF_ZONE_N: return {e / 2 + (Dd - c - e / 2) / 2, nth == 0 ? B / 4 : 3 * B / 4, 0.4, 0};
    case ROOF_ZONE_J: return {Dd - (c - e / (20 * k)) / 2, nth == 0 ? B / 4 : 3 * B / 4, 0, 0};
    default: return {Dd - 0.3 * c, B / 2, 0, 0};
    }
}

void Print_Hipped_Plan(FILE* fp, int32_t front)
{
    Hipped_Plan g;
    if (!Compute_Hipped_Plan(front, 12.0, &g)) {
        Print_Plan_Skipped(fp);
        return;
    }
    const Roof_Zone_Result* r = front ? HIPPED_ZONES_FRONT : HIPPED_ZONES_RIGHT;
    const double x0 = front ? 3.8 : 4.2, y0 = 1.2, s = g.s;
    auto X = [&](double x) { return x0 + s * x; };
    auto Y = [&](double y) { return y0 + s * y; };
    const double lx = front ? g.Dd : g.B, ly = front ? g.B : g.Dd;

    double values[2 * HIPPED_ZONE_COUNT];
    for (int i = 0; i < HIPPED_ZONE_COUNT; ++i) {
        values[2 * i] = r[i].ordinate;
        values[2 * i + 1] = r[i].ordinate_alt;
    }
    const Zone_Colour_Scale scale = Zone_Polygon_Colour_Scale(values, 2 * HIPPED_ZONE_COUNT);

    Print_Graphic_Line(fp, "%s\n0 0 0\n0 0 0\n-1\n", PRINT_SHOWGRAFIC);
    if (front)
        Print_Graphic_Line(fp, "0.0 18.0 0.0 8.5\n");
    else
        Print_Graphic_Line(fp, "0.0 18.0 0.0 %f\n", s * g.Dd + 1.3);
    const double ox[4] = {X(0), X(lx), X(lx), X(0)};
    const double oy[4] = {Y(0), Y(0), Y(ly), Y(ly)};
    Print_Outlined_Polygon(fp, 4, ox, oy, 0);

    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
    const int32_t count = Hipped_Plan_Zones(g, front, zones);
    double px[HIPPED_PLAN_ZONE_MAX][6], py[HIPPED_PLAN_ZONE_MAX][6];
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t j = 0; j < zones[i].n; ++j) {
            px[i][j] = X(zones[i].x[j]);
            py[i][j] = Y(zones[i].y[j]);
        }
        const Roof_Zone_Result& z = r[zones[i].zone];
        Print_Zone_Polygon(fp, zones[i].n, px[i], py[i], &scale, z.ordinate, z.ordinate_alt);
    }

    // Hips and ridge.
    Print_Graphic_Line(fp, " 4 2\n");
    const double c = g.c, B = g.B, Dd = g.Dd;
    if (front) {
        const double lines[5][4] = {{0, 0, c, B / 2}, {0, B, c, B / 2}, {Dd, 0, Dd - c, B / 2},
                                    {Dd, B, Dd - c, B / 2}, {c, B / 2, Dd - c, B / 2}};
        for (const auto& l : lines) Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", X(l[0]), Y(l[1]), X(l[2]), Y(l[3]));
    } else {
        const double lines[5][4] = {{0, 0, B / 2, c}, {B, 0, B / 2, c}, {0, Dd, B / 2, Dd - c},
                                    {B, Dd, B / 2, Dd - c}, {B / 2, c, B / 2, Dd - c}};
        for (const auto& l : lines) Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", X(l[0]), Y(l[1]), X(l[2]), Y(l[3]));
    }
    if (g.Dd < g.D) {
        if (front) {
            const double m = std::max(g.e / 10 + c, g.e / 2);
            Print_Dash_Band_Vertical(fp, X(m + 0.3 * (Dd - m - c)), Y(0), Y(B));
        } else {
            Print_Dash_Band_Horizontal(fp, Y(0.4 * Dd), X(0), X(B));
        }
    }

    int seen[HIPPED_ZONE_COUNT] = {};
    for (int32_t i = 0; i < count; ++i) {
        const int32_t zone = zones[i].zone;
        const Roof_Zone_Result& z = r[zone];
        const int copies = front && zone == ROOF_ZONE_J ? 2 : 1;   // one band along both leeward hips
        for (int copy = 0; copy < copies; ++copy) {
            const int nth = seen[zone]++;
            const Label_Point l = front ? Front_Label(g, zone, nth) : Side_Label(g, zone, nth);
            Print_Zone_Polygon_Label(fp, zones[i].n, px[i], py[i], ZONE_NAMES[zone], X(l.x) + l.dx, Y(l.y) + l.dy,
                                     z.ordinate, z.ordinate_alt);
        }
    }

    const double e = g.e, D = g.D;
    if (front) {
        Print_Dimension_Line_Vertical(fp, 2.7, Y(0), Y(e / 4), e / 4);
        Print_Dimension_Line_Vertical(fp, 2.7, Y(e / 4), Y(B - e / 4), B - e / 2);
        Print_Dimension_Line_Vertical(fp, 2.7, Y(B - e / 4), Y(B), e / 4);
        Print_Dimension_Line_Vertical(fp, X(Dd) + 1, Y(0), Y(e / 10), e / 10);
        Print_Dimension_Line_Vertical(fp, X(Dd) + 1, Y(e / 10), Y(B - e / 10), B - e / 5);
        Print_Dimension_Line_Vertical(fp, X(Dd) + 1, Y(B - e / 10), Y(B), e / 10);
        Print_Dimension_Line_Horizontal_Mirrored(fp, Y(B) + 0.9, X(0), X(e / 10), e / 10);
        Print_Dimension_Line_Horizontal_Mirrored(fp, Y(B) + 0.9, X(e / 10), X(e / 2), 0.4 * e);
        Print_Dimension_Line_Horizontal_Mirrored(fp, Y(B) + 0.9, X(e / 2), X(Dd), D - e / 2);
        Print_Dimension_Line_Horizontal(fp, 0.2, X(0), X(c), c);
        Print_Dimension_Line_Horizontal(fp, 0.2, X(c), X(Dd - c), D - 2 * c);
        Print_Dimension_Line_Horizontal(fp, 0.2, X(Dd - c), X(Dd), c);
        Print_Graphic_Line(fp, "27 0.1 7.3 %%FONT%%\\Windrichtung.ocm\n");
    } else {
        Print_Dimension_Line_Vertical(fp, X(0) - 1.1, Y(0), Y(e / 4), e / 4);
        Print_Dimension_Line_Vertical(fp, X(0) - 1.1, Y(e / 4), Y(Dd - e / 4), D - e / 2);
        Print_Dimension_Line_Vertical(fp, X(0) - 1.1, Y(Dd - e / 4), Y(Dd), e / 4);
        Print_Dimension_Line_Vertical(fp, X(B) + 1.1, Y(0), Y(e / 10), e / 10);
        Print_Dimension_Line_Vertical(fp, X(B) + 1.1, Y(e / 10), Y(Dd - e / 10), D - e / 5);
        Print_Dimension_Line_Vertical(fp, X(B) + 1.1, Y(Dd - e / 10), Y(Dd), e / 10);
        Print_Dimension_Line_Horizontal(fp, Y(0) - 1.0, X(0), X(e / 10), e / 10);
        Print_Dimension_Line_Horizontal(fp, Y(0) - 1.0, X(e / 10), X(B / 2), B / 2 - e / 10);
        Print_Dimension_Line_Horizontal(fp, Y(0) - 1.0, X(B / 2), X(B / 2 + e / 20), e / 20);
        Print_Dimension_Line_Horizontal(fp, Y(0) - 1.0, X(B / 2 + e / 20), X(B), B / 2 - e / 20);
        Print_Graphic_Line(fp, "27 0.1 %f %%FONT%%\\Windrichtung.ocm\n", Y(Dd));
    }
    Print_Graphic_Line(fp, " -1\n");
}

}  // namespace

void Print_Hipped_Roof_Plan_Side(FILE* fp) { Print_Hipped_Plan(fp, 0); }

void Print_Hipped_Roof_Plan_Front(FILE* fp) { Print_Hipped_Plan(fp, 1); }
