#include "building/flat_roof_rule.h"
#include "building/print_roof_plan_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building/print_drawn_widths.h"
#include "building/print_graphic_line.h"
#include "building/print_zone_values.h"
#include "building/roof_codes.h"
#include "desktop/cp437.h"
#include "desktop/layout_check.h"
#include "record/project_record.h"
#include "sheetlib/decimal_format.h"

static constexpr double PLAN_X0 = 3.5;
static constexpr double PLAN_Y0 = 1.2;
static constexpr double PLAN_HEIGHT = 6.0;     // drawn width across the wind
static constexpr double PLAN_MAX_LENGTH = 12.0;

static double Finite_Or_Zero(double v) { return std::isfinite(v) ? v : 0.0; }

int32_t Compute_Roof_Plan_Geometry(int32_t side, Roof_Plan_Geometry* g)
{
    const Project_Record* p = CURRENT_PROJECT;
    const double b = Finite_Or_Zero(p->building_width);
    const double d = Finite_Or_Zero(p->building_depth);
    const double h = Finite_Or_Zero(p->building_height);
    const double along_front = d + Finite_Or_Zero(p->overhang_front) + Finite_Or_Zero(p->overhang_back);
    const double across_front = b + Finite_Or_Zero(p->overhang_left) + Finite_Or_Zero(p->overhang_right);
    *g = Roof_Plan_Geometry{};
    g->x0 = PLAN_X0;
    g->y0 = PLAN_Y0;
    g->lx = side ? across_front : along_front;
    g->ly = side ? along_front : across_front;
    if (!(g->lx > 0) || !(g->ly > 0)) return 0;

    // A parapet lowers the height that sets e.
    double he = h;
    if (Wind_Eaves_Type(*p) == EAVES_PARAPET)
        he = h - Finite_Or_Zero(p->parapet_height);
    g->e = 2 * he <= g->ly ? 2 * he : g->ly;
    if (!(g->e > 0)) g->e = 0;

    g->ly_d = g->ly;
    if (side && g->e > 0 && 1.5 * g->e < g->ly) {
        g->ly_d = 1.2 * g->e;
        g->cut_across = 1;
    }
    if (!(g->ly_d > 0)) return 0;
    g->s = PLAN_HEIGHT / g->ly_d;
    g->lx_d = g->lx;
    g->max_length = PLAN_MAX_LENGTH;
    g->chained = 1;
    if (g->s * g->lx > PLAN_MAX_LENGTH) {
        g->lx_d = PLAN_MAX_LENGTH / g->s;
        g->cut_along = 1;
    }
    return 1;
}

void Print_Roof_Plan_Begin(FILE* fp, const Roof_Plan_Geometry* g)
{
    Layout_Note_Plan();
    Print_Graphic_Line(fp, "#SHOWGRAFIC\n");
    Print_Graphic_Line(fp, "0 0 0\n");
    Print_Graphic_Line(fp, "0 0 0\n");
    Print_Graphic_Line(fp, "-1\n");
    Print_Graphic_Line(fp, "0.0 18.0 0.0 7.3\n");
    const double xr = Roof_Plan_X(g, g->lx_d);
    const double yt = Roof_Plan_Y(g, g->ly_d);
    const double x[4] = {g->x0, xr, xr, g->x0};
    const double y[4] = {g->y0, g->y0, yt, yt};
    Print_Outlined_Polygon(fp, 4, x, y, 0);
}

Zone_Colour_Scale Roof_Plan_Colour_Scale(const Roof_Zone_Result* slots, int32_t count)
{
    Zone_Colour_Scale scale{};
    for (int32_t i = 0; i < count; ++i) {
        const double v = slots[i].ordinate;
        const double va = slots[i].ordinate_alt;
        if (i == 0 || v < scale.suction_dark_value) scale.suction_dark_value = v;
        if (i == 0 || v > scale.suction_light_value) scale.suction_light_value = v;
        if (i == 0 || va > scale.pressure_dark_value) scale.pressure_dark_value = va;
        if (i == 0 || va < scale.pressure_light_value) scale.pressure_light_value = va;
    }
    return scale;
}

int32_t Is_Roof_Plan_Zone_Drawn(const Roof_Plan_Zone* zone)
{
    return zone->u1 - zone->u0 > 1e-9 && zone->v1 - zone->v0 > 1e-9;
}

