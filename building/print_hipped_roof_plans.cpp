// The print-list roof plans of the hipped roof for wind from the right and
// from the front: zones filled by load, hip and ridge lines, the break band
// of a shortened plan, zone marks with values and the true dimensions.
#include <algorithm>
#include <cmath>
#include <string>

#include "building/asym_hipped_plans.h"
#include "building/cpe_hipped_roof.h"
#include "building/hipped_plan_geometry.h"
#include "building/print_graphic_line.h"
#include "building/print_graphics.h"
#include "building/plan_axis_cuts.h"
#include "building/print_drawn_widths.h"
#include "building/print_zone_polygon.h"
#include "desktop/cp437.h"
#include "desktop/layout_check.h"
#include "record/print_list.h"
#include "sheetlib/decimal_format.h"

namespace {

const char* const ZONE_NAMES[HIPPED_ZONE_COUNT] = {"F", "G", "H", "I", "J", "K", "L", "M", "N"};

void Print_Plan_Skipped(FILE* fp)
{
    Decimal_Fprintf(fp, "%s\n 0 1 0\n%s\n%s\n\n", PRINT_SHOWTABLE, HIPPED_NO_PLAN_NOTE, PRINT_NO_TABLE_BODY);
}

struct Label_Point {
    double x, y;     // metres
    double dx, dy;   // print units
};

// The label point of the nth (0 or 1) zone of that name.
Label_Point Side_Label(const Hipped_Plan& g, int32_t zone, int nth)
{
    const double B = g.B, Dd = g.Dd, e = g.e, c = g.c, u = g.u;
    const double strip = g.e10_face / 2, leeward = (g.x_k + B) / 2;
    switch (zone) {
    case ROOF_ZONE_F: return nth == 0 ? Label_Point{strip, e / 8, -0.1, 0.1} : Label_Point{strip, Dd - e / 8, -0.1, 0.2};
    case ROOF_ZONE_G: return {strip, Dd / 2, -0.1, 0};
    case ROOF_ZONE_H: return {(B / 2 + g.e10_face) / 2, Dd / 2, 0, 0};
    case ROOF_ZONE_L:
        return nth == 0 ? Label_Point{B / 4 + std::min(e / 20, B / 4), Dd - c / 2, 0, 0}
                        : Label_Point{B / 4 + std::min(e / 20, B / 4), c / 2, 0, 0};
    case ROOF_ZONE_M: return nth == 0 ? Label_Point{g.x_k, Dd - u / 2, 0, 0.1} : Label_Point{g.x_k, u / 2, 0, -0.1};
    case ROOF_ZONE_K: return {(B / 2 + g.x_k) / 2, Dd / 2, 0, 0};
    case ROOF_ZONE_J:
        return nth == 0 ? Label_Point{leeward, u / 2 + e / 20, 0, 0} : Label_Point{leeward, Dd - u / 2 - e / 20, 0, 0};
    default: return {leeward, Dd / 2, 0, 0};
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

// A zone as drawn: its zone and its count of points, the polygon split
// where it crosses the bounds of the plan's cut axes.
constexpr int32_t DRAWN_ZONE_MAX = 24;
struct Drawn_Zone {
    int32_t zone;
    int32_t n;
};

// The longest leader from a mark to its zone (print units).
constexpr double MAX_LEADER = 2.5;
// The shortest: a mark beside its zone stands clear of it, so that its
// leader shows (0.3 beyond its ring at least).
constexpr double MIN_LEADER = 0.55;

struct Hipped_Mark {
    int32_t zone;        // index into the plan's zones
    double x, y;         // the ring's centre (print units)
    double ax, ay;       // with a leader: its end in the zone
    int32_t host;        // the zone it stands in
    bool leader;
};

// The box a mark and its values cover.
void Mark_Box(double x, double y, double box[4])
{
    box[0] = x - 0.47;
    box[1] = x + 0.52;
    box[2] = y - 0.84;
    box[3] = y + 0.3;
}

bool Boxes_Meet(const double a[4], const double b[4])
{
    return a[0] < b[1] && b[0] < a[1] && a[2] < b[3] && b[2] < a[3];
}

// The segment from (x0, y0) to (x1, y1) passes through the box.
bool Segment_Meets(double x0, double y0, double x1, double y1, const double b[4])
{
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0, x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
        if (x > b[0] && x < b[1] && y > b[2] && y < b[3]) return true;
    }
    return false;
}

// The break bands of the plan drawn (boxes x0, x1, y0, y1), which the marks
// keep clear of.
int32_t BAND_COUNT = 0;
double BANDS[2 * PLAN_AXIS_MAX][4];

bool Clear_Of(const double box[4], const Hipped_Mark* marks, const bool* placed, int32_t count)
{
    for (int32_t b = 0; b < BAND_COUNT; ++b) {
        const double band[4] = {BANDS[b][0] - 0.08, BANDS[b][1] + 0.08, BANDS[b][2] - 0.08, BANDS[b][3] + 0.08};
        if (Boxes_Meet(box, band)) return false;
    }
    for (int32_t m = 0; m < count; ++m) {
        if (!placed[m]) continue;
        double other[4];
        Mark_Box(marks[m].x, marks[m].y, other);
        if (Boxes_Meet(box, other)) return false;
    }
    return true;
}

// The nearest place to (x, y) inside zone `host` where a mark fits clear
// of the placed ones, searched in steps of `step`; false when there is none.
bool Nearest_Free(const Drawn_Zone& host, const double* hx, const double* hy, const Roof_Zone_Result& z,
                  const Hipped_Mark* marks, const bool* placed, int32_t count, double step, bool leader, double* x,
                  double* y)
{
    double x0 = hx[0], x1 = hx[0], y0 = hy[0], y1 = hy[0];
    for (int32_t i = 1; i < host.n; ++i) {
        x0 = std::min(x0, hx[i]), x1 = std::max(x1, hx[i]);
        y0 = std::min(y0, hy[i]), y1 = std::max(y1, hy[i]);
    }
    double best = 1e30, bx = 0, by = 0;
    if (!leader && Zone_Mark_Fits(host.n, hx, hy, *x, *y, z.ordinate, z.ordinate_alt)) {   // the point itself
        double box[4];
        Mark_Box(*x, *y, box);
        if (Clear_Of(box, marks, placed, count)) return true;
    }
    for (double cx = x0; cx <= x1; cx += step)
        for (double cy = y0; cy <= y1; cy += step) {
            const double d = (cx - *x) * (cx - *x) + (cy - *y) * (cy - *y);
            if (d >= best || (leader && d < MIN_LEADER * MIN_LEADER) ||
                !Zone_Mark_Fits(host.n, hx, hy, cx, cy, z.ordinate, z.ordinate_alt))
                continue;
            double box[4];
            Mark_Box(cx, cy, box);
            if (!Clear_Of(box, marks, placed, count)) continue;
            if (leader) {   // the leader passes no other mark, and ends clear of its own values
                if (*x > box[0] && *x < box[1] && *y > box[2] && *y < cy - 0.25) continue;
                bool crossed = false;
                for (int32_t m = 0; m < count && !crossed; ++m) {
                    if (!placed[m]) continue;
                    double other[4];
                    Mark_Box(marks[m].x, marks[m].y, other);
                    crossed = Segment_Meets(cx, cy, *x, *y, other);
                }
                if (crossed) continue;
            }
            best = d, bx = cx, by = cy;
        }
    if (best >= 1e30) return false;
    *x = bx;
    *y = by;
    return true;
}

// A leader's end in its zone where no placed mark covers it: the point
// itself, else the nearest such point of the zone (kept where none is).
void Clear_Leader_End(const Drawn_Zone& zone, const double* hx, const double* hy, const Hipped_Mark* marks,
                      const bool* placed, int32_t count, double* x, double* y)
{
    auto covered = [&](double px, double py) {
        for (int32_t m = 0; m < count; ++m) {
            if (!placed[m]) continue;
            double box[4];
            Mark_Box(marks[m].x, marks[m].y, box);
            if (px > box[0] && px < box[1] && py > box[2] && py < box[3]) return true;
        }
        return false;
    };
    // (The middle of the corners of a zone bent round a hip may lie
    // outside it.)
    if (Point_In_Zone_Polygon(zone.n, hx, hy, *x, *y) && !covered(*x, *y)) return;
    double x0 = hx[0], x1 = hx[0], y0 = hy[0], y1 = hy[0];
    for (int32_t i = 1; i < zone.n; ++i) {
        x0 = std::min(x0, hx[i]), x1 = std::max(x1, hx[i]);
        y0 = std::min(y0, hy[i]), y1 = std::max(y1, hy[i]);
    }
    double best = 1e30, bx = *x, by = *y;
    for (double cx = x0; cx <= x1; cx += 0.05)
        for (double cy = y0; cy <= y1; cy += 0.05) {
            const double d = (cx - *x) * (cx - *x) + (cy - *y) * (cy - *y);
            if (d >= best || !Point_In_Zone_Polygon(zone.n, hx, hy, cx, cy) || covered(cx, cy)) continue;
            best = d, bx = cx, by = cy;
        }
    *x = bx;
    *y = by;
}

// The marks in their zones where they fit, then the rest in the nearest
// zone with room, each with a leader to its preferred point; a mark that
// fits nowhere keeps its preferred point.
void Place_Hipped_Marks(Hipped_Mark* marks, int32_t count, const Drawn_Zone* zones, int32_t zone_count,
                        const double (*px)[DRAWN_ZONE_MAX], const double (*py)[DRAWN_ZONE_MAX], const Roof_Zone_Result* r)
{
    bool placed[HIPPED_PLAN_ZONE_MAX + 1] = {};
    for (int32_t m = 0; m < count; ++m) {
        Hipped_Mark& k = marks[m];
        const int32_t i = k.zone;
        if (Nearest_Free(zones[i], px[i], py[i], r[zones[i].zone], marks, placed, count, 0.05, false, &k.x, &k.y))
            placed[m] = true;
    }
    for (int32_t m = 0; m < count; ++m) {
        if (placed[m]) continue;
        Hipped_Mark& k = marks[m];
        const int32_t i = k.zone;
        const Roof_Zone_Result& z = r[zones[i].zone];
        // The leader ends inside the zone: at the preferred point, or at the
        // middle of the zone's corners where that lies on its edge.
        if (!Point_In_Zone_Polygon(zones[i].n, px[i], py[i], k.x, k.y)) {
            double cx = 0, cy = 0;
            for (int32_t j = 0; j < zones[i].n; ++j) cx += px[i][j], cy += py[i][j];
            k.x = cx / zones[i].n;
            k.y = cy / zones[i].n;
        }
        Clear_Leader_End(zones[i], px[i], py[i], marks, placed, count, &k.x, &k.y);
        double best = 1e30;
        double bx = k.x, by = k.y;
        for (double reach : {MAX_LEADER, 4 * MAX_LEADER}) {   // a longer leader only where no short one fits
            for (int32_t h = 0; h <= zone_count; ++h) {   // zone_count: the margin left of the plan
                if (h == i) continue;
                double x = k.x, y = k.y;
                if (!Nearest_Free(zones[h], px[h], py[h], z, marks, placed, count, 0.1, true, &x, &y)) continue;
                const double d = (x - k.x) * (x - k.x) + (y - k.y) * (y - k.y);
                if (d < best && d < reach * reach) best = d, bx = x, by = y, k.host = h;
            }
            if (best < 1e30) break;
        }
        // No zone with room for the mark and its values: the nearest place
        // clear of the other marks where its ring lies in a zone or the
        // margin, its values centred there as the room allows.
        if (best >= 1e30) {
            for (int32_t h = 0; h <= zone_count; ++h) {
                double x0 = px[h][0], x1 = px[h][0], y0 = py[h][0], y1 = py[h][0];
                for (int32_t j = 1; j < zones[h].n; ++j) {
                    x0 = std::min(x0, px[h][j]), x1 = std::max(x1, px[h][j]);
                    y0 = std::min(y0, py[h][j]), y1 = std::max(y1, py[h][j]);
                }
                for (double cx = x0; cx <= x1; cx += 0.05)
                    for (double cy = y0; cy <= y1; cy += 0.05) {
                        const double d = (cx - k.x) * (cx - k.x) + (cy - k.y) * (cy - k.y);
                        if (d >= best || !Point_In_Zone_Polygon(zones[h].n, px[h], py[h], cx, cy)) continue;
                        double box[4];
                        Mark_Box(cx, cy, box);
                        if (!Clear_Of(box, marks, placed, count)) continue;
                        best = d, bx = cx, by = cy, k.host = h;
                    }
            }
        }
        if (best < 1e30) {
            k.ax = k.x;
            k.ay = k.y;
            k.x = bx;
            k.y = by;
            k.leader = true;
        }
        placed[m] = true;
    }
}

// The plan's stretches along x and along y for the layout check, in one
// group (the hips run at the angle the two scales give), with the bands
// across its cut stretches: a page of its own, as the print list is
// written before it is set.
void Record_Hipped_Plan(const Plan_Axis& ax, const Plan_Axis& ay, double x0, double y0)
{
    if (!Layout_Recording() || Layout_Page_Open()) return;
    static int plans = 0;
    const double x1 = x0 + Plan_Axis_Length(ax), y1 = y0 + Plan_Axis_Length(ay);
    Layout_Begin_Page("print list: hipped roof plan " + std::to_string(++plans), {x0, y0, x1, y1});
    const int group = Layout_New_Plan_Group();
    for (int32_t axis : {0, 1}) {
        const Plan_Axis& a = axis ? ay : ax;
        const double origin = axis ? y0 : x0;
        double edges[PLAN_AXIS_MAX + 1], widths[PLAN_AXIS_MAX];
        for (int32_t k = 0; k <= a.n; ++k) edges[k] = origin + a.p[k];
        for (int32_t k = 0; k < a.n; ++k) widths[k] = a.m[k + 1] - a.m[k];
        Layout_Add_Plan_Zones(edges, widths, a.n, axis, axis ? x0 : y0, axis ? x1 : y1, group);
    }
    for (int32_t b = 0; b < BAND_COUNT; ++b) Layout_Add_Break_Band({BANDS[b][0], BANDS[b][2], BANDS[b][1], BANDS[b][3]});
    Layout_End_Page();
}

// A line of the plan (metres) in pieces where it crosses the bounds of the
// cut axes, so that each piece maps true.
void Print_Plan_Line(FILE* fp, const Plan_Axis& ax, const Plan_Axis& ay, double x0, double y0, const double l[4])
{
    double px[8], py[8];
    const double lx[2] = {l[0], l[2]}, ly[2] = {l[1], l[3]};
    // The segment as a polygon of two points: its first edge runs along it.
    const int32_t n = Split_Plan_Polygon(ax, ay, 2, lx, ly, px, py, 8);
    int32_t last = 1;
    while (last < n && !(px[last] == l[2] && py[last] == l[3])) ++last;
    for (int32_t k = 0; k < last && k + 1 < n; ++k)
        Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", x0 + Plan_Axis_Position(ax, px[k]),
                           y0 + Plan_Axis_Position(ay, py[k]), x0 + Plan_Axis_Position(ax, px[k + 1]),
                           y0 + Plan_Axis_Position(ay, py[k + 1]));
}

void Print_Hipped_Plan(FILE* fp, int32_t front)
{
    Hipped_Plan g;
    if (!Compute_Hipped_Plan(front, 12.0, &g)) {
        Print_Plan_Skipped(fp);
        return;
    }
    // Where the hip ends alone would leave the plan far shorter along the
    // ridge than its scale across, it is drawn whole at that scale, with the
    // stretches between what it must show cut out under break bands.
    const bool cut = g.s_along < g.s / DRAWN_RATIO;
    if (cut) Compute_Hipped_Plan(front, 0.0, &g);
    const Roof_Zone_Result* r = front ? HIPPED_ZONES_FRONT : HIPPED_ZONES_RIGHT;
    // x runs along the ridge from the front, across it from the right.
    const double x0 = front ? 3.8 : 4.2, y0 = 1.2;
    const double lx = front ? g.Dd : g.B, ly = front ? g.B : g.Dd;

    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX + 1];   // and the margin left of the plan
    const int32_t count = Hipped_Plan_Zones(g, front, zones);
    // Across the ridge 6 units; along it at the scale that keeps it in 12,
    // or, where that would leave the plan's proportions too far, at the
    // scale across with the stretches between its zones' middles cut out
    // under break bands.
    Plan_Axis along = Plan_Axis_At_Scale(g.Dd, g.s_along);
    if (cut) along = Hipped_Plan_Cut_Axis(zones, count, front ? 0 : 1, g.Dd, g.s, 12.0, 0.1, 0.5);
    const Plan_Axis across = Plan_Axis_At_Scale(g.B, g.s);
    const Plan_Axis& ax = front ? along : across;
    const Plan_Axis& ay = front ? across : along;
    auto X = [&](double x) { return x0 + Plan_Axis_Position(ax, x); };
    auto Y = [&](double y) { return y0 + Plan_Axis_Position(ay, y); };

