// Shared pieces of the load-distribution sketches (sketch_common.h).
#include "building/sketch_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "quibwin.h"
#include "building/print_drawn_widths.h"
#include "building/sketch_primitives.h"
#include "building/sketch_zone_marks.h"
#include "building/wind1_area.h"
#include "desktop/layout_check.h"
#include "sheetlib/text_utils.h"
#include "sheetlib/view_area.h"
#include "building/wind1_sketches.h"
#include "sheetlib/decimal_format.h"

namespace {

constexpr double FAR_PIXEL = 1.0e6;

int32_t Screen_Colour(const RGB_Colour& c) { return Nearest_RGB_Color_(c.red, c.green, c.blue); }

}  // namespace

const Sketch_Screen_Colours& Get_Sketch_Screen_Colours()
{
    static Sketch_Screen_Colours colours{};
    static bool resolved = false;
    if (!resolved) {
        colours.suction_dark = Screen_Colour(SUCTION_COLOUR_DARK);
        colours.suction_light = Screen_Colour(SUCTION_COLOUR_LIGHT);
        colours.pressure_dark = Screen_Colour(PRESSURE_COLOUR_DARK);
        colours.pressure_light = Screen_Colour(PRESSURE_COLOUR_LIGHT);
        colours.hatch = Screen_Colour(SKETCH_HATCH_COLOUR);
        colours.dimension = Screen_Colour(SKETCH_DIMENSION_COLOUR);
        colours.wind = Screen_Colour(SKETCH_WIND_COLOUR);
        resolved = true;
    }
    return colours;
}

int32_t Sketch_Pixel(double v)
{
    if (!(v > -FAR_PIXEL)) return static_cast<int32_t>(-FAR_PIXEL);
    if (v > FAR_PIXEL) return static_cast<int32_t>(FAR_PIXEL);
    return static_cast<int32_t>(v);
}

int32_t Ordinate_Position(double ordinate) { return Sketch_Pixel(100.0 * ordinate); }

int32_t Sketch_View_Code(const void* user) { return user ? *static_cast<const int*>(user) : 0; }

double Edge_Zone_Width(double h_ref, double crosswind)
{
    const double e = 2.0 * h_ref <= crosswind ? 2.0 * h_ref : crosswind;
    return e > 0.0 ? e : 0.0;
}

int32_t Suction_Ramp_Colour(double smallest, double largest, double ordinate)
{
    const Sketch_Screen_Colours& c = Get_Sketch_Screen_Colours();
    return Interpolate_Screen_Colour(Ordinate_Position(smallest), c.suction_dark, Ordinate_Position(largest),
                                     c.suction_light, Ordinate_Position(ordinate));
}

Sign_Ramp Make_Sign_Ramp(const double* ordinates, int32_t count)
{
    Sign_Ramp r{};
    bool any_negative = false, any_positive = false;
    for (int32_t i = 0; i < count; ++i) {
        const double o = ordinates[i];
        if (o < 0.0) {
            if (!any_negative || o < r.most_negative) r.most_negative = o;
            if (!any_negative || o > r.least_negative) r.least_negative = o;
            any_negative = true;
        } else if (o > 0.0) {
            if (!any_positive || o > r.largest_positive) r.largest_positive = o;
            if (!any_positive || o < r.smallest_positive) r.smallest_positive = o;
            any_positive = true;
        }
    }
    // A first zone without load takes the weakest suction shade.
    r.previous = Get_Sketch_Screen_Colours().suction_light;
    return r;
}

double Sketch_Ordinate(const Roof_Zone_Result& z)
{
    return z.ordinate == 0.0 && z.ordinate_alt > 0.0 ? z.ordinate_alt : z.ordinate;
}

int32_t Sign_Ramp_Colour(Sign_Ramp* ramp, double ordinate)
{
    const Sketch_Screen_Colours& c = Get_Sketch_Screen_Colours();
    if (ordinate < 0.0)
        ramp->previous = Interpolate_Screen_Colour(Ordinate_Position(ramp->most_negative), c.suction_dark,
                                                   Ordinate_Position(ramp->least_negative), c.suction_light,
                                                   Ordinate_Position(ordinate));
    else if (ordinate > 0.0)
        ramp->previous = Interpolate_Screen_Colour(Ordinate_Position(ramp->largest_positive), c.pressure_dark,
                                                   Ordinate_Position(ramp->smallest_positive), c.pressure_light,
                                                   Ordinate_Position(ordinate));
    return ramp->previous;
}

