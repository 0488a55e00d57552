// The "Wind(1)" sketches of the hipped roof: the plan of the print plans
// drawn whole in pixels, zones coloured by their ordinates (a zone without
// load only outlined), the pressure alternative of F, G and H hatched, zone
// markers, grey dimension chains and the wind arrows.
#include <algorithm>
#include <cmath>

#include "building/cpe_hipped_roof.h"
#include "building/hipped_plan_geometry.h"
#include "building/hipped_sketch_plan.h"
#include "building/roof_section_grid.h"
#include "building/sketch_common.h"
#include "building/print_zone_polygon.h"
#include "building/sketch_primitives.h"
#include "building/sketch_zone_marks.h"
#include "building/wind1_page.h"
#include "building/wind1_sketches.h"
#include "record/project_record.h"
#include "quibwin.h"
#include "sheetlib/decimal_format.h"

namespace {

const char* const ZONE_NAMES[HIPPED_ZONE_COUNT] = {"F", "G", "H", "I", "J", "K", "L", "M", "N"};

struct Pixel_Plan {
    double sx, sy;   // pixels per metre across and down
    int32_t x0, y0;
    int32_t X(double x) const { return x0 + Sketch_Pixel(sx * x); }
    int32_t Y(double y) const { return y0 + Sketch_Pixel(sy * y); }
};

void Outline(const int* xs, const int* ys, int n)
{
    pxFgc_(_BLACK_CI);
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        pxLine_(xs[i], ys[i], xs[j], ys[j]);
    }
}

}  // namespace

void Draw_Hipped_Sketch_Polygon(const int* xs, const int* ys, int n, int32_t colour)
{
    if (n < 3) return;
    if (colour != 0) {
        pxFgc_(colour);
        pxFill_(n, xs, ys);
    }
    Outline(xs, ys, n);
}

