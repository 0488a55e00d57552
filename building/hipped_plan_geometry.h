// The plan of the hipped roof seen from above, in metres, shared by the
// print plans and the sketches of the "Wind(1)" page: the plan quantities
// and the polygons of the pressure zones for wind from the right (x across
// the ridge from the windward eaves, y along it) and from the front (x along
// the ridge from the windward hip end, y across it).
#pragma once

#include <cstdint>

#include "building/plan_axis_cuts.h"

struct Hipped_Plan {
    double B, D;       // plan width across and length along the ridge (m)
    double Dd;         // the length drawn along the ridge (D, or less when shortened)
    double e;          // min(D, 2h) from the right, min(B, 2h) from the front
    double t, c, k;    // ridge height, hip run along the ridge, (B/2)/c
    // From the right, each strip as far as its face reaches (DIN EN 1991-1-4
    // Figure 7.9, θ = 0°): F and G e/10 from the windward eaves up to the
    // ridge, L e/10 along the hip end's eaves up to the leeward corner, K
    // e/20 beyond the ridge up to the leeward eaves; J's e/10 runs along the
    // ridge and needs no bound.
    double e10_face;   // min(e/10, B/2)
    double e10_eaves;  // min(e/10, B)
    double x_k;        // B/2 + min(e/20, B/2): where K ends
    double u;          // the leeward hip at x_k: c - c·e/(10B) while e/20 < B/2, then less, 0 at the eaves
    double s;          // print units per metre across the ridge (6/B)
    double s_along;    // print units per metre along the ridge: s, less where the hip ends alone exceed the room,
                       // more where the roof is shorter than HIPPED_SHORT_LENGTH units at s
};

// The print plans' least drawn length along the ridge (units), up to twice
// the scale across it.
inline constexpr double HIPPED_SHORT_LENGTH = 5.0;

// The quantities of the live record's roof for wind from the front (front
// 1) or from the right (0); max_length_units > 0 shortens the drawn length
// to that many units of 6/B per metre (the print plans), keeping both hip
// ends and the edge strips at the ends whole, with room for the break band
// between them, and drawing the plan shorter along the ridge (s_along)
// where they alone are longer; 0 draws it whole.
// Pitches are limited locally: α1 to 5..89.5°, α2 to at most 89.5°.  False
// when the plan cannot be drawn: α2 not above 0, B, D or h not positive, or
// any value not finite.
bool Compute_Hipped_Plan(int32_t front, double max_length_units, Hipped_Plan* g);

// The print's line for such a roof (with its leading blank).
extern const char* const HIPPED_NO_PLAN_NOTE;

// One zone polygon of the plan in metres.
struct Hipped_Plan_Zone {
    int32_t zone;      // ROOF_ZONE_F..ROOF_ZONE_N
    int32_t n;         // 3..6 points
    double x[6], y[6];
};

inline constexpr int HIPPED_PLAN_ZONE_MAX = 14;

// The zones in their drawing order (from the right: F, F, G, H, L, L, M, M,
// K, J, J, I; from the front: F, F, G, H, L, L, M, M, N, N, J, J, I), each
// the part of its roof face that its strips bound, so that they tile the
// roof within its outline; a zone the plan leaves no room for (H on a
// narrow roof, M, J and I where K reaches the leeward eaves, N where e/2
// reaches beyond D) is left out.  Returns the count.  From the right, an L
// thinner along the ridge than least_l (metres, 0: as it is) all the way
// beside its hip is drawn that thick, M a little smaller for it (a sketch
// draws a hip end far shallower than it is long thus with L a band along
// the hip).
int32_t Hipped_Plan_Zones(const Hipped_Plan& g, int32_t front, Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX],
                          double least_l = 0);

// The axis (x, 0, or y, 1) of the plan's zones, `length` metres, drawn at
// `scale` in `room` (Plan_Axis_With_Cuts): where it is longer, cut between
// what it must show, each window round it at least twice least_cut long:
// each zone's corners and the middle of its corners where that leaves such
// windows, else the middles alone, else the plan's ends and middle; where
// none do, the whole axis at the scale that fits.
Plan_Axis Hipped_Plan_Cut_Axis(const Hipped_Plan_Zone* zones, int32_t count, int32_t axis, double length,
                               double scale, double room, double band, double least_cut);

// The chain along the wind of the plan from the right (metres across the
// ridge): 0, the windward strip's end e10_face, the ridge B/2, the end of L
// along the hip end's eaves e10_eaves (where it differs from e10_face), the
// end of K x_k and the leeward eaves B, in order, each once.  Returns the
// count (3 to 6).
int32_t Hipped_Side_Chain_Marks(const Hipped_Plan& g, double marks[6]);