Roof_Plan_Frame Make_Roof_Plan_Frame(int32_t x1, int32_t y1, double scale, double length, double width, double h_ref)
{
    Roof_Plan_Frame f{};
    f.scale = scale;
    f.x0 = x1 + SKETCH_MARGINS[3];
    f.y0 = y1 + SKETCH_MARGINS[4];
    f.length = length;
    f.width = width;
    f.e = Edge_Zone_Width(h_ref, width);
    return f;
}

double Plan_U(const Roof_Plan_Frame& f, double u)
{
    if (f.cols > 0) return f.x0 + Drawn_Position(f.col_u, f.col_x, f.cols, u);
    return (f.scale_along > 0 ? f.scale_along : f.scale) * u + f.x0;
}
int32_t Plan_X(const Roof_Plan_Frame& f, double u) { return Sketch_Pixel(Plan_U(f, u)); }

// A side plan's strip that holds a zone's badge: its disc and a pixel to
// each side of it (pixels).
static constexpr double SIDE_PLAN_BADGE_ROOM = 15.0;

double Side_Plan_Scale_Along(double scale, const double* strips, int32_t count)
{
    constexpr double MOST = 1.3;
    double narrowest = 0;
    for (int32_t i = 0; i < count; ++i)
        if (strips[i] > 0 && (narrowest == 0 || strips[i] < narrowest)) narrowest = strips[i];
    if (!(narrowest > 0) || scale * narrowest >= SIDE_PLAN_BADGE_ROOM) return scale;
    return std::min(SIDE_PLAN_BADGE_ROOM / narrowest, MOST * scale);
}
double Side_Plan_Scale_Enclosed(double scale_along, const double* strips, int32_t count)
{
    double t[8];
    int32_t n = 0;
    for (int32_t i = 0; i < count && n < 8; ++i)
        if (strips[i] > 0) t[n++] = strips[i];
    double scale = scale_along;
    for (int32_t i = 1; i + 1 < n; ++i) {
        const double widest = std::max({t[i - 1], t[i], t[i + 1]});
        if (scale_along * widest < SIDE_PLAN_BADGE_ROOM) scale = std::max(scale, SIDE_PLAN_BADGE_ROOM / widest);
    }
    return scale;
}
double Side_Plan_Room() { return _NPIXEL_X - 26 - SKETCH_MARGINS[3] - SKETCH_MARGINS[2]; }

bool Side_Plan_Column_Pixels(double scale, double scale_along, const double* u, int32_t count, double room,
                             double* x, int32_t* broken)
{
    if (count <= 0 || count > 4 || !(u[count] > u[0]) || scale_along * (u[count] - u[0]) <= room + 1e-9) return false;
    double t[4], least[4], width[4];
    for (int32_t k = 0; k < count; ++k) {
        t[k] = u[k + 1] - u[k];
        least[k] = SIDE_PLAN_BADGE_ROOM;
    }
    Fit_Drawn_Row(t, least, count, scale, std::max(room, scale * (u[count] - u[0])), SKETCH_WIDTH_STEP,
                  SKETCH_BAND_ROOM, width, broken);
    x[0] = 0;
    for (int32_t k = 0; k < count; ++k) x[k + 1] = x[k] + width[k];
    return true;
}

void Set_Side_Plan_Along(Roof_Plan_Frame* f, const double* u, int32_t count, double scale_along)
{
    double x[5];
    int32_t broken[4];
    f->scale_along = scale_along;
    if (!Side_Plan_Column_Pixels(f->scale, scale_along, u, count, Side_Plan_Room(), x, broken)) return;
    f->cols = count;
    for (int32_t k = 0; k <= count; ++k) f->col_u[k] = u[k], f->col_x[k] = x[k];
    // A broken column's band a little right of its middle, clear of the
    // badge there, where the column has room for that.
    for (int32_t k = 0; k < count; ++k) {
        f->col_broken[k] = broken[k];
        const int32_t xa = Plan_X(*f, u[k]), xb = Plan_X(*f, u[k + 1]), mid = (xa + xb) / 2;
        f->col_band[k] = mid + 14 <= xb - 6 ? mid + 14 : mid - 14 >= xa + 6 ? mid - 14 : mid;
    }
    double edges[5], widths[4];
    for (int32_t k = 0; k < count; ++k) widths[k] = u[k + 1] - u[k];
    for (int32_t k = 0; k <= count; ++k) edges[k] = Plan_X(*f, u[k]);
    Layout_Add_Plan_Zones(edges, widths, count, 0, Plan_Y(*f, 0), Plan_Y(*f, f->width));
}

