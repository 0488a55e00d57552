// The page's own geometry of the closed building: edge-zone width, wall
// layout, roof plan with overhangs, and the size of the sketch areas.
#include <algorithm>
#include <cmath>

#include "building/print_drawn_widths.h"
#include "building/sketch_common.h"
#include "sheetlib/decimal_format.h"
#include "sheetlib/text_utils.h"
#include "building/wind1_page.h"

double Wind1_Edge_Distance(double crosswind, double h) { return std::min(crosswind, 2.0 * h); }

Wall_Layout Wind1_Wall_Layout(double e, double along)
{
    if (e > 5.0 * along) return WALL_LAYOUT_A_ONLY;
    if (e < along) return WALL_LAYOUT_A_B_C;
    return WALL_LAYOUT_A_B;
}

double Roof_Plan_Width(const Project_Record* p) { return p->building_width + p->overhang_left + p->overhang_right; }

double Roof_Plan_Depth(const Project_Record* p) { return p->building_depth + p->overhang_front + p->overhang_back; }

namespace {

// trunc of a pixel height that may be huge or not a number.
int32_t Pixel_Height(double v)
{
    if (!(v > 0.0)) return 0;
    if (v > 1.0e6) return 1000000;
    return static_cast<int32_t>(v);
}

}  // namespace

int32_t Wall_Sketch_Strips(double h, double width, bool simplified, double z[4])
{
    z[0] = 0;
    if (h <= width || simplified) {
        z[1] = h;
        return 1;
    }
    if (h <= 2.0 * width) {
        z[1] = h - width;
        z[2] = h;
        return 2;
    }
    z[1] = width;
    z[2] = h - width;
    z[3] = h;
    return 3;
}

// The least width of a chain's segment that holds the value of its length
// on the line (pixels): the label's text and 4 pixels each side.
static double Chain_Value_Least_Width(double length)
{
    char text[32];
    Decimal_Snprintf(text, sizeof text, "%.2f", length);
    return Text_Width_In_Font(text, 0x1002) + 9.0;
}

double Wall_Sketch_View_Width(double scale, double length)
{
    return std::max({scale * length, WALL_SKETCH_LEAST_WIDTH, Chain_Value_Least_Width(length)});
}

int32_t Wall_Sketch_Zones(double L1, double L2, double h, double u[4])
{
    const double e = std::min(2.0 * h, L1);
    u[0] = 0;
    if (!(5.0 * L2 > e)) {
        u[1] = L2;
        return 1;
    }
    u[1] = e / 5.0;
    if (!(e < L2)) {
        u[2] = L2;
        return 2;
    }
    u[2] = e;
    u[3] = L2;
    return 3;
}

void Wall_Sketch_Zone_Pixels(double scale, const double* u, int32_t count, double* x, int32_t* broken, bool indexed)
{
    double t[3] = {}, least[3] = {}, width[3] = {}, sum = 0, narrowest = 1e9;
    int32_t cut[3] = {};
    for (int32_t k = 0; k < count && k < 3; ++k) {
        t[k] = u[k + 1] - u[k];
        least[k] = Chain_Value_Least_Width(t[k]);
        sum += least[k] + SKETCH_WIDTH_STEP;
        narrowest = std::min(narrowest, least[k]);
    }
    // A broken zone's band room: where the letters carry an index, what
    // makes every broken zone at least as wide as its badge beside the band
    // asks, and the wall's least room holds two of them.
    const double band_room =
        indexed ? std::max(SKETCH_BAND_ROOM, WALL_SKETCH_BROKEN_INDEXED - narrowest) : SKETCH_BAND_ROOM;
    const int32_t bands = indexed && count > 2 ? 2 : 1;
    // At scale with the narrow zones widened, the wall as long as that
    // takes, where that keeps the zones in proportion; else in the wall's
    // length at scale (or its zones' least with their bands' room).
    Fit_Drawn_Widths(t, least, count, scale, 1e9, width, SKETCH_WIDTH_STEP);
    if (Drawn_Ratio(t, width, count) > DRAWN_RATIO_KEPT) {
        const double room = std::max(scale * (u[count] - u[0]), sum + bands * band_room);
        Fit_Drawn_Row(t, least, count, scale, room, SKETCH_WIDTH_STEP, band_room, width, cut);
    }
    x[0] = 0;
    for (int32_t k = 0; k < count; ++k) {
        x[k + 1] = x[k] + width[k];
        if (broken) broken[k] = cut[k];
    }
}

