// The print-list roof plans of the hipped roof for wind from the right and
// from the front: zones filled by load, hip and ridge lines, the break band
// of a shortened plan, zone marks with values and the true dimensions.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cmath>
#include <vector>

#include "building/asym_hipped_plans.h"
#include "building/cpe_hipped_roof.h"
#include "building/hipped_plan_geometry.h"
#include "building/print_graphic_line.h"
#include "building/print_graphics.h"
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

// The longest leader from a mark to its zone (print units).
constexpr double MAX_LEADER = 2.5;

// The width of the plan's graphic, and how far right of the plan its
// leeward dimensions stand where a margin there holds marks (print units).
constexpr double PLAN_PAGE_WIDTH = 18.0;
constexpr double RIGHT_CHAIN_OUT = 1.7;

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

bool Clear_Of(const double box[4], const Hipped_Mark* marks, const bool* placed, int32_t count)
{
    for (int32_t m = 0; m < count; ++m) {
        if (!placed[m]) continue;
        double other[4];
        Mark_Box(marks[m].x, marks[m].y, other);
        if (Boxes_Meet(box, other)) return false;
    }
    return true;
}

// The plan's zones in print units, for the leaders: zones[0 .. count - 1],
// then the margins beside the plan (no zones), `margins` of them.
struct Plan_Zones {
    const Hipped_Plan_Zone* zones;
    const double (*px)[6];
    const double (*py)[6];
    int32_t count;
    int32_t margins;
};

// The distance of (x, y) from the zone's outline.
double Outline_Distance(int32_t n, const double* zx, const double* zy, double x, double y)
{
    double d = 1e30;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const double dx = zx[i] - zx[j], dy = zy[i] - zy[j], len = dx * dx + dy * dy;
        const double t = len > 0 ? std::clamp(((x - zx[j]) * dx + (y - zy[j]) * dy) / len, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(zx[j] + t * dx - x, zy[j] + t * dy - y));
    }
    return d;
}

// The leader from a mark at (x0, y0) standing in zone `host` to (x1, y1) in
// zone `own` passes through another zone (farther inside it than a
// twentieth of a unit: along a zone's line or over a corner it passes
// none).
bool Leader_Crosses_Zones(const Plan_Zones& plan, int32_t host, int32_t own, double x0, double y0, double x1, double y1)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(2, static_cast<int>(std::ceil(length / 0.02)));
    for (int32_t z = 0; z < plan.count; ++z) {
        if (z == host || z == own) continue;
        const int32_t n = plan.zones[z].n;
        for (int k = 1; k < steps; ++k) {
            const double t = double(k) / steps, x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
            if (Point_In_Zone_Polygon(n, plan.px[z], plan.py[z], x, y) &&
                Outline_Distance(n, plan.px[z], plan.py[z], x, y) > 0.05)
                return true;
        }
    }
    return false;
}

// A leader from (x0, y0) in zone `host` to (x1, y1) in zone `own` passes
// no placed mark and no other zone.
bool Leader_Clear(const Plan_Zones& plan, int32_t host, int32_t own, const Hipped_Mark* marks, const bool* placed,
                  int32_t count, double x0, double y0, double x1, double y1)
{
    for (int32_t m = 0; m < count; ++m) {
        if (!placed[m]) continue;
        double other[4];
        Mark_Box(marks[m].x, marks[m].y, other);
        if (Segment_Meets(x0, y0, x1, y1, other)) return false;
    }
    return !Leader_Crosses_Zones(plan, host, own, x0, y0, x1, y1);
}

void Zone_Bounds(const Plan_Zones& plan, int32_t z, double* x0, double* x1, double* y0, double* y1)
{
    const double* zx = plan.px[z];
    const double* zy = plan.py[z];
    *x0 = *x1 = zx[0];
    *y0 = *y1 = zy[0];
    for (int32_t i = 1; i < plan.zones[z].n; ++i) {
        *x0 = std::min(*x0, zx[i]), *x1 = std::max(*x1, zx[i]);
        *y0 = std::min(*y0, zy[i]), *y1 = std::max(*y1, zy[i]);
    }
}