int32_t Plan_Y(const Roof_Plan_Frame& f, double v)
{
    if (f.rows <= 0) return Sketch_Pixel(f.scale * v + f.y0);
    return Sketch_Pixel(f.y0 + Drawn_Position(f.row_v, f.row_y, f.rows, v));
}

int32_t Plan_Edge_Rows(double width, double e, bool halves, double v[5])
{
    int32_t n = 0;
    v[n++] = 0.0;
    v[n++] = e / 4.0;
    if (halves) v[n++] = width / 2.0;
    v[n++] = width - e / 4.0;
    v[n++] = width;
    return n - 1;
}

void Plan_Row_Pixels(double scale, const double* v, int32_t count, double* y, int32_t* broken)
{
    double t[4] = {}, least[4] = {}, height[4] = {};
    int32_t cut[4] = {};
    for (int32_t k = 0; k < count && k < 4; ++k) {
        t[k] = v[k + 1] - v[k];
        least[k] = PLAN_ROW_LEAST;
    }
    const double room = 220.0 - SKETCH_MARGINS[4] - SKETCH_MARGINS[5];
    Fit_Drawn_Row(t, least, count, scale, std::max(scale * (v[count] - v[0]), room), SKETCH_WIDTH_STEP,
                  SKETCH_BAND_ROOM, height, cut);
    y[0] = 0;
    for (int32_t k = 0; k < count; ++k) {
        y[k + 1] = y[k] + height[k];
        if (broken) broken[k] = cut[k];
    }
}

int32_t Asym_Front_Sketch_Rows(double B, double a, double e, double v[5])
{
    v[0] = 0;
    v[1] = std::min(0.25 * e, a);
    v[2] = a;
    v[3] = std::max(B - 0.25 * e, a);
    v[4] = B;
    return 4;
}

void Set_Plan_Rows_At(Roof_Plan_Frame* f, const double* v, int32_t count)
{
    if (count <= 0 || count > 4 || !(v[count] > v[0])) return;
    double y[5], widths[4], edges[5];
    Plan_Row_Pixels(f->scale, v, count, y, f->row_broken);
    f->rows = count;
    for (int32_t k = 0; k <= count; ++k) f->row_v[k] = v[k], f->row_y[k] = y[k];
    // A broken row's band a little below its middle, clear of the badge
    // there, where the row has room for that.
    for (int32_t k = 0; k < count; ++k) {
        const int32_t ya = Sketch_Pixel(f->y0 + y[k]), yb = Sketch_Pixel(f->y0 + y[k + 1]), mid = (ya + yb) / 2;
        f->row_band[k] = mid + 14 <= yb - 6 ? mid + 14 : mid - 14 >= ya + 6 ? mid - 14 : mid;
    }
    // The rows for the layout check, with their widths to scale.
    for (int32_t k = 0; k < count; ++k) widths[k] = v[k + 1] - v[k];
    for (int32_t k = 0; k <= count; ++k) edges[k] = Plan_Y(*f, v[k]);
    Layout_Add_Plan_Zones(edges, widths, count, 1, f->x0, Plan_X(*f, f->length));
}

namespace {

// The dashes of a band's edge from a to b: long and short in turn.
void Band_Dashes(int32_t a, int32_t b, int32_t fixed, bool along_x)
{
    pxFgc_(_BLACK_CI);
    bool is_long = true;
    for (int32_t u = a; u <= b;) {
        const int32_t end = std::min(b, u + (is_long ? 9 : 1));
        if (along_x) pxLine_(u, fixed, end, fixed);
        else pxLine_(fixed, u, fixed, end);
        u = end + 4;
        is_long = !is_long;
    }
}

}  // namespace

