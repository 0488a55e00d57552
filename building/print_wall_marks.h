// Where the marks of a wall view's zone boxes stand: inside the wall.  A
// gable wall's top edge follows the roof and the white cover hides the box
// above it, so a box's middle may lie above the wall (a sloped top crossing
// the break line, the triangle of a hip end).  A mark that lies there is
// set where it fits in the part of the box the wall fills; a part too small
// for it has its mark beside, in the white above or beside the walls, with
// a leader into the part; a box the wall does not reach has no mark.  A
// box a break band crosses has its mark in the part beside the band that
// holds more of the wall.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "building/print_wall_view_geometry.h"

// One box's mark: its wall (0 windward, 1 parallel, 2 leeward), the box (x
// and y its left and right, bottom and top), its name, suffix and value.
struct Wall_Box_Mark {
    int32_t wall;
    double x[2], y[2];
    const char* name;
    const char* suffix;
    double value;
};

// Whether wall i fills any of the box, as drawn (x, y) and truly (from u[0]
// to u[1] along the wall and from t[0] to t[1] in drawn height, m): else
// the box stands above the roof.  (A widened zone's box may show a sliver
// of the wall that truly lies in its neighbour, or none of its own.)
bool Wall_Box_Reaches_Wall(const Wall_View_Geometry* g, int32_t i, const double x[2], const double y[2],
                           const double u[2], const double t[2]);

// How many of the marks find no room inside their walls nor beside them
// (they stay at their boxes' middles).
int32_t Wall_Box_Marks_Without_Room(const Wall_View_Geometry* g, const std::vector<Wall_Box_Mark>& marks);

// Writes the marks of the boxes, in their order: each at the middle of its
// box (or of the box's part beside a break band) where it lies there inside
// its wall and off the bands, the others placed after those, clear of the
// marks set before and of the break bands.
void Print_Wall_Box_Marks(FILE* fp, const Wall_View_Geometry* g, const std::vector<Wall_Box_Mark>& marks);
