// The print pages of the internal pressure: from the permeability of the
// walls ("Innendruck") and with open walls ("Innendruck bei offenen
// Wänden").  Each takes q(h) in kN/m² and the section number n, writes one
// section of the wind chapter and writes nothing when its case is disabled.
#pragma once

#include <cstdint>
#include <cstdio>

void Print_Internal_Pressure_Page(FILE* fp, double q_h, int32_t n);
void Print_Open_Walls_Page(FILE* fp, double q_h, int32_t n);
