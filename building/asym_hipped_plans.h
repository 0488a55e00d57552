// The print-list roof plans of the unsymmetrical duo-pitch and the hipped
// roof: one "#SHOWGRAFIC" block each, drawn from the zone arrays the calling
// page has just filled and the live record, which they do not change.
#pragma once

#include <cstdint>
#include <cstdio>

// Wind across the ridge: from_left 1 ASYM_ZONES_LEFT, 0 ASYM_ZONES_RIGHT;
// the windward half is drawn on the left.
void Print_Asym_Duo_Pitch_Plan_Side(FILE* fp, int32_t from_left);
// Wind along the ridge: both halves, ASYM_ZONES_FRONT_RIGHT and _LEFT.
void Print_Asym_Duo_Pitch_Plan_Front(FILE* fp);

// A horizontal dimension line whose ticks point down (towards a plan below
// it); nothing unless value > 0.
void Print_Dimension_Line_Horizontal_Mirrored(FILE* fp, double y, double x1, double x2, double value);

// The hipped roof, wind from the right (HIPPED_ZONES_RIGHT) and from the
// front (HIPPED_ZONES_FRONT).  A plan whose geometry is degenerate is left
// out with a note.
void Print_Hipped_Roof_Plan_Side(FILE* fp);
void Print_Hipped_Roof_Plan_Front(FILE* fp);
