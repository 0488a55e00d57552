// The roof outline over a wall elevation (wall_roof_outline.h).
#include "building/wall_roof_outline.h"

#include <cmath>

#include "building/print_drawn_widths.h"
#include "building/roof_codes.h"
#include "building/sketch_common.h"
#include "building/wind1_area.h"
#include "building/wind1_sketches.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"

namespace {

constexpr double DEGREE = 0.017453292519;

int32_t View_X(const Wall_View_Frame& v, double u) { return Wall_View_Pixel_X(v, u); }
int32_t View_Y(const Wall_View_Frame& v, double z) { return Wall_View_Pixel_Y(v, z); }

// A triangle filled in the page background, with a black line from
// (lx1, ly1) to (lx2, ly2) along its sloping side.
void Draw_Cut_Out(const int32_t (&xs)[3], const int32_t (&ys)[3], int32_t lx1, int32_t ly1, int32_t lx2, int32_t ly2)
{
    const int fx[3] = {xs[0], xs[1], xs[2]}, fy[3] = {ys[0], ys[1], ys[2]};
    pxFgc_(Get_View_Area_Background(WIND1_AREA));
    pxFill_(3, fx, fy);
    // The fill leaves the pixels on its right and lower edges: clear the
    // wall's outline there too.
    for (int i = 0; i < 3; ++i) pxLine_(fx[i], fy[i], fx[(i + 1) % 3], fy[(i + 1) % 3]);
    pxFgc_(_BLACK_CI);
    pxLine_(lx1, ly1, lx2, ly2);
}

// The roof seen beyond the wall top: a band from the top of the view down to
// the eaves, faded in the page background, with the eaves line below.
void Draw_Roof_Face(const Wall_View_Frame& v, double rise)
{
    const int32_t xa = View_X(v, 0.0), xb = View_X(v, v.width), ya = v.yv, yb = View_Y(v, rise);
    const int xs[4] = {xa, xb, xb, xa}, ys[4] = {yb, yb, ya, ya};
    pxFgc_(Get_View_Area_Background(WIND1_AREA));
    pxSUFA_(SKETCH_FADE_PATTERN);
    pxFill_(4, xs, ys);
    pxSFA_(0);
    pxFgc_(_BLACK_CI);
    pxLine_(xa, yb, xb, yb);
}

// The two gable cut-outs of a duo-pitch roof with the ridge at u_ridge.
void Draw_Gable_Cut_Outs(const Wall_View_Frame& v, double u_ridge, double rise_left, double rise_right)
{
    const int32_t x0 = View_X(v, 0.0), xr = View_X(v, u_ridge), xb = View_X(v, v.width), y0 = v.yv;
    const int32_t yl = View_Y(v, rise_left), yr = View_Y(v, rise_right);
    Draw_Cut_Out({x0, xr, x0}, {y0, y0, yl}, xr, y0, x0, yl);
    Draw_Cut_Out({xr, xb, xb}, {y0, y0, yr}, xb, yr, xr, y0);
}

}  // namespace

int32_t Wall_View_Pixel_X(const Wall_View_Frame& v, double u)
{
    if (v.zones <= 0) return Sketch_Pixel((v.x_scale > 0 ? v.x_scale : v.scale) * u + v.xv);
    return Sketch_Pixel(v.xv + Drawn_Position(v.zone_u, v.zone_x, v.zones, u));
}

int32_t Wall_View_Pixel_Y(const Wall_View_Frame& v, double z)
{
    if (v.strips <= 0) return Sketch_Pixel(v.scale * z + v.yv);
    return Sketch_Pixel(v.yv + Drawn_Position(v.strip_z, v.strip_y, v.strips, z));
}

