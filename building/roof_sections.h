// The roof sections of the "Wind(1)" page and the roof pages of the wind
// chapter for the unsymmetrical duo-pitch roof (roof_form 2 with
// duo_pitch_symmetric 0) and the hipped roof (roof_form 4), with the zone
// arrays they fill.
//
// Section builders: view-area index, q(h) in kN/m², the page's running y
// position, which they leave below their last item.  Print pages: the print
// list, q(h), the section number n and the sub-section counter k, which they
// advance past the sub-sections they write.
#pragma once

#include <cstdint>
#include <cstdio>

#include "building/zone_results.h"

inline constexpr int HIPPED_ZONE_COUNT = 9;   // zones F..N

extern Roof_Zone_Result ASYM_ZONES_RIGHT[ZONE_RESULT_COUNT];
extern Roof_Zone_Result ASYM_ZONES_LEFT[ZONE_RESULT_COUNT];
extern Roof_Zone_Result ASYM_ZONES_FRONT_LEFT[ZONE_RESULT_COUNT];
extern Roof_Zone_Result ASYM_ZONES_FRONT_RIGHT[ZONE_RESULT_COUNT];
extern Roof_Zone_Result HIPPED_ZONES_FRONT[HIPPED_ZONE_COUNT];
extern Roof_Zone_Result HIPPED_ZONES_RIGHT[HIPPED_ZONE_COUNT];

void Build_Asym_Duo_Pitch_Left_Section(int32_t area, double q_h, int32_t* y);
void Build_Asym_Duo_Pitch_Right_Section(int32_t area, double q_h, int32_t* y);
void Build_Asym_Duo_Pitch_Front_Section(int32_t area, double q_h, int32_t* y);
void Build_Hipped_Roof_Right_Section(int32_t area, double q_h, int32_t* y);
void Build_Hipped_Roof_Front_Section(int32_t area, double q_h, int32_t* y);

void Print_Asym_Duo_Pitch_Front_Page(FILE* fp, double q_h, int32_t n, int32_t* k);
void Print_Asym_Duo_Pitch_Right_Page(FILE* fp, double q_h, int32_t n, int32_t* k);
void Print_Asym_Duo_Pitch_Left_Page(FILE* fp, double q_h, int32_t n, int32_t* k);
void Print_Hipped_Roof_Front_Page(FILE* fp, double q_h, int32_t n, int32_t* k);
void Print_Hipped_Roof_Right_Page(FILE* fp, double q_h, int32_t n, int32_t* k);