// The band keeps within the drawing's edges: the marks and labels beside
// a plan stand close to them.
void Draw_Sketch_Break_Band(int32_t x_left, int32_t x_right, int32_t y)
{
    const int32_t h = SKETCH_BAND_HALF;
    pxFgc_(Get_View_Area_Background(WIND1_AREA));
    pxRect_(x_left, y - h, x_right, y + h);
    Band_Dashes(x_left, x_right, y - h - 1, true);
    Band_Dashes(x_left, x_right, y + h + 1, true);
    if (Layout_Page_Open()) Layout_Add_Break_Band({double(x_left), double(y - h - 1), double(x_right + 1), double(y + h + 2)});
}

void Draw_Sketch_Break_Band_Vertical(int32_t x, int32_t y_top, int32_t y_bottom)
{
    const int32_t h = SKETCH_BAND_HALF;
    pxFgc_(Get_View_Area_Background(WIND1_AREA));
    pxRect_(x - h, y_top, x + h, y_bottom);
    Band_Dashes(y_top, y_bottom, x - h - 1, false);
    Band_Dashes(y_top, y_bottom, x + h + 1, false);
    if (Layout_Page_Open()) Layout_Add_Break_Band({double(x - h - 1), double(y_top), double(x + h + 2), double(y_bottom + 1)});
}

void Draw_Plan_Break_Bands(const Roof_Plan_Frame& f)
{
    for (int32_t k = 0; k < f.rows && k < 4; ++k)
        if (f.row_broken[k]) Draw_Sketch_Break_Band(f.x0, Plan_X(f, f.length), f.row_band[k]);
    for (int32_t k = 0; k < f.cols && k < 4; ++k)
        if (f.col_broken[k]) Draw_Sketch_Break_Band_Vertical(f.col_band[k], Plan_Y(f, 0), Plan_Y(f, f.width));
}

Sketch_Mark_Obstacle Sketch_Badge_Obstacle(double x1, double y1, double x2, double y2)
{
    // The marks test a square 6 pixels round a letter's middle; a badge
    // reaches 7.5 each way, with an index 12 across and 9 down.  Along a
    // long box (a band's length) the plain badge's reach: the marks beside
    // a band's end, in the plan's margins, have no index.
    const bool wide = x2 - x1 >= y2 - y1;
    return {x1 - (wide ? 2.0 : 6.5), y1 - (wide ? 3.5 : 2.0), x2 + (wide ? 2.0 : 6.5), y2 + (wide ? 3.5 : 2.0)};
}

int32_t Plan_Band_Obstacles(const Roof_Plan_Frame& f, Sketch_Mark_Obstacle* out)
{
    int32_t n = 0;
    for (int32_t k = 0; k < f.rows && k < 4; ++k)
        if (f.row_broken[k])
            out[n++] = Sketch_Badge_Obstacle(f.x0, f.row_band[k] - SKETCH_BAND_HALF - 1.0, Plan_X(f, f.length) + 1.0,
                                            f.row_band[k] + SKETCH_BAND_HALF + 2.0);
    for (int32_t k = 0; k < f.cols && k < 4; ++k)
        if (f.col_broken[k])
            out[n++] = Sketch_Badge_Obstacle(f.col_band[k] - SKETCH_BAND_HALF - 1.0, Plan_Y(f, 0),
                                            f.col_band[k] + SKETCH_BAND_HALF + 2.0, Plan_Y(f, f.width) + 1.0);
    return n;
}

void Set_Plan_Rows(Roof_Plan_Frame* f, bool halves)
{
    if (!(f->e > 0) || !(f->width > 0)) return;
    double v[5];
    Set_Plan_Rows_At(f, v, Plan_Edge_Rows(f->width, f->e, halves, v));
}

double Plan_Rows_Height(double scale, const double* v, int32_t count)
{
    if (count <= 0 || count > 4 || !(v[count] > v[0])) return count > 0 ? scale * (v[count] - v[0]) : 0.0;
    double y[5];
    Plan_Row_Pixels(scale, v, count, y);
    return y[count];
}

double Plan_Drawn_Height(double scale, double width, double e, bool halves)
{
    if (!(e > 0) || !(width > 0)) return scale * width;
    double v[5];
    const int32_t n = Plan_Edge_Rows(width, e, halves, v);
    return Plan_Rows_Height(scale, v, n);
}