// The drawn width of the parallel view: its zones as drawn, at least a view's least.
static double Parallel_View_Width(double scale, double L1, double L2, double h, bool indexed)
{
    double u[4], x[4];
    const int32_t n = Wall_Sketch_Zones(L1, L2, h, u);
    Wall_Sketch_Zone_Pixels(scale, u, n, x, nullptr, indexed);
    return std::max(x[n], WALL_SKETCH_LEAST_WIDTH);
}

void Wall_Sketch_Strip_Pixels(double scale, const double* z, int32_t count, double* y)
{
    const int32_t* m = SKETCH_MARGINS;
    double t[3] = {}, least[3] = {}, height[3] = {};
    for (int32_t k = 0; k < count; ++k) {
        t[k] = z[k + 1] - z[k];
        least[k] = WALL_SKETCH_LEAST_STRIP;
    }
    Fit_Drawn_Widths(t, least, count, scale, std::max(scale * z[count], 220.0 - m[4] - m[5]), height, SKETCH_WIDTH_STEP);
    y[0] = 0;
    for (int32_t k = 0; k < count; ++k) y[k + 1] = y[k] + height[k];
}

Sketch_Size Wall_Sketch_Size(int32_t screen_width, double h, double b, double d, double third_length, bool simplified,
                             bool parallel_simplified)
{
    const int32_t* m = SKETCH_MARGINS;
    const int32_t avail = screen_width - 26 - m[0] - m[1] - m[2];
    Sketch_Size size{};
    size.scale = avail / (b + d);
    if (size.scale * h + m[4] + m[5] > 220) size.scale = (220.0 - m[4] - m[5]) / h;
    // The windward (first) and parallel views in the row: a view or zone
    // widened for its marks takes its room from the scale of the rest.
    const double first = third_length, second = b + d - third_length;
    double z[4], y[4];
    const int32_t count = Wall_Sketch_Strips(h, third_length, simplified, z);
    const bool indexed = !parallel_simplified && count > 1;
    auto row = [&](double scale) {
        return Wall_Sketch_View_Width(scale, first) + Parallel_View_Width(scale, first, second, h, indexed);
    };
    if (row(size.scale) > avail) {
        double lo = 0, hi = size.scale;
        for (int step = 0; step < 50; ++step) {
            const double mid = (lo + hi) / 2;
            (row(mid) > avail ? hi : lo) = mid;
        }
        size.scale = lo;
    }
    Wall_Sketch_Strip_Pixels(size.scale, z, count, y);
    size.height = Pixel_Height(y[count] + m[4] + m[5]);
    size.one_row = Wall_Sketch_View_Width(size.scale, third_length) + m[0] <= avail - row(size.scale) ? 1 : 0;
    size.extra = size.one_row ? 0 : Pixel_Height(y[count] + m[5]);
    return size;
}

Sketch_Size Roof_Sketch_Size(int32_t screen_width, double along, double across, double e, bool halves)
{
    const int32_t* m = SKETCH_MARGINS;
    const int32_t avail = screen_width - 26 - m[3] - m[2];
    Sketch_Size size{};
    size.scale = avail / along;
    if (size.scale * across + m[4] + m[5] > 220) size.scale = (220.0 - m[4] - m[5]) / across;
    size.height = Pixel_Height(Plan_Drawn_Height(size.scale, across, e, halves) + m[4] + m[5]);
    size.one_row = 1;
    return size;
}

double Scale_With_Right_Room(double scale, double along, int32_t room)
{
    const double most = (WIND1_SKETCH_RIGHT - SKETCH_MARGINS[3] - room) / along;
    return most > 0 && most < scale ? most : scale;
}