static void Roof_Plan_Zone_Rectangle(const Roof_Plan_Geometry* g, const Roof_Plan_Zone* zone,
                                     double x[2], double y[2])
{
    x[0] = Roof_Plan_X(g, zone->u0);
    x[1] = Roof_Plan_X(g, zone->u1);
    y[0] = Roof_Plan_Y(g, zone->v0);
    y[1] = Roof_Plan_Y(g, zone->v1);
}

void Print_Roof_Plan_Fills(FILE* fp, const Roof_Plan_Geometry* g, const Zone_Colour_Scale* scale,
                           const Roof_Plan_Zone* zones, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (!Is_Roof_Plan_Zone_Drawn(&zones[i])) continue;
        double x[2], y[2];
        Roof_Plan_Zone_Rectangle(g, &zones[i], x, y);
        Print_Zone_Quad(fp, x, y, *scale, zones[i].values->ordinate, zones[i].values->ordinate_alt);
    }
}

void Print_Roof_Plan_Boxes(FILE* fp, const Roof_Plan_Geometry* g, const Roof_Plan_Zone* zones,
                           int32_t count)
{
    // Every box's outline, then every ring with its values: the ring of a
    // narrow zone reaches over its neighbour, whose outline must not cross it.
    for (const bool outline : {true, false})
        for (int32_t i = 0; i < count; ++i) {
            if (!Is_Roof_Plan_Zone_Drawn(&zones[i])) continue;
            double x[2], y[2];
            Roof_Plan_Zone_Rectangle(g, &zones[i], x, y);
            const char* name = zones[i].name;
            if (outline) Print_Zone_Box_Outline(fp, x, y, name != nullptr);
            else if (name)
                Print_Zone_Box_Mark(fp, x, y, name, zones[i].suffix, zones[i].values->ordinate,
                                    zones[i].values->ordinate_alt);
        }
}

void Print_Roof_Plan_Edge_Dimensions(FILE* fp, const Roof_Plan_Geometry* g)
{
    const double x = g->x0 - 1.0;
    const double e4 = g->e / 4;
    const double y_low = Roof_Plan_Y(g, e4);
    const double y_high = Roof_Plan_Y(g, g->ly_d - e4);
    const double y_top = Roof_Plan_Y(g, g->ly_d);
    // An edge zone that vanishes (e = 0) gets no dimension.
    if (e4 > 0) Print_Dimension_Line_Vertical(fp, x, g->y0, y_low, e4);
    Print_Dimension_Line_Vertical(fp, x, y_low, y_high, g->ly - g->e / 2);
    if (e4 > 0) Print_Dimension_Line_Vertical_Top(fp, x, y_high, y_top, e4);
}

void Print_Roof_Plan_Wind_Symbol(FILE* fp)
{
    Print_Graphic_Line(fp, "27 0.1 7.3 %%FONT%%\\Windrichtung.ocm\n");
}

double Roof_Plan_X(const Roof_Plan_Geometry* g, double u)
{
    if (g->columns <= 0) return g->x0 + u * g->s;
    return g->x0 + Drawn_Position(g->col_u, g->col_x, g->columns, u);
}

// A plan's row or column of zones for the layout check, as a page of its
// own (the print list is written before it is set): where each zone is
// drawn (edges, units) between bounds (m to scale).
static void Record_Roof_Plan_Zones(const double* edges, const double* bounds, int32_t n)
{
    if (!Layout_Recording() || Layout_Page_Open()) return;
    static int plans = 0;
    double widths[ROOF_PLAN_COLUMN_MAX];
    std::string name = "print list: roof plan " + std::to_string(++plans) + " (zones";
    for (int32_t i = 0; i < n; ++i) {
        widths[i] = std::max(0.0, bounds[i + 1] - bounds[i]);
        char w[32];
        Decimal_Snprintf(w, sizeof w, " %.2f", widths[i]);
        name += w;
    }
    Layout_Begin_Page(name + " m)", {edges[0], 0, edges[n], 0});
    Layout_Add_Plan_Zones(edges, widths, n);
    Layout_End_Page();
}

