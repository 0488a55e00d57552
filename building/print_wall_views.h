// The wall views of the wind chapter: the three walls that the wind meets
// (windward D, parallel A/B/C, leeward E), unfolded side by side as
// elevations, coloured by load, with zone boxes, labels, dimension lines and
// break marks where the drawing is shortened.
//
// Each call writes one complete "#SHOWGRAFIC" block.  The views read the live
// project record and the wall zone array the caller has just filled with
// Compute_Cpe_Walls; they change neither.
#pragma once

#include <cstdint>
#include <cstdio>

// Wind from the front: reads WALL_ZONES_FRONT (filled for h/d).
void Print_Wall_Zone_View_Front(FILE* fp);

// Wind from the right (from_left 0) or from the left (from_left 1): reads
// WALL_ZONES_SIDE (filled for h/b).
void Print_Wall_Zone_View_Side(FILE* fp, int32_t from_left);
