// The load-case sections of the "Wind(2)" page besides the internal
// pressure.  Each is called with the view area and the page's running y
// position; it adds its header bar with its enable check box at *y, then its
// inputs and results while enabled, and leaves *y below its last item.
#pragma once

#include <cstdint>

void Build_Canopy_Section(int32_t area, int32_t* y);          // "Windlasten auf Vordach"
void Build_Facade_Element_Section(int32_t area, int32_t* y);  // facade elements
void Build_Free_Wall_Section(int32_t area, int32_t* y);       // free-standing wall
void Build_Flag_Section(int32_t area, int32_t* y);            // "Flaggen"
void Build_Signboard_Section(int32_t area, int32_t* y);       // "Anzeigetafeln"
void Build_Friction_Section(int32_t area, int32_t* y);        // friction
void Build_Edged_Section_List(int32_t area, int32_t* y);      // sharp-edged sections
void Build_Polygon_Section_List(int32_t area, int32_t* y);    // regular polygonal sections
void Build_Lattice_Section(int32_t area, int32_t* y);         // lattice structures