Plan_Strips Edge_Strips(double length, double e, bool up_to_three)
{
    Plan_Strips s{};
    s.u[0] = 0.0;
    if (e / 10.0 >= length) {
        s.u[1] = length;
        s.count = 1;
    } else if (!up_to_three) {
        s.u[1] = e / 10.0;
        s.u[2] = length;
        s.count = 2;
    } else {
        s.u[1] = e / 10.0;
        if (e / 2.0 >= length) {
            s.u[2] = length;
            s.count = 2;
        } else {
            s.u[2] = e / 2.0;
            s.u[3] = length;
            s.count = 3;
        }
    }
    return s;
}

bool Draw_Plan_Zone(const Roof_Plan_Frame& f, double ua, double ub, double va, double vb, int32_t colour)
{
    if (!(ub > ua) || !(vb > va)) return false;
    const int32_t xa = Plan_X(f, ua), xb = Plan_X(f, ub), ya = Plan_Y(f, va), yb = Plan_Y(f, vb);
    const int32_t xs[4] = {xa, xb, xb, xa}, ys[4] = {yb, yb, ya, ya};
    Draw_Sketch_Polygon(xs, ys, 4, colour);
    return true;
}

void Draw_Plan_Hatch(const Roof_Plan_Frame& f, double ua, double ub, double va, double vb)
{
    if (!(ub > ua) || !(vb > va)) return;
    const int32_t xa = Plan_X(f, ua) + 2, xb = Plan_X(f, ub) - 2, ya = Plan_Y(f, va) + 2, yb = Plan_Y(f, vb) - 2;
    if (xb < xa || yb < ya) return;   // too small to hold an overlay
    const int xs[4] = {xa, xb, xb, xa}, ys[4] = {yb, yb, ya, ya};
    pxFgc_(Get_Sketch_Screen_Colours().hatch);
    pxSUFA_(SKETCH_HATCH_PATTERN);
    pxFill_(4, xs, ys);
    pxSFA_(0);
}

bool Side_Hatch_Wanted(double ordinate, double ordinate_alt)
{
    return ordinate_alt > 0.0 && std::fabs(ordinate_alt - ordinate) > 0.01;
}

// The raised labels of the chain drawn last: a raised label that would
// cover one of them goes below the chain line instead, one row further down
// for each further one it would cover (raise as Draw_Sketch_Label_Raised
// takes it: 0 above the line, negative below).
namespace {
struct Raised_Label {
    int32_t left, right, raise;
};
std::vector<Raised_Label> CHAIN_RAISED_LABELS;
constexpr int32_t LABEL_ROWS[] = {0, -18, -27, -36};
}  // namespace

void Begin_Chain_Label_Rows() { CHAIN_RAISED_LABELS.clear(); }

int32_t Chain_Label_Raise(const Sketch_Label_Place& place)
{
    if (!place.raised) return 0;
    int32_t raise = 0;
    for (int32_t row : LABEL_ROWS) {
        raise = row;
        bool covers = false;
        for (const Raised_Label& r : CHAIN_RAISED_LABELS)
            covers = covers || (r.raise == row && place.left <= r.right + 1 && r.left <= place.right + 1);
        if (!covers) break;
    }
    CHAIN_RAISED_LABELS.push_back({place.left, place.right, raise});
    return raise;
}

void Draw_Along_Chain_Line(const Roof_Plan_Frame& f)
{
    Begin_Chain_Label_Rows();
    const int32_t yb = Plan_Y(f, f.width);
    pxFgc_(Get_Sketch_Screen_Colours().dimension);
    pxLine_(f.x0 - 5, yb + 25, Plan_X(f, f.length) + 5, yb + 25);
}

void Draw_Along_Chain_Tick(const Roof_Plan_Frame& f, double u)
{
    const int32_t yb = Plan_Y(f, f.width), x = Plan_X(f, u);
    pxFgc_(Get_Sketch_Screen_Colours().dimension);
    pxLine_(x, yb + 10, x, yb + 30);
    Draw_Sketch_Dot(x, yb + 25);
}

void Draw_Along_Chain_Label(const Roof_Plan_Frame& f, double ua, double ub, int32_t alignment)
{
    const int32_t xa = Plan_X(f, ua), xb = Plan_X(f, ub), x = (xa + xb) / 2;
    char text[32];
    Decimal_Snprintf(text, sizeof text, "%.2f", ub - ua);
    const int32_t raise = Chain_Label_Raise(Place_Sketch_Label(x, text, std::max(1, xb - xa), alignment));
    Draw_Sketch_Label_Raised(x, Plan_Y(f, f.width) + 25, text, std::max(1, xb - xa), alignment, raise);
}