namespace {

// The chain right of the plan, moved out for a margin between them where a
// mark needs it (pixels from the plan).
constexpr int32_t RIGHT_CHAIN_OUT = 50;

// Two chain marks closer than the labels' hundredths: one border.
bool Is_Empty_Segment(double a, double b) { return b - a < 0.005; }

// marks: where the chain's marks are drawn (m along the drawn plan);
// values: the true length of each segment.
void Chain_Vertical(const Pixel_Plan& p, int32_t x, double top, double bottom, const double* marks, const double* values,
                    int n, int tick_left, int tick_right)
{
    const int32_t grey = Get_Sketch_Screen_Colours().dimension;
    pxFgc_(grey);
    pxLine_(x, p.Y(top) - 5, x, p.Y(bottom) + 5);
    for (int i = 0; i < n; ++i) {
        pxFgc_(grey);
        pxLine_(x - tick_left, p.Y(marks[i]), x + tick_right, p.Y(marks[i]));
        Draw_Sketch_Dot(x, p.Y(marks[i]));
    }
    // First segment, last segment, then the middle ones; a segment of no
    // length (two zone borders that meet) has no label.
    for (int k = 0; k + 1 < n; ++k) {
        const int i = k == 0 ? 0 : k == 1 ? n - 2 : k - 1;
        if (Is_Empty_Segment(marks[i], marks[i + 1])) continue;
        Draw_Dimension_Value(x, (p.Y(marks[i]) + p.Y(marks[i + 1])) / 2, values[i], 0, 0);
    }
}

// below: the chain below the plan, whose raised values may take rows below
// its line.
void Chain_Horizontal(const Pixel_Plan& p, int32_t y, double right, const double* marks, const double* values, int n,
                      int tick_up, int tick_down, const int* sides, bool below)
{
    Begin_Chain_Label_Rows();
    const int32_t grey = Get_Sketch_Screen_Colours().dimension;
    pxFgc_(grey);
    pxLine_(p.x0 - 5, y, p.X(right) + 5, y);
    for (int i = 0; i < n; ++i) {
        pxFgc_(grey);
        pxLine_(p.X(marks[i]), y - tick_up, p.X(marks[i]), y + tick_down);
        Draw_Sketch_Dot(p.X(marks[i]), y);
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (Is_Empty_Segment(marks[i], marks[i + 1])) continue;
        const int32_t xa = p.X(marks[i]), xb = p.X(marks[i + 1]);
        char text[32];
        Decimal_Snprintf(text, sizeof text, "%.2f", values[i]);
        const Sketch_Label_Place place = Place_Sketch_Label((xa + xb) / 2, text, std::max(1, xb - xa), sides[i]);
        Draw_Sketch_Label_Raised((xa + xb) / 2, y, text, std::max(1, xb - xa), sides[i], below ? Chain_Label_Raise(place) : 0);
    }
}

// The break band of a plan shortened along the ridge: a white band 5
// pixels wide across the plan at `at` metres along the drawn ridge, with
// long and short dashes along both its edges.
void Draw_Break_Band(const Pixel_Plan& p, int32_t front, double at, double width)
{
    const int32_t c = front ? p.X(at) : p.Y(at);
    const int32_t from = (front ? p.Y(0) : p.X(0)) - 3, to = (front ? p.Y(width) : p.X(width)) + 3;
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    const int xs[4] = {front ? c - 2 : from, front ? c + 2 : to, front ? c + 2 : to, front ? c - 2 : from};
    const int ys[4] = {front ? from : c - 2, front ? from : c - 2, front ? to : c + 2, front ? to : c + 2};
    pxFill_(4, xs, ys);
    pxFgc_(_BLACK_CI);
    for (const int32_t edge : {c - 2, c + 2}) {
        bool long_dash = true;
        for (int32_t a = from; a < to;) {
            const int32_t b = std::min(to, a + (long_dash ? 8 : 1));
            if (front) pxLine_(edge, a, edge, b);
            else pxLine_(a, edge, b, edge);
            a = b + 3;
            long_dash = !long_dash;
        }
    }
}

struct Marker {
    int32_t zone;
    double x, y;
    int32_t dx, dy;
};

int Draw_Hipped_Sketch(int32_t x1, int32_t y1, int32_t front)
{
    if (!Wind1_Sketch_Inputs_Kept()) return 0;
    SKETCH_SCALE = front ? ROOF_FRONT_SKETCH_SCALE : ROOF_SIDE_SKETCH_SCALE;
    // A narrow roof drawn wider across the ridge, a short one longer along
    // it, a long narrow one at one scale and shortened with a break band;
    // the chains keep the true metres.
    Hipped_Sketch_Plan plan;
    if (!Hipped_Sketch_Plan_Of(front, SKETCH_SCALE, &plan)) return 0;
    const Hipped_Plan& g = plan.g;
    const double across_scale = plan.across, along_scale = plan.along;
    const Pixel_Plan p{front ? along_scale : across_scale, front ? across_scale : along_scale, x1 + SKETCH_MARGINS[3],
                       y1 + (front ? 30 : 5)};
    const Roof_Zone_Result* r = front ? HIPPED_ZONES_FRONT : HIPPED_ZONES_RIGHT;

    double ordinates[HIPPED_ZONE_COUNT];
    for (int i = 0; i < HIPPED_ZONE_COUNT; ++i) ordinates[i] = Sketch_Ordinate(r[i]);
    const Sign_Ramp ramp = Make_Sign_Ramp(ordinates, HIPPED_ZONE_COUNT);
    const Sketch_Screen_Colours& colours = Get_Sketch_Screen_Colours();

    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
    const int32_t count = Hipped_Plan_Zones(g, front, zones);
    for (int32_t i = 0; i < count; ++i) {
        const Hipped_Plan_Zone& z = zones[i];
        int xs[6], ys[6];
        for (int j = 0; j < z.n; ++j) {
            xs[j] = p.X(z.x[j]);
            ys[j] = p.Y(z.y[j]);
        }
        const Roof_Zone_Result& v = r[z.zone];
        Sign_Ramp local = ramp;
        const double o = ordinates[z.zone];
        Draw_Hipped_Sketch_Polygon(xs, ys, z.n, o == 0.0 ? 0 : Sign_Ramp_Colour(&local, o));
        if (z.zone <= ROOF_ZONE_H && v.ordinate_alt > 0 && std::fabs(v.ordinate_alt - o) > 0.01) {
            pxFgc_(colours.hatch);
            pxSUFA_(SKETCH_HATCH_PATTERN);
            pxFill_(z.n, xs, ys);
            pxSFA_(0);
            Outline(xs, ys, z.n);
        }
    }

    // Drawn along the ridge to Dd (shortened: less than D); the chains
    // show the true lengths.
    const double B = g.B, D = g.Dd, e = g.e, c = g.c, k = g.k, u = g.u, true_D = g.D;
    if (plan.shortened) Draw_Break_Band(p, front, plan.band, B);
    // From the right each strip reaches as far as its face (the windward
    // one to the ridge, K to the leeward eaves); the markers follow the
    // zones.
    const double strip = g.e10_face, leeward = (g.x_k + B) / 2;
    bool has[HIPPED_ZONE_COUNT] = {};
    for (int32_t i = 0; i < count; ++i) has[zones[i].zone] = true;
    Marker marks[16];
    int n = 0;
    if (front) {
        marks[n++] = {ROOF_ZONE_F, e / 10, e / 8, -15, 0};
        marks[n++] = {ROOF_ZONE_F, e / 10, B - e / 8, -15, 0};
        marks[n++] = {ROOF_ZONE_G, e / 10, B / 2, -15, 0};
        marks[n++] = {ROOF_ZONE_H, (e / 10 + c) / 2, B / 2, 0, 0};
        marks[n++] = {ROOF_ZONE_L, 0.3 * B / k + e / 20, 0.3 * B, 0, 0};
        marks[n++] = {ROOF_ZONE_L, 0.3 * B / k + e / 20, 0.7 * B, 0, 0};
        marks[n++] = {ROOF_ZONE_M, 0.4 * e, 0.15 * B, 0, 0};
        marks[n++] = {ROOF_ZONE_M, 0.4 * e, 0.85 * B, 0, 0};
        marks[n++] = {ROOF_ZONE_N, e / 2 + (D - c - e / 2) / 2, B / 4, 10, 0};
        marks[n++] = {ROOF_ZONE_N, e / 2 + (D - c - e / 2) / 2, 3 * B / 4, 10, 0};
        marks[n++] = {ROOF_ZONE_J, D - (c - e / (20 * k)) / 2, B / 4, 0, 0};
        marks[n++] = {ROOF_ZONE_J, D - (c - e / (20 * k)) / 2, 3 * B / 4, 0, 0};
        marks[n++] = {ROOF_ZONE_I, D - 0.3 * c, B / 2, 0, 0};
    } else {
        marks[n++] = {ROOF_ZONE_F, strip, e / 8, -15, 0};
        marks[n++] = {ROOF_ZONE_F, strip, D - e / 8, -15, 0};
        marks[n++] = {ROOF_ZONE_G, strip, D / 2, -15, 0};
        marks[n++] = {ROOF_ZONE_H, (B / 2 + strip) / 2, D / 2, 0, 0};
        marks[n++] = {ROOF_ZONE_L, B / 4 + std::min(e / 20, B / 4), c / 2, 0, 0};
        marks[n++] = {ROOF_ZONE_L, B / 4 + std::min(e / 20, B / 4), D - c / 2, 0, 0};
        marks[n++] = {ROOF_ZONE_M, g.x_k, u / 2, 0, -2};
        marks[n++] = {ROOF_ZONE_M, g.x_k, D - u / 2, 0, 2};
        marks[n++] = {ROOF_ZONE_K, (B / 2 + g.x_k) / 2, D / 2, 0, 0};
        marks[n++] = {ROOF_ZONE_J, leeward, D - u / 2 - e / 20, 0, 0};
        marks[n++] = {ROOF_ZONE_J, leeward, u / 2 + e / 20, 0, 0};
        marks[n++] = {ROOF_ZONE_I, leeward, D / 2, 0, 0};
    }
    // Each mark names the zone polygon that holds its point (else the
    // nearest of its zone); it keeps its point where its badge is clear
    // there, else it moves within its zone, and a zone too narrow for it
    // has its mark beside in a neighbouring zone or the margin left of the
    // plan, with a leader.
    const double down = front ? B : D, across = front ? D : B;
    const double left[4] = {0, e / 4, down - e / 4, down};
    const double left_values[3] = {e / 4, (front ? B : true_D) - e / 2, e / 4};
    // Right of the plan J's e/10 along the ridge (from the right) or I's
    // e/10 beside the leeward eaves (from the front).
    const double right[4] = {0, e / 10, down - e / 10, down};
    const double right_values[3] = {e / 10, (front ? B : true_D) - e / 5, e / 10};
    const bool right_chain = front || g.x_k < B;   // from the right: J's, where K leaves room for J
    Sketch_Mark_Area areas[HIPPED_PLAN_ZONE_MAX + 2];
    for (int32_t i = 0; i < count; ++i) {
        areas[i].n = zones[i].n;
        for (int j = 0; j < zones[i].n; ++j) areas[i].x[j] = p.X(zones[i].x[j]), areas[i].y[j] = p.Y(zones[i].y[j]);
    }
    {   // the margin between the left chain's ticks and the plan
        const double xa = p.x0 - 19, xb = p.x0 - 1, ya = p.Y(0), yb = p.Y(down);
        areas[count] = {4, {xa, xb, xb, xa}, {ya, ya, yb, yb}};
    }
    Sketch_Mark placed[16];
    int32_t placed_count = 0;
    for (int i = 0; i < n; ++i) {
        if (!has[marks[i].zone]) continue;
        const double x = p.X(marks[i].x) + marks[i].dx, y = p.Y(marks[i].y) + marks[i].dy;
        int32_t area = -1;
        double nearest = 1e30;
        for (int32_t z = 0; z < count; ++z) {
            if (zones[z].zone != marks[i].zone) continue;
            double cx = 0, cy = 0;
            for (int j = 0; j < areas[z].n; ++j) cx += areas[z].x[j], cy += areas[z].y[j];
            const double d = Point_In_Zone_Polygon(areas[z].n, areas[z].x, areas[z].y, x, y)
                                 ? -1
                                 : std::hypot(cx / areas[z].n - x, cy / areas[z].n - y);
            if (d < nearest) nearest = d, area = z;
        }
        if (area >= 0) placed[placed_count++] = {ZONE_NAMES[marks[i].zone], area, x, y, 0, 0, false};
    }
    // The ticks and values of the chains beside the plan are drawn after the
    // marks: the letters keep clear of them, and of the break band.  Where
    // a mark finds no place, the chain right of the plan moves out for a
    // margin between it and the plan, and the marks are placed again.
    int32_t right_gap = 30;
    Sketch_Mark given[16];
    std::copy(placed, placed + placed_count, given);
    int32_t area_count = count + 1;
    for (int pass = 0; pass < 2; ++pass) {
        Sketch_Mark_Obstacle chains[15];
        int32_t chain_count = 0;
        for (int side = 0; side < (right_chain ? 2 : 1); ++side) {
            const double* v = side == 0 ? left : right;
            const double* values = side == 0 ? left_values : right_values;
            const int32_t x = side == 0 ? p.x0 - 30 : p.X(across) + right_gap;
            for (int i = 0; i < 4; ++i)
                chains[chain_count++] = {double(side == 0 ? x - 5 : x - 20), p.Y(v[i]) - 0.5,
                                         double(side == 0 ? x + 20 : x + 5), p.Y(v[i]) + 0.5};
            for (int i = 0; i < 3; ++i) {
                if (Is_Empty_Segment(v[i], v[i + 1])) continue;
                char text[32];
                Decimal_Snprintf(text, sizeof text, "%.2f", values[i]);
                const Sketch_Label_Place place = Place_Sketch_Label(x, text, 0, 0);
                const double y = (p.Y(v[i]) + p.Y(v[i + 1])) / 2;
                chains[chain_count++] = {double(place.left), y - 4, double(place.right), y + 4};
            }
        }
        if (plan.shortened) {
            const double b = front ? p.X(plan.band) : p.Y(plan.band);
            chains[chain_count++] = front ? Sketch_Mark_Obstacle{b - 3, double(p.Y(0)), b + 3, double(p.Y(B))}
                                          : Sketch_Mark_Obstacle{double(p.X(0)), b - 3, double(p.X(B)), b + 3};
        }
        std::copy(given, given + placed_count, placed);
        // (Where the chain and its values stay within the sketch.)
        if (Place_Sketch_Marks(placed, placed_count, areas, count, area_count, chains, chain_count) == 0 || pass == 1 ||
            p.X(across) + RIGHT_CHAIN_OUT + 15 > x1 + WIND1_SKETCH_RIGHT)
            break;
        // The margin right of the plan, short of the chain's ticks.
        right_gap = RIGHT_CHAIN_OUT;
        const double xa = p.X(across) + 1, xb = p.X(across) + right_gap - 21, ya = p.Y(0), yb = p.Y(down);
        areas[count + 1] = {4, {xa, xb, xb, xa}, {ya, ya, yb, yb}};
        area_count = count + 2;
    }
    Draw_Sketch_Marks(placed, placed_count, areas, count);

    Chain_Vertical(p, p.x0 - 30, 0, down, left, left_values, 4, 5, 20);
    if (right_chain) Chain_Vertical(p, p.X(across) + right_gap, 0, down, right, right_values, 4, 20, 5);
    if (front) {
        const double top[4] = {0, e / 10, std::min(e / 2, D), D};
        const double top_values[3] = {e / 10, std::min(e / 2, true_D) - e / 10, true_D - e / 2};
        const int top_sides[3] = {-1, 1, 1};   // a second value too long for its segment beside it to the right
        Chain_Horizontal(p, p.y0 - 25, D, top, top_values, e / 2 < D ? 4 : 3, 5, 15, top_sides, false);
        const double bottom[4] = {0, c, D - c, D};
        const double bottom_values[3] = {c, true_D - 2 * c, c};
        const int bottom_sides[3] = {-1, 0, 1};
        Chain_Horizontal(p, p.Y(B) + 25, D, bottom, bottom_values, 4, 15, 5, bottom_sides, true);
    } else {
        double bottom[6], bottom_values[5];
        const int32_t marks_along = Hipped_Side_Chain_Marks(g, bottom);
        for (int32_t i = 0; i + 1 < marks_along; ++i) bottom_values[i] = bottom[i + 1] - bottom[i];
        const int sides[5] = {-1, 0, 1, 0, 1};
        Chain_Horizontal(p, p.Y(D) + 25, B, bottom, bottom_values, marks_along, 15, 5, sides, true);
    }
    pxFgc_(colours.wind);
    for (int32_t y = p.y0; y <= p.Y(front ? g.B : g.Dd); y += 9) {
        pxMask_(p.x0 - 65, y - 2, p.x0 - 60, y + 2, SKETCH_ARROW_HEAD_MASK, 1);
        pxLine_(p.x0 - 80, y, p.x0 - 65, y);
    }
    return 0;
}

}  // namespace

int Draw_Hipped_Roof_Side_Sketch(int32_t x1, int32_t y1, int32_t, int32_t, void*)
{
    return Draw_Hipped_Sketch(x1, y1, 0);
}

int Draw_Hipped_Roof_Front_Sketch(int32_t x1, int32_t y1, int32_t, int32_t, void*)
{
    return Draw_Hipped_Sketch(x1, y1, 1);
}