static void Record_Roof_Plan_Columns(const Roof_Plan_Geometry* g, const double* bounds, int32_t n)
{
    double edges[ROOF_PLAN_COLUMN_MAX + 1];
    for (int32_t i = 0; i <= n; ++i) edges[i] = Roof_Plan_X(g, bounds[i]);
    Record_Roof_Plan_Zones(edges, bounds, n);
}

double Roof_Plan_Y(const Roof_Plan_Geometry* g, double v)
{
    if (g->rows <= 0) return g->y0 + v * g->s;
    return g->y0 + Drawn_Position(g->row_v, g->row_y, g->rows, v);
}

double Roof_Plan_Row_Least_Height(const Roof_Zone_Result& z)
{
    const bool two = z.ordinate != 0 && z.ordinate_alt != 0 && z.ordinate_alt != z.ordinate;
    return two ? 0.9 : 0.7;
}

void Set_Roof_Plan_Rows(Roof_Plan_Geometry* g, const double* bounds, const Roof_Zone_Result* const* zones, int32_t n)
{
    g->rows = 0;
    if (n <= 0 || n > ROOF_PLAN_COLUMN_MAX) return;
    double t[ROOF_PLAN_COLUMN_MAX], under[ROOF_PLAN_COLUMN_MAX], beside[ROOF_PLAN_COLUMN_MAX], height[ROOF_PLAN_COLUMN_MAX];
    double at_scale = 0, sum = 0;
    bool widen = false;
    for (int32_t k = 0; k < n; ++k) {
        t[k] = std::max(0.0, bounds[k + 1] - bounds[k]);
        under[k] = Zone_Box_Least_Height(zones[k]->ordinate, zones[k]->ordinate_alt);
        beside[k] = Roof_Plan_Row_Least_Height(*zones[k]);
        at_scale += t[k] * g->s;
        if (t[k] > 1e-9) sum += under[k];
    }
    const double* least = sum <= at_scale ? under : beside;
    for (int32_t k = 0; k < n; ++k) widen = widen || (t[k] > 1e-9 && t[k] * g->s < least[k]);
    if (widen) {
        Fit_Drawn_Widths(t, least, n, g->s, at_scale, height);
        g->rows = n;
        g->row_v[0] = bounds[0];
        g->row_y[0] = bounds[0] * g->s;
        for (int32_t k = 0; k < n; ++k) {
            g->row_v[k + 1] = bounds[k + 1];
            g->row_y[k + 1] = g->row_y[k] + height[k];
        }
    }
    double edges[ROOF_PLAN_COLUMN_MAX + 1];
    for (int32_t k = 0; k <= n; ++k) edges[k] = Roof_Plan_Y(g, bounds[k]);
    Record_Roof_Plan_Zones(edges, bounds, n);
}

void Set_Roof_Plan_Columns(Roof_Plan_Geometry* g, const double* bounds, const double* least, int32_t n)
{
    g->columns = 0;
    if (n <= 0 || n > ROOF_PLAN_COLUMN_MAX) return;
    double t[ROOF_PLAN_COLUMN_MAX], need[ROOF_PLAN_COLUMN_MAX];
    double at_scale = 0;
    bool widen = false;
    for (int32_t i = 0; i < n; ++i) {
        t[i] = std::max(0.0, bounds[i + 1] - bounds[i]);
        need[i] = least[i];
        if (g->chained) {
            char text[32];
            Decimal_Snprintf(text, sizeof text, "%.2f", t[i]);
            need[i] = std::max(need[i], Dimension_Value_Least_Width(text));
        }
        at_scale += t[i] * g->s;
        if (t[i] > 1e-9 && t[i] * g->s < need[i]) widen = true;
    }
    if (!widen) {   // every zone fits at scale
        Record_Roof_Plan_Columns(g, bounds, n);
        return;
    }
    // At scale where the plan may grow so far, else at the one smaller
    // scale that fills the room.
    double width[ROOF_PLAN_COLUMN_MAX];
    Fit_Drawn_Widths(t, need, n, g->s, std::max(at_scale, g->max_length), width);
    g->columns = n;
    g->col_u[0] = bounds[0];
    g->col_x[0] = bounds[0] * g->s;
    for (int32_t i = 0; i < n; ++i) {
        g->col_u[i + 1] = bounds[i + 1];
        g->col_x[i + 1] = g->col_x[i] + width[i];
    }
    Record_Roof_Plan_Columns(g, bounds, n);
}