void Draw_Wall_Roof_Outline(const Wall_View_Frame& v, const Project_Record& r)
{
    const double h = r.building_height, b = r.building_width, d = r.building_depth;
    const double tan1 = std::tan(r.roof_pitch * DEGREE), tan2 = std::tan(r.roof_pitch2 * DEGREE);
    // A roof cannot rise above the building: the rises stay within the wall
    // height, so that nothing is cut away below the wall's foot.
    auto Rise = [h](double r) { return r < 0.0 ? 0.0 : r > h ? h : r; };
    const bool gable = v.kind == WALL_VIEW_GABLE_FRONT || v.kind == WALL_VIEW_GABLE_BACK;
    const bool back = v.kind == WALL_VIEW_GABLE_BACK, right = v.kind == WALL_VIEW_EAVES_RIGHT;
    const bool symmetric = r.duo_pitch_symmetric != 0;
    const double a = r.ridge_offset;
    const int32_t x0 = View_X(v, 0.0), xb = View_X(v, v.width), y0 = v.yv;

    switch (r.roof_form) {
    case ROOF_MONO_PITCH: {
        const double rise = Rise(b * tan1);
        if (gable) {
            const int32_t yr = View_Y(v, rise);
            if (back)
                Draw_Cut_Out({x0, xb, x0}, {y0, y0, yr}, xb, y0, x0, yr);
            else
                Draw_Cut_Out({x0, xb, xb}, {y0, y0, yr}, xb, yr, x0, y0);
        } else if (right) {
            Draw_Roof_Face(v, rise);   // the low eaves; the high left wall shows no roof
        }
        break;
    }
    case ROOF_DUO_PITCH: {
        const double rise_left = symmetric ? Rise(b / 2.0 * tan1) : Rise(a * tan1);
        const double rise_right = symmetric ? rise_left : Rise((b - a) * tan2);
        if (gable) {
            if (symmetric)
                Draw_Gable_Cut_Outs(v, b / 2.0, rise_left, rise_left);
            else if (back)
                Draw_Gable_Cut_Outs(v, b - a, rise_right, rise_left);
            else
                Draw_Gable_Cut_Outs(v, a, rise_left, rise_right);
        } else {
            Draw_Roof_Face(v, right ? rise_right : rise_left);
        }
        break;
    }
    case ROOF_TROUGH:
        if (gable) {
            const int32_t xm = View_X(v, b / 2.0), ym = View_Y(v, Rise(b / 2.0 * tan1));
            Draw_Cut_Out({x0, xb, xm}, {y0, y0, ym}, xb, y0, xm, ym);
            pxLine_(xm, ym, x0, y0);
        }
        break;
    case ROOF_HIPPED: {
        const double rise = Rise(b / 2.0 * tan1);
        Draw_Roof_Face(v, rise);
        if (gable) {
            Draw_Gable_Cut_Outs(v, b / 2.0, rise, rise);
        } else {
            // The hip run, at most half the wall (a flat hip end reaches the middle).
            double run = tan2 > 0.0 ? rise / tan2 : d / 2.0;
            if (!(run <= d / 2.0)) run = d / 2.0;
            const int32_t xt = View_X(v, run), xe = View_X(v, d - run), yr = View_Y(v, rise);
            pxFgc_(_BLACK_CI);
            pxLine_(x0, y0, xb, y0);
            Draw_Cut_Out({x0, xt, x0}, {y0, y0, yr}, xt, y0, x0, yr);
            Draw_Cut_Out({xe, xb, xb}, {y0, y0, yr}, xb, yr, xe, y0);
        }
        break;
    }
    default:
        break;   // flat roof: the walls end at the roof
    }
}

int32_t Wall_Under_Roof_Outline(const Wall_View_Frame& v, const Project_Record& r, double x[6], double y[6])
{
    const double h = r.building_height, b = r.building_width, d = r.building_depth;
    const double tan1 = std::tan(r.roof_pitch * DEGREE), tan2 = std::tan(r.roof_pitch2 * DEGREE);
    auto Rise = [h](double r) { return r < 0.0 ? 0.0 : r > h ? h : r; };
    const bool gable = v.kind == WALL_VIEW_GABLE_FRONT || v.kind == WALL_VIEW_GABLE_BACK;
    const bool back = v.kind == WALL_VIEW_GABLE_BACK;
    const double x0 = View_X(v, 0.0), xb = View_X(v, v.width), y0 = v.yv, foot = View_Y(v, h);
    int32_t n = 0;
    auto Add = [&](double px, double py) { x[n] = px, y[n] = py, ++n; };
    Add(x0, foot);
    if (gable && r.roof_form == ROOF_MONO_PITCH) {
        const double yr = View_Y(v, Rise(b * tan1));
        Add(x0, back ? yr : y0);
        Add(xb, back ? y0 : yr);
    } else if (gable && (r.roof_form == ROOF_DUO_PITCH || r.roof_form == ROOF_HIPPED)) {
        const bool symmetric = r.duo_pitch_symmetric != 0 || r.roof_form == ROOF_HIPPED;
        const double a = symmetric ? b / 2.0 : r.ridge_offset;
        const double rise_left = symmetric ? Rise(b / 2.0 * tan1) : Rise(a * tan1);
        const double rise_right = symmetric ? rise_left : Rise((b - a) * tan2);
        const double u_ridge = back && !symmetric ? b - a : a;
        Add(x0, View_Y(v, back && !symmetric ? rise_right : rise_left));
        Add(View_X(v, u_ridge), y0);
        Add(xb, View_Y(v, back && !symmetric ? rise_left : rise_right));
    } else if (gable && r.roof_form == ROOF_TROUGH) {
        Add(x0, y0);
        Add(View_X(v, b / 2.0), View_Y(v, Rise(b / 2.0 * tan1)));
        Add(xb, y0);
    } else if (!gable && r.roof_form == ROOF_HIPPED) {
        const double rise = Rise(b / 2.0 * tan1);
        double run = tan2 > 0.0 ? rise / tan2 : d / 2.0;
        if (!(run <= d / 2.0)) run = d / 2.0;
        const double yr = View_Y(v, rise);
        Add(x0, yr);
        Add(View_X(v, run), y0);
        Add(View_X(v, d - run), y0);
        Add(xb, yr);
    } else {
        Add(x0, y0);
        Add(xb, y0);
    }
    Add(xb, foot);
    return n;
}
