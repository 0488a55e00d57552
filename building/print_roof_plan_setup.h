// What the roof plans of the print list share: the drawing geometry, the
// block's beginning, the colour scale of the zone slots, a zone rectangle
// and the dimension lines across the wind.
#pragma once

#include <cstdint>
#include <cstdio>

#include "building/print_graphics.h"
#include "building/zone_results.h"

inline constexpr int32_t ROOF_PLAN_COLUMN_MAX = 6;

struct Roof_Plan_Geometry {
    double x0, y0;    // drawing origin, the plan's lower left corner
    double lx, ly;    // true roof lengths along and across the wind, overhangs included (m)
    double e;         // edge-zone parameter (m)
    double lx_d, ly_d;  // drawn lengths (m)
    double s;         // drawing units per metre
    int32_t cut_across;  // 1: drawn shortened across the wind (side plan)
    int32_t cut_along;   // 1: drawn shortened along the wind
    // The columns of zones along the wind: at col_u (m along the drawn
    // length) the drawing stands col_x units right of x0; none: u·s.
    int32_t columns;
    double col_u[ROOF_PLAN_COLUMN_MAX + 1], col_x[ROOF_PLAN_COLUMN_MAX + 1];
    // The longest the columns may be drawn when a zone is widened (units);
    // 0: no longer than to scale.
    double max_length;
    // 1: the columns' widths are written on a chain along them, each value
    // between its ticks where the line is too short for it.
    int32_t chained;
    // The rows of zones across the wind: at row_v (m across the drawn
    // width) the drawing stands row_y units above y0; none: v·s.
    int32_t rows;
    double row_v[ROOF_PLAN_COLUMN_MAX + 1], row_y[ROOF_PLAN_COLUMN_MAX + 1];
    // The rows and columns as laid out (their bounds in m, whether drawn
    // at scale or not), which of them are drawn shorter than to scale with
    // a break band across them, and where that band lies (units): for the
    // bands and the layout check.
    int32_t row_count, column_count;
    double row_bounds[ROOF_PLAN_COLUMN_MAX + 1], column_bounds[ROOF_PLAN_COLUMN_MAX + 1];
    int32_t row_broken[ROOF_PLAN_COLUMN_MAX], column_broken[ROOF_PLAN_COLUMN_MAX];
    double row_band[ROOF_PLAN_COLUMN_MAX], column_band[ROOF_PLAN_COLUMN_MAX];
    // The bands the plan draws where it is shortened (units; [1]: across
    // the rows, at heights; [0]: across the columns): a broken zone that
    // holds one needs no other.  The band across the rows moves within a
    // broken row to where that row's band goes (cut_band_y: where it is
    // drawn, 0: where Roof_Plan_Cut_Band_Y puts it).
    int32_t cut_band_count[2];
    double cut_band[2][2];
    double cut_band_y;
    // 1 + the row that holds that band (0: none), drawn the band's room
    // higher than its mark needs.
    int32_t banded_row;
    // The geometry that lays out the rows where another one does (the
    // unsymmetrical plans'), whose bands this one's texts keep clear of.
    const Roof_Plan_Geometry* row_source;
};

// The drawn x of u metres along the wind, and y of v metres across it.
double Roof_Plan_X(const Roof_Plan_Geometry* g, double u);
double Roof_Plan_Y(const Roof_Plan_Geometry* g, double v);

// The rows of the plan across the wind from bounds[0..n] (m, ascending),
// zones[k] the zone of row k (the lowest first): each high enough for its
// mark with the values below the ring where the rows then fit in the
// plan's height at scale, else high enough for the values beside the ring
// (and the plan higher than to scale), every truly wider row drawn higher
// still, all within the factor of Fit_Drawn_Row of one scale; a row the
// plan's height has no room for at that scale is drawn with a break band.
void Set_Roof_Plan_Rows(Roof_Plan_Geometry* g, const double* bounds, const Roof_Zone_Result* const* zones, int32_t n);

// The least drawn height of a row whose zone has its values beside the
// ring (units): a ring with a margin, or two values beside it.
double Roof_Plan_Row_Least_Height(const Roof_Zone_Result& z);

// The columns of the plan from bounds[0..n] (m along the drawn length,
// ascending) with the least drawn width each must have (units), so that
// every zone holds its ring and values (and a chained column its width's
// value): a column narrower than that at
// scale is widened, and every column truly wider than it is drawn wider
// still, so that the columns keep the order of their true widths.  The
// plan grows up to g->max_length; beyond that the columns share one
// smaller scale, down to the least the factor of Fit_Drawn_Row allows; a
// column the room holds no longer at that scale is drawn with a break band.
void Set_Roof_Plan_Columns(Roof_Plan_Geometry* g, const double* bounds, const double* least, int32_t n);

// The least drawn width of the column of these zones (their rings and values).
double Roof_Plan_Least_Width(const Roof_Zone_Result* const* zones, int32_t count);

// The geometry of the live record's roof (side 0: wind from the front,
// 1: wind from the right or left).  Returns 0, and leaves the plan unwritten,
// when the roof has no extent to draw.
int32_t Compute_Roof_Plan_Geometry(int32_t side, Roof_Plan_Geometry* g);

// "#SHOWGRAFIC", its header and frame lines, and the roof outline.
void Print_Roof_Plan_Begin(FILE* fp, const Roof_Plan_Geometry* g);

// The colour scale of the zone slots (ordinate, ordinate_alt pairs).
Zone_Colour_Scale Roof_Plan_Colour_Scale(const Roof_Zone_Result* slots, int32_t count);

