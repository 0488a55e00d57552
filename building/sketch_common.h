// Shared pieces of the load-distribution sketches of the "Wind(1)" page
// (wind1_sketches.h): their screen colours, the pixel frame of a roof plan,
// zone rectangles with their hatch, the dimension chains and the wind arrows.
#pragma once

#include <cstdint>

#include "building/zone_colours.h"
#include "building/zone_results.h"

inline constexpr RGB_Colour SKETCH_HATCH_COLOUR = {130, 167, 204};
inline constexpr RGB_Colour SKETCH_DIMENSION_COLOUR = {120, 120, 120};
inline constexpr RGB_Colour SKETCH_WIND_COLOUR = {0, 187, 0};

// The sketch colours as palette colours, resolved on the first call.
struct Sketch_Screen_Colours {
    int32_t suction_dark, suction_light;
    int32_t pressure_dark, pressure_light;
    int32_t hatch, dimension, wind;
};
const Sketch_Screen_Colours& Get_Sketch_Screen_Colours();

// trunc(v) as a pixel position; values beyond the reach of any window (and
// NaN) are held at a far-off position instead of overflowing.
int32_t Sketch_Pixel(double v);
// A load ordinate (kN/m²) as integer hundredths, trunc(100·o).
int32_t Ordinate_Position(double ordinate);
// The view code behind a sketch's user pointer; null reads as 0.
int32_t Sketch_View_Code(const void* user);
// Width of the edge zones: 2·h_ref, at most the crosswind width, never below 0.
double Edge_Zone_Width(double h_ref, double crosswind);

// Colour on the suction ramp between the smallest ordinate (dark) and the
// largest (light).
int32_t Suction_Ramp_Colour(double smallest, double largest, double ordinate);

// The sign ramp of the side plans: suctions and pressures each on their own
// ramp; an ordinate of exactly 0 keeps the colour of the zone before it.
struct Sign_Ramp {
    double most_negative, least_negative;   // 0 when there is no suction
    double largest_positive, smallest_positive;
    int32_t previous;                       // colour of the zone drawn last
};
Sign_Ramp Make_Sign_Ramp(const double* ordinates, int32_t count);

// The ordinate a side plan colours a zone by: its ordinate, or where that is
// 0 and its alternative a pressure (the table's -0.0 beside +0.7 at 45°),
// that pressure, as the print fills it.
double Sketch_Ordinate(const Roof_Zone_Result& z);
int32_t Sign_Ramp_Colour(Sign_Ramp* ramp, double ordinate);