// The nearest place to (x, y) inside zone `host` where a mark fits clear
// of the placed ones, searched in steps of `step`; false when there is none.
// With a leader back to (x, y) in zone `own`, it passes no other mark and
// no other zone.
bool Nearest_Free(const Plan_Zones& plan, int32_t host, int32_t own, const Roof_Zone_Result& z,
                  const Hipped_Mark* marks, const bool* placed, int32_t count, double step, bool leader, double* x,
                  double* y, int size = 0)
{
    const Hipped_Plan_Zone& host_zone = plan.zones[host];
    const double* hx = plan.px[host];
    const double* hy = plan.py[host];
    double x0, x1, y0, y1;
    Zone_Bounds(plan, host, &x0, &x1, &y0, &y1);
    double best = 1e30, bx = 0, by = 0;
    if (!leader && Zone_Mark_Fits(host_zone.n, hx, hy, *x, *y, z.ordinate, z.ordinate_alt, size)) {   // the point itself
        double box[4];
        Mark_Box(*x, *y, box);
        if (Clear_Of(box, marks, placed, count)) return true;
    }
    for (double cx = x0; cx <= x1; cx += step)
        for (double cy = y0; cy <= y1; cy += step) {
            const double d = (cx - *x) * (cx - *x) + (cy - *y) * (cy - *y);
            if (d >= best || !Zone_Mark_Fits(host_zone.n, hx, hy, cx, cy, z.ordinate, z.ordinate_alt, size)) continue;
            double box[4];
            Mark_Box(cx, cy, box);
            if (!Clear_Of(box, marks, placed, count)) continue;
            if (leader && !Leader_Clear(plan, host, own, marks, placed, count, cx, cy, *x, *y)) continue;
            best = d, bx = cx, by = cy;
        }
    if (best >= 1e30) return false;
    *x = bx;
    *y = by;
    return true;
}

// A leader's end in its zone where no placed mark covers it: the point
// itself, else the nearest such point of the zone (kept where none is).
bool Covered(const Hipped_Mark* marks, const bool* placed, int32_t count, double px, double py)
{
    for (int32_t m = 0; m < count; ++m) {
        if (!placed[m]) continue;
        double box[4];
        Mark_Box(marks[m].x, marks[m].y, box);
        if (px > box[0] && px < box[1] && py > box[2] && py < box[3]) return true;
    }
    return false;
}

void Clear_Leader_End(const Plan_Zones& plan, int32_t zone, const Hipped_Mark* marks, const bool* placed,
                      int32_t count, double* x, double* y)
{
    if (!Covered(marks, placed, count, *x, *y)) return;
    double x0, x1, y0, y1;
    Zone_Bounds(plan, zone, &x0, &x1, &y0, &y1);
    double best = 1e30, bx = *x, by = *y;
    for (double cx = x0; cx <= x1; cx += 0.05)
        for (double cy = y0; cy <= y1; cy += 0.05) {
            const double d = (cx - *x) * (cx - *x) + (cy - *y) * (cy - *y);
            if (d >= best || !Point_In_Zone_Polygon(plan.zones[zone].n, plan.px[zone], plan.py[zone], cx, cy) ||
                Covered(marks, placed, count, cx, cy))
                continue;
            best = d, bx = cx, by = cy;
        }
    *x = bx;
    *y = by;
}

// A leader from (x0, y0) in zone `host` to (x1, y1) in zone `own` passes
// from the one into the other and through no other zone, not even over a
// corner.
bool Leader_Direct(const Plan_Zones& plan, int32_t host, int32_t own, double x0, double y0, double x1, double y1)
{
    const int steps = std::max(2, static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) / 0.02)));
    for (int32_t z = 0; z < plan.count; ++z) {
        if (z == host || z == own) continue;
        for (int k = 1; k < steps; ++k) {
            const double t = double(k) / steps;
            if (Point_In_Zone_Polygon(plan.zones[z].n, plan.px[z], plan.py[z], x0 + t * (x1 - x0), y0 + t * (y1 - y0)))
                return false;
        }
    }
    return true;
}

