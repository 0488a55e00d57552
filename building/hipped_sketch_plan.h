// The plan of the hipped roof's "Wind(1)" sketches in pixels: the scales
// across and along the ridge, and the length drawn along it.  A narrow or
// short roof is drawn wider across the ridge, or longer along it, than to
// scale, so that its zone marks have room.  Where the strips along the
// ridge (e/10, the hip ends) would be drawn too thin for any mark (a long,
// narrow roof), or the hip ends too short for the marks of their zones
// (steep hips), the plan is drawn at one scale both ways, large enough
// for them, and shortened along the ridge with a break band, as the print
// plans are; the dimensions keep the true lengths.
#pragma once

#include <cstdint>

#include "building/hipped_plan_geometry.h"

struct Hipped_Sketch_Plan {
    Hipped_Plan g;          // g.Dd: the length drawn along the ridge (m)
    double across, along;   // pixels per metre across and along the ridge
    bool shortened;         // g.Dd < g.D: drawn with a break band
    double band;            // where the band crosses the ridge (m along it, drawn)
};

// From the front (front 1) or the right (0), for the sketch's scale; false
// when the roof has no plan.
bool Hipped_Sketch_Plan_Of(int32_t front, double scale, Hipped_Sketch_Plan* plan);

// The height of the sketch's draw area: the section's height for the plan's
// scale (base_height) grown by what the plan is drawn larger.
int32_t Hipped_Sketch_Height(int32_t front, double scale, int32_t base_height);
