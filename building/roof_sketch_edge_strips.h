// The roof plan cut along the wind into edge strips at e/10 (and e/2): the
// common drawing of the flat-roof plan, both mono-pitch plans and the
// duo-pitch front plan.
#pragma once

#include <cstdint>

#include "building/sketch_common.h"
#include "building/zone_results.h"

// Zones of such a plan in the order they are described here.
enum : int32_t {
    STRIP_ZONE_F_UPPER = 0,   // first strip, corner 0 .. e/4
    STRIP_ZONE_F_LOWER = 1,   // first strip, corner W - e/4 .. W
    STRIP_ZONE_G = 2,         // first strip, middle
    STRIP_ZONE_H = 3,         // second strip
    STRIP_ZONE_I = 4,         // third strip
    STRIP_ZONE_COUNT = 5
};

struct Edge_Strip_Plan {
    int32_t colour[STRIP_ZONE_COUNT];
    bool hatch[STRIP_ZONE_COUNT];       // overlay of an alternative pressure
    bool up_to_three;                   // false: a second strip at most (mono-pitch side plan)
    bool halves;                        // cut across at W/2 as well (duo-pitch front plan)
    bool middle_before_lower;           // first strip drawn upper, middle, lower corner
    const char* upper_subscript;        // index of the letters of the corner zones, or null
    const char* lower_subscript;
    // Captions right of the plan that its letters set beside keep clear of:
    // the margin there starts right_caption_width pixels further right (an
    // upright caption), or leaves out its top and bottom caption_rows pixels
    // (captions along the top and the foot).
    int32_t right_caption_width;
    int32_t caption_rows;
    // A caption the caller draws over the plan afterwards, which the
    // letters keep clear of: its box x1, y1, x2, y2 (all 0: none).
    int32_t caption_box[4];
};

// Draws the zones, the along-wind chain, the letters, the cross-wind
// chain(s) and the wind arrows; the caller adds its caption.
void Draw_Edge_Strip_Plan(const Roof_Plan_Frame& f, const Edge_Strip_Plan& p);

// Colours every strip s by the ordinate of zone zone_of_strip[s] on the
// suction ramp from the smallest to the largest of these ordinates, and
// hatches the third strip where its zone has an alternative pressure.
void Colour_Suction_Strips(Edge_Strip_Plan* p, const Roof_Zone_Result* z,
                           const int32_t (&zone_of_strip)[STRIP_ZONE_COUNT]);