// A zone rectangle in metres from the origin: [u0, u1] along, [v0, v1] across.
struct Roof_Plan_Zone {
    double u0, u1, v0, v1;
    const Roof_Zone_Result* values;
    const char* name;
    const char* suffix;
};

// 1 when the zone's rectangle has an extent in both directions.
int32_t Is_Roof_Plan_Zone_Drawn(const Roof_Plan_Zone* zone);

// The fills (Print_Zone_Quad) and the boxes (Print_Zone_Box) of drawn zones.
void Print_Roof_Plan_Fills(FILE* fp, const Roof_Plan_Geometry* g, const Zone_Colour_Scale* scale,
                           const Roof_Plan_Zone* zones, int32_t count);
void Print_Roof_Plan_Boxes(FILE* fp, const Roof_Plan_Geometry* g, const Roof_Plan_Zone* zones,
                           int32_t count);

// The three dimension lines left of the plan: e/4, Ly - e/2, e/4.
void Print_Roof_Plan_Edge_Dimensions(FILE* fp, const Roof_Plan_Geometry* g);

// The height of the break band of a plan shortened across the wind: a
// little above its middle, in the strip between the edge zones.
double Roof_Plan_Cut_Band_Y(const Roof_Plan_Geometry* g);

// The foot of the upright ridge or valley label of the given length (units)
// beside the line at x_mid: at `preferred` left of it unless a zone mark
// (rings at cx, cy with their values below, reaching reach[i] right of the
// ring's centre, 0.5 where reach is null), the break band or a zone's
// border left of the line (at the heights borders[]) lies there, else the
// highest free place along the line on its left, else on its right.  *x:
// where the label's foot stands (Print_Roof_Plan_Ridge_Label).
double Roof_Plan_Ridge_Label_Y(const Roof_Plan_Geometry* g, const double* cx, const double* cy, const double* reach,
                               int32_t marks, const double* borders, int32_t border_count, double x_mid,
                               double preferred, double length, double* x);

// The upright ridge or valley label with its foot at (x, y), on a ground
// of its own: written after the zones' boxes, so that no zone line runs
// through it.
void Print_Roof_Plan_Ridge_Label(FILE* fp, double x, double y, const char* text);

// The foot (*x, *y) of the ridge or valley label of the given length
// (units) written along the line at y_ridge: at `preferred` unless a zone
// mark, a zone's edge (at edges[]) or the break band lies there, else the
// nearest free place to its left, else that lifted above the rings, else
// beside the plan's downwind end on the line's prolongation (*x past it).
void Roof_Plan_Ridge_Label_Place(const Roof_Plan_Geometry* g, const double* cx, const double* cy, int32_t marks,
                                 const double* edges, int32_t edge_count, double y_ridge, double preferred,
                                 double length, double* x, double* y);

// The zone marks of a plan along which its break bands run: each ring's
// centre (cx, cy) and how far its values reach right of it (reach, null:
// 0.52 each) and below it (below, null: 0.84 each).
struct Roof_Plan_Marks {
    const double *cx, *cy, *reach, *below;
    int32_t count;
};

// A mark's extents x0, x1, y0, y1 with its ring at (cx, cy) in a box whose
// bottom is y_low and right edge x_high: the ring 0.25 round (0.3 kept
// above it) with its values below it, or right of it where the box is too
// low.
void Roof_Plan_Mark_Extents(double cx, double cy, double y_low, double x_high, const Roof_Zone_Result& z,
                            double ext[4]);

// The marks of the drawn, named zones (at most 16) for the bands: their
// rings at the zones' middles, with the values below or, in a zone too low
// for that, beside them.  Returns the count; the arrays hold 16.
int32_t Roof_Plan_Zone_Marks(const Roof_Plan_Geometry* g, const Roof_Plan_Zone* zones, int32_t count, double* cx,
                             double* cy, double* reach, double* below);

// Where the break bands across the plan's broken rows and columns lie:
// each inside its zone clear of the marks, where it keeps a tenth of a unit
// from every ring and value; where no place is, near the end of the zone
// farther from the marks, which then move off it (Roof_Plan_Mark_Part).
void Place_Roof_Plan_Break_Bands(Roof_Plan_Geometry* g, const Roof_Plan_Marks& marks);

// The part of a zone's box x[0]..x[1], y[0]..y[1] its mark (ring with the
// values z) stands in: the box, or where one of the plan's bands (those of
// its rows, or of row_source, and of its columns, and those of its cuts)
// meets the mark at the box's middle, the larger part of the box beside the
// band.
void Roof_Plan_Mark_Part(const Roof_Plan_Geometry* g, const double x[2], const double y[2], const Roof_Zone_Result& z,
                         double part_x[2], double part_y[2]);

// Those bands, across the rows from x_from to x_to and across the columns
// from y_from to y_to; then the plan's rows and columns are recorded for
// the layout check, each with its widths to scale and its bands.
void Print_Roof_Plan_Break_Bands(FILE* fp, const Roof_Plan_Geometry* g, double x_from, double x_to, double y_from,
                                 double y_to);

// Whether a text from lo to hi along the axis (1: y, the bands across the
// rows; 0: x) keeps clear of the plan's break bands.
bool Clear_Of_Roof_Plan_Bands(const Roof_Plan_Geometry* g, int32_t axis, double lo, double hi);

// The wind-direction drawing.
void Print_Roof_Plan_Wind_Symbol(FILE* fp);