// A place in another zone where the mark and its values fit, with a leader
// to any point of its own zone (inside it by a little, clear of the marks)
// that passes no other mark and no other zone: the shortest such leader,
// a quarter of its end's way from the preferred end (ex, ey) added, within
// `reach`.  The place goes to (x, y), the leader's end to (ex, ey).
bool Free_With_Any_End(const Plan_Zones& plan, int32_t own, const Roof_Zone_Result& z, const Hipped_Mark* marks,
                       const bool* placed, int32_t count, double reach, int size, double* x, double* y, double* ex,
                       double* ey, int32_t* host)
{
    const int32_t n = plan.zones[own].n;
    const double* ox = plan.px[own];
    const double* oy = plan.py[own];
    double x0, x1, y0, y1;
    Zone_Bounds(plan, own, &x0, &x1, &y0, &y1);
    std::vector<double> ends;   // x, y, penalty
    for (double px = x0; px <= x1; px += 0.05)
        for (double py = y0; py <= y1; py += 0.05)
            if (Point_In_Zone_Polygon(n, ox, oy, px, py) && Outline_Distance(n, ox, oy, px, py) > 0.08 &&
                !Covered(marks, placed, count, px, py))
                ends.insert(ends.end(), {px, py, 0.25 * std::hypot(px - *ex, py - *ey)});
    double best = 1e30;
    bool found = false;
    for (int32_t h = 0; h < plan.count + plan.margins; ++h) {
        if (h == own) continue;
        const double* hx = plan.px[h];
        const double* hy = plan.py[h];
        double hx0, hx1, hy0, hy1;
        Zone_Bounds(plan, h, &hx0, &hx1, &hy0, &hy1);
        for (double cx = hx0; cx <= hx1; cx += 0.1)
            for (double cy = hy0; cy <= hy1; cy += 0.1) {
                if (!Zone_Mark_Fits(plan.zones[h].n, hx, hy, cx, cy, z.ordinate, z.ordinate_alt, size)) continue;
                double box[4];
                Mark_Box(cx, cy, box);
                if (!Clear_Of(box, marks, placed, count)) continue;
                for (size_t e = 0; e < ends.size(); e += 3) {
                    const double length = std::hypot(ends[e] - cx, ends[e + 1] - cy);
                    if (length < 0.45 || length > reach || length + ends[e + 2] >= best) continue;
                    if (!Leader_Clear(plan, h, own, marks, placed, count, cx, cy, ends[e], ends[e + 1]) ||
                        !Leader_Direct(plan, h, own, cx, cy, ends[e], ends[e + 1]))
                        continue;
                    best = length + ends[e + 2], found = true;
                    *x = cx, *y = cy, *host = h;
                    *ex = ends[e], *ey = ends[e + 1];
                }
            }
    }
    return found;
}

// The mark m, not in its zone, in the nearest zone with room and a leader
// to its preferred point, else to another point of its zone; where it fits
// nowhere, in the nearest place clear of the other marks where its ring
// lies in a zone or the margin, its values centred there as the room
// allows, its leader through no other zone where there is such a place.
// Returns the cost of the place: the leader's length, and more by
// NO_ROOM where the mark fits nowhere.
constexpr double NO_ROOM = 100;

