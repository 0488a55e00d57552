// The roof plans of the wind chapter: the flat, mono-pitch, duo-pitch and
// trough roof seen from above with their pressure zones, coloured by load,
// boxed with their ordinates and dimensioned with the true lengths.  The wind
// comes from the left edge of each drawing.
//
// Each call writes one complete "#SHOWGRAFIC" block.  The plans read the live
// project record and the roof zone array of the same roof and direction,
// which the caller fills just before; they change neither.
#pragma once

#include <cstdint>
#include <cstdio>

// Wind from the front (along the ridge): FLAT_ROOF_ZONES, MONO_PITCH_ZONES_FRONT
// or DUO_PITCH_ZONES_FRONT.
void Print_Roof_Zone_Plan_Front(FILE* fp);

// Wind from the right (from_left 0) or from the left (from_left 1):
// FLAT_ROOF_ZONES, MONO_PITCH_ZONES_RIGHT / _LEFT or DUO_PITCH_ZONES_RIGHT.
void Print_Roof_Zone_Plan_Side(FILE* fp, int32_t from_left);
