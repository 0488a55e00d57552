// The outline of the roof drawn over a wall elevation of the "Wind(1)"
// page's wall sketches: the part of a gable above the roof line cut away in
// the page background, and the roof rising behind an eaves wall shown as a
// faded band.
#pragma once

#include <cstdint>

#include "record/project_record.h"

enum : int32_t {
    WALL_VIEW_GABLE_FRONT = 0,   // the front wall, width b, seen from the front
    WALL_VIEW_GABLE_BACK = 1,    // the back wall, width b, seen from behind
    WALL_VIEW_EAVES_RIGHT = 2,   // the right wall, width d
    WALL_VIEW_EAVES_LEFT = 3,    // the left wall, width d
};

// A wall elevation on screen: u metres from its left edge at
// trunc(s·u + xv), z metres below the top of the wall at trunc(s·z + yv);
// where the view is drawn wider or its strips higher than to scale (for
// their marks), x at trunc(x_scale·u + xv) and z piecewise between the
// strips' bounds strip_z (m) drawn at strip_y (pixels below yv).
struct Wall_View_Frame {
    double scale;
    int32_t xv, yv;
    double width;   // metres
    int32_t kind;   // WALL_VIEW_
    double x_scale = 0;            // 0: scale
    int32_t strips = 0;            // 0: z at scale
    double strip_z[4] = {}, strip_y[4] = {};
    int32_t zones = 0;             // > 0: u piecewise between zone_u (m) drawn at zone_x (pixels right of xv)
    double zone_u[4] = {}, zone_x[4] = {};
};

// The pixel x of u metres and y of z metres below the top of the view.
int32_t Wall_View_Pixel_X(const Wall_View_Frame& v, double u);
int32_t Wall_View_Pixel_Y(const Wall_View_Frame& v, double z);

void Draw_Wall_Roof_Outline(const Wall_View_Frame& v, const Project_Record& r);

// The wall as it shows under its roof outline: its corners in pixels, from
// the foot's left end up its left side, along its top edge (the roof line
// where a gable's top is cut away or an eaves wall's hip ends are) and down
// its right side.  Returns the count (at most 6).
int32_t Wall_Under_Roof_Outline(const Wall_View_Frame& v, const Project_Record& r, double x[6], double y[6]);