double Place_With_Leader(const Plan_Zones& plan, Hipped_Mark* marks, const bool* placed, int32_t count, int32_t m,
                       const Roof_Zone_Result* r)
{
    Hipped_Mark& k = marks[m];
    const int32_t i = k.zone;
    const Roof_Zone_Result& z = r[plan.zones[i].zone];
    // The leader ends inside the zone: at the preferred point, or at the
    // middle of the zone's corners where that lies on its edge.
    if (!Point_In_Zone_Polygon(plan.zones[i].n, plan.px[i], plan.py[i], k.x, k.y)) {
        double cx = 0, cy = 0;
        for (int32_t j = 0; j < plan.zones[i].n; ++j) cx += plan.px[i][j], cy += plan.py[i][j];
        k.x = cx / plan.zones[i].n;
        k.y = cy / plan.zones[i].n;
    }
    Clear_Leader_End(plan, i, marks, placed, count, &k.x, &k.y);
    double best = 1e30, cost = 0;
    double bx = k.x, by = k.y;
    // A longer leader only where no short one fits; the values in the
    // plan's size where a place holds them.
    for (const double reach : {MAX_LEADER, 4 * MAX_LEADER}) {
        for (const int size : {3, 0}) {
            for (int32_t h = 0; h < plan.count + plan.margins; ++h) {
                if (h == i) continue;
                double x = k.x, y = k.y;
                if (!Nearest_Free(plan, h, i, z, marks, placed, count, 0.1, true, &x, &y, size)) continue;
                const double d = (x - k.x) * (x - k.x) + (y - k.y) * (y - k.y);
                if (d < best && d < reach * reach) best = d, bx = x, by = y, k.host = h;
            }
            if (best < 1e30) break;
            double ex = k.x, ey = k.y;
            if (Free_With_Any_End(plan, i, z, marks, placed, count, reach, size, &bx, &by, &ex, &ey, &k.host)) {
                best = 0;
                cost = std::hypot(ex - k.x, ey - k.y);   // the end's way from the preferred one
                k.x = ex, k.y = ey;
                break;
            }
        }
        if (best < 1e30) break;
    }
    if (best >= 1e30) cost = NO_ROOM;
    for (const bool any_leader : {false, true}) {
        if (best < 1e30) break;
        for (int32_t h = 0; h < plan.count + plan.margins; ++h) {
            double x0, x1, y0, y1;
            Zone_Bounds(plan, h, &x0, &x1, &y0, &y1);
            for (double cx = x0; cx <= x1; cx += 0.05)
                for (double cy = y0; cy <= y1; cy += 0.05) {
                    const double d = (cx - k.x) * (cx - k.x) + (cy - k.y) * (cy - k.y);
                    if (d >= best || !Point_In_Zone_Polygon(plan.zones[h].n, plan.px[h], plan.py[h], cx, cy)) continue;
                    double box[4];
                    Mark_Box(cx, cy, box);
                    if (!Clear_Of(box, marks, placed, count)) continue;
                    if (!any_leader && Leader_Crosses_Zones(plan, h, i, cx, cy, k.x, k.y)) continue;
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
        cost += std::hypot(k.x - k.ax, k.y - k.ay);
    }
    return cost;
}

// The marks in their zones where they fit, then the rest in the nearest
// zone with room, each with a leader to its zone; a mark that fits nowhere
// keeps its preferred point.  The marks with leaders are placed in turn,
// and again with each of them first: the order whose places cost the least
// is kept.  Returns that cost (NO_ROOM or more where a mark fits nowhere).
double Place_Hipped_Marks(Hipped_Mark* marks, int32_t count, const Hipped_Plan_Zone* zones, int32_t zone_count,
                          int32_t margins, const double (*px)[6], const double (*py)[6], const Roof_Zone_Result* r)
{
    const Plan_Zones plan{zones, px, py, zone_count, margins};
    bool placed[HIPPED_PLAN_ZONE_MAX + 1] = {};
    // In its zone with its values in the plan's size where that fits, then
    // where they fit smaller.
    for (const int size : {3, 0})
        for (int32_t m = 0; m < count; ++m) {
            Hipped_Mark& k = marks[m];
            const int32_t i = k.zone;
            if (!placed[m] &&
                Nearest_Free(plan, i, i, r[zones[i].zone], marks, placed, count, 0.05, false, &k.x, &k.y, size))
                placed[m] = true;
        }
    int32_t rest[HIPPED_PLAN_ZONE_MAX + 1], rest_count = 0;
    for (int32_t m = 0; m < count; ++m)
        if (!placed[m]) rest[rest_count++] = m;
    if (rest_count == 0) return 0;
    Hipped_Mark start[HIPPED_PLAN_ZONE_MAX + 1], best[HIPPED_PLAN_ZONE_MAX + 1];
    std::copy(marks, marks + count, start);
    double least = 1e30;
    for (int32_t first = -1; first < rest_count; ++first) {
        std::copy(start, start + count, marks);
        bool now[HIPPED_PLAN_ZONE_MAX + 1];
        std::copy(placed, placed + count, now);
        int32_t order[HIPPED_PLAN_ZONE_MAX + 1], n = 0;
        if (first >= 0) order[n++] = rest[first];
        for (int32_t j = 0; j < rest_count; ++j)
            if (j != first) order[n++] = rest[j];
        double cost = 0;
        for (int32_t j = 0; j < n; ++j) {
            const int32_t m = order[j];
            cost += Place_With_Leader(plan, marks, now, count, m, r);
            now[m] = true;
        }
        if (cost < least - 1e-9) {
            least = cost;
            std::copy(marks, marks + count, best);
        }
    }
    std::copy(best, best + count, marks);
    return least;
}

void Print_Hipped_Plan(FILE* fp, int32_t front)
{
    Hipped_Plan g;
    if (!Compute_Hipped_Plan(front, 12.0, &g)) {
        Print_Plan_Skipped(fp);
        return;
    }
    const Roof_Zone_Result* r = front ? HIPPED_ZONES_FRONT : HIPPED_ZONES_RIGHT;
    // x runs along the ridge from the front, across it from the right.
    const double x0 = front ? 3.8 : 4.2, y0 = 1.2;
    const double sx = front ? g.s_along : g.s, sy = front ? g.s : g.s_along;
    auto X = [&](double x) { return x0 + sx * x; };
    auto Y = [&](double y) { return y0 + sy * y; };
    const double lx = front ? g.Dd : g.B, ly = front ? g.B : g.Dd;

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
        Print_Graphic_Line(fp, "0.0 18.0 0.0 %f\n", sy * g.Dd + 1.7);   // with the values beside short dimensions
    const double ox[4] = {X(0), X(lx), X(lx), X(0)};
    const double oy[4] = {Y(0), Y(0), Y(ly), Y(ly)};
    Print_Outlined_Polygon(fp, 4, ox, oy, 0);

    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX + 2];   // and the margins beside the plan
    const int32_t count = Hipped_Plan_Zones(g, front, zones);
    double px[HIPPED_PLAN_ZONE_MAX + 2][6], py[HIPPED_PLAN_ZONE_MAX + 2][6];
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
    // a place for the marks of zones too small for them: beside the plan
    // and beyond its corners, short of the dimensions below and above (the
    // side plan's chain along the wind a unit below it).
    // Where a mark fits nowhere, a margin on the leeward side as well, its
    // dimensions moved out for it where the page leaves room.
    auto Margin = [&](int32_t at, double mx0, double mx1) {
        const double my0 = Y(0) - (front ? 0.9 : 0.6), my1 = Y(ly) + 0.8;
        zones[at] = Hipped_Plan_Zone{ROOF_ZONE_F, 4, {}, {}};
        const double qx[4] = {mx0, mx1, mx1, mx0}, qy[4] = {my0, my0, my1, my1};
        for (int j = 0; j < 4; ++j) px[at][j] = qx[j], py[at][j] = qy[j];
    };
    Margin(count, X(0) - 1.2, X(0) - 0.05);
    Hipped_Mark preferred[HIPPED_PLAN_ZONE_MAX + 1];
    std::copy(marks, marks + mark_count, preferred);
    double right_chain = front ? 1.0 : 1.1;
    if (Place_Hipped_Marks(marks, mark_count, zones, count, 1, px, py, r) >= NO_ROOM &&
        X(lx) + RIGHT_CHAIN_OUT + 0.6 <= PLAN_PAGE_WIDTH) {
        std::copy(preferred, preferred + mark_count, marks);
        Margin(count + 1, X(lx) + 0.05, X(lx) + RIGHT_CHAIN_OUT - 0.6);
        right_chain = RIGHT_CHAIN_OUT;
        Place_Hipped_Marks(marks, mark_count, zones, count, 2, px, py, r);
    }
    if (std::getenv("M50_DEBUG")) for (int32_t m = 0; m < mark_count; ++m) std::fprintf(stderr, "DBG front %d mark %s zone %d host %d at %.3f %.3f leader %d to %.3f %.3f\n", front, ZONE_NAMES[zones[marks[m].zone].zone], marks[m].zone, marks[m].host, marks[m].x, marks[m].y, marks[m].leader, marks[m].ax, marks[m].ay); // M50DBG
    Layout_Note_Plan();
    for (int32_t i = 0; i < count; ++i) {
        Print_Zone_Outline(fp, zones[i].n, px[i], py[i]);
        Layout_Note_Zone(px[i], py[i], zones[i].n);
    }
    // One size for the values of every mark: the smaller where one needs it.
    int size = 3;
    for (int32_t m = 0; m < mark_count; ++m) {
        const Hipped_Mark& k = marks[m];
        const Roof_Zone_Result& z = r[zones[k.zone].zone];
        size = std::min(size, Zone_Mark_Values_Size(zones[k.host].n, px[k.host], py[k.host], k.x, k.y, z.ordinate,
                                                    z.ordinate_alt));
    }
    for (int32_t m = 0; m < mark_count; ++m) {
        const Hipped_Mark& k = marks[m];
        const Roof_Zone_Result& z = r[zones[k.zone].zone];
        const double leader_end[2] = {k.ax, k.ay};
        Layout_Note_Ring(k.x, k.y, px[k.zone], py[k.zone], zones[k.zone].n, k.leader ? leader_end : nullptr);
        if (k.leader) {
            const double dx = k.ax - k.x, dy = k.ay - k.y, d = std::hypot(dx, dy);
            Print_Graphic_Line(fp, " 4 1\n");
            if (d > 0.3)
                Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", k.x + 0.25 * dx / d, k.y + 0.25 * dy / d, k.ax, k.ay);
        }
        Print_Zone_Mark(fp, zones[k.host].n, px[k.host], py[k.host], ZONE_NAMES[zones[k.zone].zone], k.x, k.y,
                        z.ordinate, z.ordinate_alt, size);
    }

    const double e = g.e, D = g.D;
    if (front) {
        // Far enough left to leave a margin for the marks of small zones.
        Print_Dimension_Line_Vertical(fp, 2.3, Y(0), Y(e / 4), e / 4);
        Print_Dimension_Line_Vertical(fp, 2.3, Y(e / 4), Y(B - e / 4), B - e / 2);
        Print_Dimension_Line_Vertical(fp, 2.3, Y(B - e / 4), Y(B), e / 4);
        Print_Dimension_Line_Vertical(fp, X(Dd) + right_chain, Y(0), Y(e / 10), e / 10);
        Print_Dimension_Line_Vertical(fp, X(Dd) + right_chain, Y(e / 10), Y(B - e / 10), B - e / 5);
        Print_Dimension_Line_Vertical(fp, X(Dd) + right_chain, Y(B - e / 10), Y(B), e / 10);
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
            Print_Dimension_Line_Vertical(fp, X(B) + right_chain, Y(0), Y(e / 10), e / 10);
            Print_Dimension_Line_Vertical(fp, X(B) + right_chain, Y(e / 10), Y(Dd - e / 10), D - e / 5);
            Print_Dimension_Line_Vertical(fp, X(B) + right_chain, Y(Dd - e / 10), Y(Dd), e / 10);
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