    double values[2 * HIPPED_ZONE_COUNT];
    for (int i = 0; i < HIPPED_ZONE_COUNT; ++i) {
        values[2 * i] = r[i].ordinate;
        values[2 * i + 1] = r[i].ordinate_alt;
    }
    const Zone_Colour_Scale scale = Zone_Polygon_Colour_Scale(values, 2 * HIPPED_ZONE_COUNT);

    Print_Graphic_Line(fp, "%s\n0 0 0\n0 0 0\n-1\n", PRINT_SHOWGRAFIC);
    if (front)
        Print_Graphic_Line(fp, "0.0 18.0 0.0 8.7\n");   // the dimensions above it with their values
    else
        Print_Graphic_Line(fp, "0.0 18.0 0.0 %f\n", Plan_Axis_Length(ay) + 1.7);   // with the values beside short dimensions
    const double ox[4] = {X(0), X(lx), X(lx), X(0)};
    const double oy[4] = {Y(0), Y(0), Y(ly), Y(ly)};
    Print_Outlined_Polygon(fp, 4, ox, oy, 0);

    Drawn_Zone drawn[HIPPED_PLAN_ZONE_MAX + 1];
    double px[HIPPED_PLAN_ZONE_MAX + 1][DRAWN_ZONE_MAX], py[HIPPED_PLAN_ZONE_MAX + 1][DRAWN_ZONE_MAX];
    for (int32_t i = 0; i < count; ++i) {
        double sx[DRAWN_ZONE_MAX], sy[DRAWN_ZONE_MAX];
        const int32_t n = Split_Plan_Polygon(ax, ay, zones[i].n, zones[i].x, zones[i].y, sx, sy, DRAWN_ZONE_MAX);
        drawn[i] = {zones[i].zone, n};
        for (int32_t j = 0; j < n; ++j) {
            px[i][j] = X(sx[j]);
            py[i][j] = Y(sy[j]);
        }
        const Roof_Zone_Result& z = r[zones[i].zone];
        Print_Zone_Polygon(fp, n, px[i], py[i], &scale, z.ordinate, z.ordinate_alt);
    }

