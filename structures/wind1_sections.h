// The load-case sections of the other structures that the "Wind(1)" page
// appends below the closed building.  Each is called with the view area and
// the page's running y position; it adds its header bar with its enable check
// box at *y, then its inputs and results while enabled, and leaves *y below
// its last item.
#pragma once

#include <cstdint>

void Build_Building_Resultant_Section(int32_t area, int32_t* y);   // "Kraftresultierende aus Wind auf quaderförmiges Gebäude"
void Build_Free_Roof_Section(int32_t area, int32_t* y);            // "Freistehendes Dach"
void Build_Curved_Roof_Section(int32_t area, int32_t* y);          // "Gekrümmte Dächer"
void Build_Cylinder_Section(int32_t area, int32_t* y);             // "Kreiszylinder"
void Build_Sphere_Section(int32_t area, int32_t* y);               // "Kugel"
