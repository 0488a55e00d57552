// The page's own geometry of the closed building: edge-zone width, wall
// layout, roof plan with overhangs, and the size of the sketch areas.
#include <algorithm>
#include <cmath>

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

Sketch_Size Wall_Sketch_Size(int32_t screen_width, double h, double b, double d, double third_length)
{
    const int32_t* m = SKETCH_MARGINS;
    const int32_t avail = screen_width - 26 - m[0] - m[1] - m[2];
    Sketch_Size size{};
    size.scale = avail / (b + d);
    size.height = Pixel_Height(size.scale * h + m[4] + m[5]);
    if (size.height > 220) {
        size.scale = (220.0 - m[4] - m[5]) / h;
        size.height = Pixel_Height(size.scale * h + m[4] + m[5]);
    }
    size.one_row = size.scale * third_length + m[0] <= avail - (b + d) * size.scale ? 1 : 0;
    size.extra = size.one_row ? 0 : Pixel_Height(size.scale * h + m[5]);
    return size;
}

Sketch_Size Roof_Sketch_Size(int32_t screen_width, double along, double across)
{
    const int32_t* m = SKETCH_MARGINS;
    const int32_t avail = screen_width - 26 - m[3] - m[2];
    Sketch_Size size{};
    size.scale = avail / along;
    size.height = Pixel_Height(size.scale * across + m[4] + m[5]);
    if (size.height > 220) {
        size.scale = (220.0 - m[4] - m[5]) / across;
        size.height = Pixel_Height(size.scale * across + m[4] + m[5]);
    }
    size.one_row = 1;
    return size;
}

double Scale_With_Right_Room(double scale, double along, int32_t room)
{
    const double most = (WIND1_SKETCH_RIGHT - SKETCH_MARGINS[3] - room) / along;
    return most > 0 && most < scale ? most : scale;
}