    // Hips and ridge.
    Print_Graphic_Line(fp, " 4 2\n");
    const double c = g.c, B = g.B, Dd = g.Dd;
    if (front) {
        const double lines[5][4] = {{0, 0, c, B / 2}, {0, B, c, B / 2}, {Dd, 0, Dd - c, B / 2},
                                    {Dd, B, Dd - c, B / 2}, {c, B / 2, Dd - c, B / 2}};
        for (const auto& l : lines) Print_Plan_Line(fp, ax, ay, x0, y0, l);
    } else {
        const double lines[5][4] = {{0, 0, B / 2, c}, {B, 0, B / 2, c}, {0, Dd, B / 2, Dd - c},
                                    {B, Dd, B / 2, Dd - c}, {B / 2, c, B / 2, Dd - c}};
        for (const auto& l : lines) Print_Plan_Line(fp, ax, ay, x0, y0, l);
    }
    // The bands, which the marks keep clear of: the one of a plan shortened
    // along the ridge, drawn now, and those across the stretches cut out,
    // drawn over the zones' outlines.
    BAND_COUNT = 0;
    auto add_band = [&](double p) {
        const double box[4] = {front ? p - 0.05 : X(0), front ? p + 0.05 : X(lx), front ? Y(0) : p - 0.05,
                               front ? Y(ly) : p + 0.05};
        for (int j = 0; j < 4; ++j) BANDS[BAND_COUNT][j] = box[j];
        ++BAND_COUNT;
    };
    if (g.Dd < g.D) {
        if (front) {
            const double m = std::max(g.e / 10 + c, g.e / 2);
            add_band(X(m + 0.3 * (Dd - m - c)));
            Print_Dash_Band_Vertical(fp, X(m + 0.3 * (Dd - m - c)), Y(0), Y(B));
        } else {
            add_band(Y(0.4 * Dd));
            Print_Dash_Band_Horizontal(fp, Y(0.4 * Dd), X(0), X(B));
        }
    }
    const int32_t first_cut_band = BAND_COUNT;
    for (int32_t k = 0; k < along.n; ++k)
        if (along.cut[k]) add_band((front ? x0 : y0) + Plan_Axis_Band(along, k));
    Record_Hipped_Plan(ax, ay, x0, y0);