// The pixel frame of a roof plan: u metres along the wind lie at
// x = trunc(s·u + x0), v metres across it at y = trunc(s·v + y0).
// Where its rows across the wind are drawn higher than to scale (for their
// letters), v lies piecewise between the rows' bounds row_v (m) drawn at
// row_y (pixels below y0).
struct Roof_Plan_Frame {
    double scale;
    int32_t x0, y0;
    double length, width;   // L along, W across the wind (m)
    double e;               // edge-zone width (m)
    int32_t rows = 0;       // 0: v at scale
    int32_t cross_chain_gap = 35;   // the cross-wind chain this far left of the plan (pixels)
    double scale_along = 0;         // pixels per metre along the wind where it differs from scale (0: scale)
    double row_v[6] = {}, row_y[6] = {};
    // Rows drawn shorter than to scale (Fit_Drawn_Row), each with a break
    // band across the plan at row_band (pixels down the view).
    int32_t row_broken[4] = {};
    int32_t row_band[4] = {};
    // Columns along the wind drawn other than at one scale (0: u at
    // scale_along): their bounds col_u (m) at col_x (pixels right of x0);
    // a column drawn shorter than to scale has a break band down the plan
    // at col_band (pixels across the view).
    int32_t cols = 0;
    double col_u[5] = {}, col_x[5] = {};
    int32_t col_broken[4] = {};
    int32_t col_band[4] = {};
};
Roof_Plan_Frame Make_Roof_Plan_Frame(int32_t x1, int32_t y1, double scale, double length, double width, double h_ref);
int32_t Plan_X(const Roof_Plan_Frame& f, double u);
// The exact x of u along the wind (pixels), before it is rounded.
double Plan_U(const Roof_Plan_Frame& f, double u);
// The scale along the wind of a side plan whose strips between the edge
// strips (the strips[0 .. count - 1], m) are drawn narrower than a zone's
// badge needs at the frame's scale: each at least that wide where a
// quarter more than the scale gives it (the plan reads a little wider
// than to scale), else the scale.
double Side_Plan_Scale_Along(double scale, const double* strips, int32_t count);
// The scale along the wind of a side plan of the strips[0 .. count - 1]
// (m, side by side along the wind, those of no width left out) at
// scale_along: a strip with strips on both sides has no way out of the
// plan but across other zones, its badge in it or beside in a neighbour,
// its leader through no third zone.  Where none of the three is as wide
// as a zone's badge, the scale at which the widest of them is; the largest
// over the strips, at least scale_along.
double Side_Plan_Scale_Enclosed(double scale_along, const double* strips, int32_t count);
// The room along the wind of a side plan: the view's width less the
// plan's margins left and right (pixels).
double Side_Plan_Room();
// The strips u[0..count] (m, at most 4) of a side plan at scale across the
// wind: false where at scale_along the plan keeps within the room (pixels);
// else true, with x[0..count] the strips' bounds (pixels from the plan's
// edge) and broken[0..count - 1] as Fit_Drawn_Row draws them in the room,
// each strip with a width at least a badge wide, the widest cut under a
// break band where the others need that.
bool Side_Plan_Column_Pixels(double scale, double scale_along, const double* u, int32_t count, double room,
                             double* x, int32_t* broken);
// The frame along the wind so drawn in Side_Plan_Room: at scale_along, or
// in columns (recorded for the layout check).
void Set_Side_Plan_Along(Roof_Plan_Frame* f, const double* u, int32_t count, double scale_along);
int32_t Plan_Y(const Roof_Plan_Frame& f, double v);

// The rows across the wind of a plan cut into edge strips: v[0] = 0, e/4,
// (W/2 between the halves of a duo-pitch front plan), W - e/4, W; returns
// their count.
int32_t Plan_Edge_Rows(double width, double e, bool halves, double v[5]);
// The pixel heights of those rows at the scale: each at least as high as a
// zone's letter needs, the plan growing up to the sketch's 220 pixels;
// y[0] = 0 .. y[count].
inline constexpr double PLAN_ROW_LEAST = 21;
// The step by which a zone truly wider than one widened for its marks is
// drawn wider still on screen (pixels).
inline constexpr double SKETCH_WIDTH_STEP = 8;
// broken (may be null): the rows drawn with a break band.
inline constexpr double SKETCH_BAND_ROOM = 12;
void Plan_Row_Pixels(double scale, const double* v, int32_t count, double* y, int32_t* broken = nullptr);
// The rows across the ridge of the unsymmetrical duo-pitch front plan B
// wide with the ridge at a: the left half's F (e/4 from its eaves, at most
// to the ridge) and G, the right half's G and F; returns 4.
int32_t Asym_Front_Sketch_Rows(double B, double a, double e, double v[5]);
// A break band where a sketch is drawn shorter than to scale: a strip of
// the page's ground 2 SKETCH_BAND_HALF + 1 pixels wide across the drawing
// (from x_left to x_right at y, or from y_top to y_bottom at x), dashed
// along both edges, recorded for the layout check.
inline constexpr int32_t SKETCH_BAND_HALF = 2;
void Draw_Sketch_Break_Band(int32_t x_left, int32_t x_right, int32_t y);
void Draw_Sketch_Break_Band_Vertical(int32_t x, int32_t y_top, int32_t y_bottom);
// The frame's rows so drawn: those of its edge strips, or v[0..count];
// they are recorded for the layout check (with the plan's break bands, once
// drawn).
void Set_Plan_Rows(Roof_Plan_Frame* f, bool halves);
void Set_Plan_Rows_At(Roof_Plan_Frame* f, const double* v, int32_t count);
// The break bands across the frame's broken rows, the plan's width long,
// and down its broken columns, the plan's height long, and the boxes the
// zone badges keep clear of for them (at most 8); returns their count.
void Draw_Plan_Break_Bands(const Roof_Plan_Frame& f);
struct Sketch_Mark_Obstacle;
int32_t Plan_Band_Obstacles(const Roof_Plan_Frame& f, Sketch_Mark_Obstacle* out);
// The box the zone marks keep their letters clear of so that their whole
// badges (with an index 24 x 18 across a long box) keep off x1..x2,
// y1..y2 (a band, a caption drawn after them).
Sketch_Mark_Obstacle Sketch_Badge_Obstacle(double x1, double y1, double x2, double y2);
// The drawn height of a plan W wide with edge-zone width e, or of the rows
// v[0..count] (pixels).
double Plan_Drawn_Height(double scale, double width, double e, bool halves);
double Plan_Rows_Height(double scale, const double* v, int32_t count);