void Draw_Cross_Chain(const Roof_Plan_Frame& f, const double* v, int32_t n)
{
    const int32_t x = f.x0 - f.cross_chain_gap;
    const int32_t dimension = Get_Sketch_Screen_Colours().dimension;
    pxFgc_(dimension);
    pxLine_(x, Plan_Y(f, 0.0) - 5, x, Plan_Y(f, f.width) + 5);
    for (int32_t i = 0; i < n; ++i) {
        pxFgc_(dimension);
        pxLine_(x - 5, Plan_Y(f, v[i]), x + 15, Plan_Y(f, v[i]));
        Draw_Sketch_Dot(x, Plan_Y(f, v[i]));
    }
    for (int32_t i = 0; i + 1 < n; ++i)   // a segment of no length (two borders that meet) has no value
        if (v[i + 1] - v[i] >= 0.005)
            Draw_Dimension_Value(x, (Plan_Y(f, v[i]) + Plan_Y(f, v[i + 1])) / 2, v[i + 1] - v[i], 0, 0);
}

void Draw_Cross_Chain_Right(const Roof_Plan_Frame& f, const double* v, int32_t n)
{
    const int32_t x = Sketch_Pixel(Plan_U(f, f.length) + 30);
    const int32_t dimension = Get_Sketch_Screen_Colours().dimension;
    pxFgc_(dimension);
    pxLine_(x, Plan_Y(f, 0.0) - 5, x, Plan_Y(f, f.width) + 5);
    for (int32_t i = 0; i < n; ++i) {
        pxFgc_(dimension);
        pxLine_(x + 5, Plan_Y(f, v[i]), x - 15, Plan_Y(f, v[i]));
        Draw_Sketch_Dot(x, Plan_Y(f, v[i]));
    }
    for (int32_t i = 0; i + 1 < n; ++i)   // a segment of no length (two borders that meet) has no value
        if (v[i + 1] - v[i] >= 0.005)
            Draw_Dimension_Value(x, (Plan_Y(f, v[i]) + Plan_Y(f, v[i + 1])) / 2, v[i + 1] - v[i], 0, 0);
}

void Draw_Wind_Arrows(const Roof_Plan_Frame& f)
{
    const int32_t x = f.x0 - 65, y_end = Plan_Y(f, f.width);
    pxFgc_(Get_Sketch_Screen_Colours().wind);
    for (int32_t y = f.y0; y <= y_end; y += 9) {
        pxMask_(x, y - 2, x + 5, y + 2, SKETCH_ARROW_HEAD_MASK, 1);
        pxLine_(x - 15, y, x, y);
    }
}

void Draw_Dimension_Value(int32_t x, int32_t y, double metres, int32_t width, int32_t alignment)
{
    char text[32];
    Decimal_Snprintf(text, sizeof text, "%.2f", metres);
    Draw_Sketch_Label(x, y, text, width, alignment);
}

void Draw_Sketch_Caption(int32_t x, int32_t y, const char* text, int32_t rotation)
{
    Pop_RFont_(4098);
    pxFgc_(_BLACK_CI);
    const int n = static_cast<int>(std::strlen(text));
    if (rotation)
        pxRTxt_(x, y, text, n, rotation);
    else
        pxText_(x, y, text, n);
    Push_RFont_();
}

void Sketch_Caption_Ground(int32_t x, int32_t y, const char* text, int32_t rotation, int32_t box[4])
{
    Pop_RFont_(4098);
    const int32_t w = Text_Pixel_Width(text);
    Push_RFont_();
    const int32_t upright[4] = {x - 10, y - w - 2, x + 3, y + 2};   // running upward from (x, y), the letters left of x
    const int32_t along[4] = {x - 2, y - 10, x + w + 2, y + 3};
    for (int k = 0; k < 4; ++k) box[k] = rotation ? upright[k] : along[k];
}

void Draw_Sketch_Caption_On_Ground(int32_t x, int32_t y, const char* text, int32_t rotation)
{
    int32_t b[4];
    Sketch_Caption_Ground(x, y, text, rotation, b);
    pxFgc_(Get_View_Area_Background(WIND1_AREA));
    pxRect_(b[0], b[1], b[2], b[3]);
    Draw_Sketch_Caption(x, y, text, rotation);
}