    // The marks: each where it and its values fit in its zone, clear of the
    // marks placed before; a zone too small for it has its mark in a
    // neighbouring zone with a leader to it.
    Hipped_Mark marks[HIPPED_PLAN_ZONE_MAX + 1];
    int32_t mark_count = 0;
    int seen[HIPPED_ZONE_COUNT] = {};
    for (int32_t i = 0; i < count; ++i) {
        const int32_t zone = zones[i].zone;
        const int nth = seen[zone]++;
        const Label_Point l = front ? Front_Label(g, zone, nth) : Side_Label(g, zone, nth);
        marks[mark_count++] = {i, X(l.x) + l.dx, Y(l.y) + l.dy, 0, 0, i, false};
    }
    // The margin between the plan and its dimensions on the windward side,
    // a place for the marks of zones too small for them.
    {
        const double mx0 = X(0) - 1.2, mx1 = X(0) - 0.05, my0 = Y(0), my1 = Y(ly);
        drawn[count] = Drawn_Zone{ROOF_ZONE_F, 4};
        const double qx[4] = {mx0, mx1, mx1, mx0}, qy[4] = {my0, my0, my1, my1};
        for (int j = 0; j < 4; ++j) px[count][j] = qx[j], py[count][j] = qy[j];
    }
    Place_Hipped_Marks(marks, mark_count, drawn, count, px, py, r);
    // The zones for the layout check, with the rings below.
    Layout_Note_Plan();
    for (int32_t i = 0; i < count; ++i) {
        Print_Zone_Outline(fp, drawn[i].n, px[i], py[i]);
        Layout_Note_Zone(px[i], py[i], drawn[i].n);
    }
    // The bands over the outlines, under the marks.
    for (int32_t b = first_cut_band; b < BAND_COUNT; ++b) {
        if (front) Print_Dash_Band_Vertical(fp, (BANDS[b][0] + BANDS[b][1]) / 2, BANDS[b][2], BANDS[b][3]);
        else Print_Dash_Band_Horizontal(fp, (BANDS[b][2] + BANDS[b][3]) / 2, BANDS[b][0], BANDS[b][1]);
    }
    // One size for the values of every mark: the smaller where one needs it.
    int size = 3;
    for (int32_t m = 0; m < mark_count; ++m) {
        const Hipped_Mark& k = marks[m];
        const Roof_Zone_Result& z = r[zones[k.zone].zone];
        size = std::min(size, Zone_Mark_Values_Size(drawn[k.host].n, px[k.host], py[k.host], k.x, k.y, z.ordinate,
                                                    z.ordinate_alt));
    }
    for (int32_t m = 0; m < mark_count; ++m) {
        const Hipped_Mark& k = marks[m];
        const Roof_Zone_Result& z = r[zones[k.zone].zone];
        const double leader_end[2] = {k.ax, k.ay};
        Layout_Note_Ring(k.x, k.y, px[k.zone], py[k.zone], drawn[k.zone].n, k.leader ? leader_end : nullptr);
        if (k.leader) {
            const double dx = k.ax - k.x, dy = k.ay - k.y, d = std::hypot(dx, dy);
            Print_Graphic_Line(fp, " 4 1\n");
            if (d > 0.3)
                Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", k.x + 0.25 * dx / d, k.y + 0.25 * dy / d, k.ax, k.ay);
        }
        Print_Zone_Mark(fp, drawn[k.host].n, px[k.host], py[k.host], ZONE_NAMES[zones[k.zone].zone], k.x, k.y,
                        z.ordinate, z.ordinate_alt, size);
    }

