// The pixel plan of the hipped roof's sketches (hipped_sketch_plan.h).
#include "building/hipped_sketch_plan.h"

#include <algorithm>
#include <cmath>

#include "building/roof_section_grid.h"

namespace {

// A strip along the ridge drawn thinner than this holds no mark, not even
// beside it with a leader that crosses no other zone (pixels).
constexpr double HOPELESS_STRIP = 8.0;
// The least the strips (e/10) and the hip ends are drawn at one scale, and
// the widest the plan is drawn across the ridge for them (pixels).
constexpr double LEAST_STRIP = 16.0;
constexpr double LEAST_HIP_END = 32.0;
// Hip ends drawn less deep than SHORT_END hold no mark in their triangles;
// then they are drawn LEAST_END_DEPTH deep (pixels).
constexpr double SHORT_END = 20.0;
constexpr double LEAST_END_DEPTH = 24.0;
constexpr double WIDEST_ACROSS = 200.0;
// The longest the shortened plan is drawn along the ridge (pixels): the
// room right of the margins from the front, a tall sketch from the right.
constexpr double LONGEST_FRONT = 340.0;
constexpr double LONGEST_SIDE = 300.0;

}  // namespace

bool Hipped_Sketch_Plan_Of(int32_t front, double scale, Hipped_Sketch_Plan* plan)
{
    Hipped_Plan& g = plan->g;
    if (!Compute_Hipped_Plan(front, 0.0, &g)) return false;
    plan->across = Hipped_Sketch_Scale_Across(scale, g.B);
    plan->along = Hipped_Sketch_Scale_Along(scale, g.D);
    plan->shortened = false;
    plan->band = 0;
    const double strip = std::min(g.c, g.e / 10);
    // The depth of the hip ends along the ridge: from the front the hips'
    // run, from the right that of the end faces' zones as well.
    const double end = front ? g.c : std::min(g.c, g.u);
    const bool thin = plan->along * strip < HOPELESS_STRIP, short_ends = plan->along * end < SHORT_END;
    if (!(strip > 0) || !(end > 0) || (!thin && !short_ends)) return true;
    const double needed =
        std::max({LEAST_STRIP / (g.e / 10), LEAST_HIP_END / g.c, short_ends ? LEAST_END_DEPTH / end : 0.0});
    const double one_scale = std::max(plan->across, std::min(needed, WIDEST_ACROSS / g.B));
    if (one_scale <= plan->along) return true;
    // The length the plan may take along the ridge at its scale, in the
    // print plans' units (6/B a metre), which keep its ends whole.
    const double room = plan->along * g.D;
    Hipped_Plan shortened;
    if (!Compute_Hipped_Plan(front, room / one_scale * g.s, &shortened)) return true;
    g = shortened;
    plan->across = one_scale;
    plan->along = std::min(one_scale, std::max(room, front ? LONGEST_FRONT : LONGEST_SIDE) / g.Dd);
    plan->shortened = g.Dd < g.D;
    if (front) {
        const double m = std::max(g.e / 10 + g.c, g.e / 2);
        plan->band = m + 0.3 * (g.Dd - m - g.c);
    } else {
        plan->band = 0.4 * g.Dd;
    }
    return true;
}

int32_t Hipped_Sketch_Height(int32_t front, double scale, int32_t base_height)
{
    Hipped_Sketch_Plan p;
    if (!Hipped_Sketch_Plan_Of(front, scale, &p)) return base_height;
    const double grown = front ? (p.across - scale) * p.g.B : p.along * p.g.Dd - scale * p.g.D;
    return base_height + static_cast<int32_t>(grown);
}