// Boundaries along the wind of the plans cut into up to three strips at e/10
// and e/2 (flat roof, mono-pitch and duo-pitch front): u[0] = 0 .. u[count].
struct Plan_Strips {
    double u[5];
    int32_t count;
};
Plan_Strips Edge_Strips(double length, double e, bool up_to_three);

// One zone rectangle from ua to ub along and va to vb across; false (and
// nothing drawn) when the zone has no area.
bool Draw_Plan_Zone(const Roof_Plan_Frame& f, double ua, double ub, double va, double vb, int32_t colour);
// The hatch overlay of an alternative pressure over that rectangle, shrunk by
// 2 pixels each side; nothing when the zone has no area.
void Draw_Plan_Hatch(const Roof_Plan_Frame& f, double ua, double ub, double va, double vb);
// Hatch rule of the side plans: an alternative pressure that differs from
// the main value by more than 0.01 kN/m².
bool Side_Hatch_Wanted(double ordinate, double ordinate_alt);

// The rows of the raised values of a chain below a plan: a raised value
// that would cover one raised before it (since Begin_Chain_Label_Rows) goes
// below the chain line instead, one row further down for each further one
// it would cover; the raise as Draw_Sketch_Label_Raised takes it.
struct Sketch_Label_Place;
void Begin_Chain_Label_Rows();
int32_t Chain_Label_Raise(const Sketch_Label_Place& place);

// Along-wind dimension chain below the plan.
void Draw_Along_Chain_Line(const Roof_Plan_Frame& f);
void Draw_Along_Chain_Tick(const Roof_Plan_Frame& f, double u);
void Draw_Along_Chain_Label(const Roof_Plan_Frame& f, double ua, double ub, int32_t alignment);
// Cross-wind dimension chain at x = x0 - 35 over the boundaries v[0..n-1].
void Draw_Cross_Chain(const Roof_Plan_Frame& f, const double* v, int32_t n);
// The second cross-wind chain right of the plan (duo-pitch front plan).
void Draw_Cross_Chain_Right(const Roof_Plan_Frame& f, const double* v, int32_t n);
// The column of wind arrows left of the plan, pointing at it.
void Draw_Wind_Arrows(const Roof_Plan_Frame& f);
// A dimension value "%.2f" through Draw_Sketch_Label.
void Draw_Dimension_Value(int32_t x, int32_t y, double metres, int32_t width, int32_t alignment);
// A caption in font 4098 and black; rotated (256) when rotation is nonzero.
void Draw_Sketch_Caption(int32_t x, int32_t y, const char* text, int32_t rotation);
// The same on a box of the page's ground that hides the lines under it.
void Draw_Sketch_Caption_On_Ground(int32_t x, int32_t y, const char* text, int32_t rotation);
// The ground box under such a caption: x1, y1, x2, y2.
void Sketch_Caption_Ground(int32_t x, int32_t y, const char* text, int32_t rotation, int32_t box[4]);