    const double e = g.e, D = g.D;
    if (front) {
        // Far enough left to leave a margin for the marks of small zones.
        Print_Dimension_Line_Vertical(fp, 2.3, Y(0), Y(e / 4), e / 4);
        Print_Dimension_Line_Vertical(fp, 2.3, Y(e / 4), Y(B - e / 4), B - e / 2);
        Print_Dimension_Line_Vertical(fp, 2.3, Y(B - e / 4), Y(B), e / 4);
        Print_Dimension_Line_Vertical(fp, X(Dd) + 1, Y(0), Y(e / 10), e / 10);
        Print_Dimension_Line_Vertical(fp, X(Dd) + 1, Y(e / 10), Y(B - e / 10), B - e / 5);
        Print_Dimension_Line_Vertical(fp, X(Dd) + 1, Y(B - e / 10), Y(B), e / 10);
        // M reaches e/2 along the ridge, or the leeward eaves of a short roof.
        const double m_end = std::min(e / 2, D);
        Print_Dimension_Line_Horizontal_Mirrored(fp, Y(B) + 0.9, X(0), X(e / 10), e / 10);
        Print_Dimension_Line_Horizontal_Mirrored(fp, Y(B) + 0.9, X(e / 10), X(std::min(m_end, Dd)), m_end - e / 10);
        if (e / 2 < D) Print_Dimension_Line_Horizontal_Mirrored(fp, Y(B) + 0.9, X(e / 2), X(Dd), D - e / 2);
        // The hip runs and the ridge between them; hips that meet (a pyramid
        // roof) leave no ridge to dimension.
        Print_Dimension_Line_Horizontal(fp, 0.2, X(0), X(c), c);
        if (D - 2 * c >= 0.005) Print_Dimension_Line_Horizontal(fp, 0.2, X(c), X(Dd - c), D - 2 * c);
        Print_Dimension_Line_Horizontal(fp, 0.2, X(Dd - c), X(Dd), c);
        Print_Graphic_Line(fp, "27 0.1 7.3 %%FONT%%\\Windrichtung.ocm\n");
    } else {
        Print_Dimension_Line_Vertical(fp, X(0) - 1.5, Y(0), Y(e / 4), e / 4);
        Print_Dimension_Line_Vertical(fp, X(0) - 1.5, Y(e / 4), Y(Dd - e / 4), D - e / 2);
        Print_Dimension_Line_Vertical(fp, X(0) - 1.5, Y(Dd - e / 4), Y(Dd), e / 4);
        // J's e/10 along the ridge, where K leaves room for J.
        if (g.x_k < B) {
            Print_Dimension_Line_Vertical(fp, X(B) + 1.1, Y(0), Y(e / 10), e / 10);
            Print_Dimension_Line_Vertical(fp, X(B) + 1.1, Y(e / 10), Y(Dd - e / 10), D - e / 5);
            Print_Dimension_Line_Vertical(fp, X(B) + 1.1, Y(Dd - e / 10), Y(Dd), e / 10);
        }
        // The chain of the zones along the wind, each strip as far as its
        // face reaches.
        double chain[6];
        const int32_t marks_along = Hipped_Side_Chain_Marks(g, chain);
        for (int32_t i = 0; i + 1 < marks_along; ++i)
            Print_Dimension_Line_Horizontal(fp, Y(0) - 1.0, X(chain[i]), X(chain[i + 1]), chain[i + 1] - chain[i]);
        Print_Graphic_Line(fp, "27 0.1 %f %%FONT%%\\Windrichtung.ocm\n", Y(Dd));
    }
    Print_Graphic_Line(fp, " -1\n");
}

}  // namespace

void Print_Hipped_Roof_Plan_Side(FILE* fp) { Print_Hipped_Plan(fp, 0); }

void Print_Hipped_Roof_Plan_Front(FILE* fp) { Print_Hipped_Plan(fp, 1); }
