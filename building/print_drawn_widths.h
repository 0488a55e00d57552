// The drawn widths of a row of zones (or strips) laid side by side in a
// print graphic: at one scale, a zone too narrow for its marks widened, and
// every truly wider zone drawn wider still, so that the row keeps the order
// of the zones' true widths.
#pragma once

#include <cstdint>

// The widths (units) of the zones of t[i] metres (a zone of no width stays
// none) that must be drawn at least least[i] wide: each at the scale k, at
// least its least, and wider than the least of every truly narrower zone by
// their difference at scale k, up to a step that shows (`step`: 0.3 of a
// print graphic's units, some pixels on screen).  k is s where the row is
// then at most room long, else the one smaller scale that makes it so (0,
// every zone at its least, where even that is longer).  Returns k.
inline constexpr double PRINT_WIDTH_STEP = 0.3;

// Where v lies in the drawing when the bounds[0..n] (m, ascending) of a row
// of zones are drawn at drawn[0..n]: between two bounds in proportion.
double Drawn_Position(const double* bounds, const double* drawn, int32_t n, double v);
double Fit_Drawn_Widths(const double* t, const double* least, int32_t n, double s, double room, double* widths,
                        double step = PRINT_WIDTH_STEP);

// A row drawn in proportion: every zone not broken is drawn within
// DRAWN_RATIO of one scale k (a zone too narrow for its least widened, up to
// that factor beside the others, which are drawn wider with it), every truly
// wider zone wider still as above.  k is s where the row then fits in room,
// else the smaller scale that fits, down to the least the factor allows;
// where even that is too long, the truly widest zones are broken
// (broken[i] 1): drawn shorter than to scale, with a break band across
// them, at least their least and band_room more, a step wider than every
// truly narrower zone, and sharing the room left.  Where every zone would be
// broken, the row is drawn as Fit_Drawn_Widths draws it (none broken).
// A row the room holds as Fit_Drawn_Widths draws it is drawn so where its
// ratios stay within DRAWN_RATIO_KEPT (a little inside what the layout
// check allows).  Returns k.
inline constexpr double DRAWN_RATIO = 1.8;
inline constexpr double DRAWN_RATIO_KEPT = 1.95;
double Fit_Drawn_Row(const double* t, const double* least, int32_t n, double s, double room, double step,
                     double band_room, double* widths, int32_t* broken);

// The most drawn scale over the least of the zones with a width to scale
// (1 for fewer than two).
double Drawn_Ratio(const double* t, const double* widths, int32_t n);