double Roof_Plan_Least_Width(const Roof_Zone_Result* const* zones, int32_t count)
{
    double least = 0;
    for (int32_t i = 0; i < count; ++i)
        least = std::max(least, Zone_Values_Least_Width(zones[i]->ordinate, zones[i]->ordinate_alt));
    return least;
}

double Roof_Plan_Cut_Band_Y(const Roof_Plan_Geometry* g)
{
    const double height = Roof_Plan_Y(g, g->ly_d) - g->y0;
    return Roof_Plan_Y(g, g->ly_d / 2) + 0.7 * height / PLAN_HEIGHT;
}

double Roof_Plan_Ridge_Label_Y(const Roof_Plan_Geometry* g, const double* cx, const double* cy, const double* reach,
                               int32_t marks, const double* borders, int32_t border_count, double x_mid,
                               double preferred, double length, double* x)
{
    const double y_top = Roof_Plan_Y(g, g->ly_d);
    const double band = Roof_Plan_Cut_Band_Y(g);
    // The label's glyphs stand left of its foot: 0.26 wide from 0.04 short of it.
    auto free_at = [&](double foot_x, double y) {
        const double lx0 = foot_x - 0.26, lx1 = foot_x + 0.04, ly0 = y - 0.03, ly1 = y + length + 0.03;
        if (ly0 < g->y0 || ly1 > y_top) return false;
        if (g->cut_across && ly0 < band + 0.12 && ly1 > band - 0.12) return false;
        for (int32_t i = 0; i < marks; ++i)
            if (lx0 < cx[i] + (reach ? reach[i] : 0.5) && lx1 > cx[i] - 0.45 && ly0 < cy[i] + 0.3 &&
                ly1 > cy[i] - 0.82)
                return false;
        for (int32_t i = 0; i < border_count && foot_x < x_mid; ++i)
            if (ly0 < borders[i] && ly1 > borders[i]) return false;
        return true;
    };
    const double left = x_mid - 0.1, right = x_mid + 0.32;
    *x = left;
    if (free_at(left, preferred)) return preferred;
    for (const double foot : {left, right})
        for (double y = y_top - length - 0.1; y > g->y0; y -= 0.05)
            if (free_at(foot, y)) {
                *x = foot;
                return y;
            }
    return preferred;
}

void Print_Roof_Plan_Ridge_Label(FILE* fp, double x, double y, const char* text)
{
    Print_Graphic_Line(fp, " 7 4\n");
    Print_Graphic_Line(fp, " 23 1 15\n");
    Print_Graphic_Line(fp, " 9 %.3f %.3f %.3f %.3f %d «%s»\n"_cp, x, y, x, y, SEGMENT_TEXT_UPRIGHT, text);
}

void Roof_Plan_Ridge_Label_Place(const Roof_Plan_Geometry* g, const double* cx, const double* cy, int32_t marks,
                                 const double* edges, int32_t edge_count, double y_ridge, double preferred,
                                 double length, double* x, double* y)
{
    const double x_end = Roof_Plan_X(g, g->lx_d);
    const double band = x_end - 2.0;
    auto free_at = [&](double lx, double foot) {
        const double lx0 = lx - 0.05, lx1 = lx + length + 0.05, ly0 = foot - 0.05, ly1 = foot + 0.3;
        if (lx0 < g->x0 || lx1 > x_end) return false;
        if (g->cut_along && lx0 < band + 0.12 && lx1 > band - 0.12) return false;
        for (int32_t i = 0; i < marks; ++i)
            if (lx0 < cx[i] + 0.5 && lx1 > cx[i] - 0.45 && ly0 < cy[i] + 0.3 && ly1 > cy[i] - 0.82) return false;
        for (int32_t i = 0; i < edge_count; ++i)
            if (lx0 < edges[i] && lx1 > edges[i]) return false;
        return true;
    };
    // On the line, else lifted clear of the rings on it.
    for (double foot : {y_ridge + 0.1, y_ridge + 0.4})
        for (double lx = preferred; lx > g->x0; lx -= 0.05)
            if (free_at(lx, foot)) {
                *x = lx;
                *y = foot;
                return;
            }
    // Else beside the plan, on the line's prolongation past its end.
    *x = x_end + 0.15;
    *y = y_ridge - 0.1;
}
