// Placeholders of the unsymmetrical duo-pitch and hipped-roof sections and
// pages until they are written: they add nothing, write nothing and leave the
// running position and the counter as they are.
#include "building/roof_sections.h"

Roof_Zone_Result ASYM_ZONES_RIGHT[ZONE_RESULT_COUNT];
Roof_Zone_Result ASYM_ZONES_LEFT[ZONE_RESULT_COUNT];
Roof_Zone_Result ASYM_ZONES_FRONT_LEFT[ZONE_RESULT_COUNT];
Roof_Zone_Result ASYM_ZONES_FRONT_RIGHT[ZONE_RESULT_COUNT];
Roof_Zone_Result HIPPED_ZONES_FRONT[HIPPED_ZONE_COUNT];
Roof_Zone_Result HIPPED_ZONES_RIGHT[HIPPED_ZONE_COUNT];

void Build_Asym_Duo_Pitch_Left_Section(int32_t, double, int32_t*) {}
void Build_Asym_Duo_Pitch_Right_Section(int32_t, double, int32_t*) {}
void Build_Asym_Duo_Pitch_Front_Section(int32_t, double, int32_t*) {}
void Build_Hipped_Roof_Right_Section(int32_t, double, int32_t*) {}
void Build_Hipped_Roof_Front_Section(int32_t, double, int32_t*) {}

void Print_Asym_Duo_Pitch_Front_Page(FILE*, double, int32_t, int32_t*) {}
void Print_Asym_Duo_Pitch_Right_Page(FILE*, double, int32_t, int32_t*) {}
void Print_Asym_Duo_Pitch_Left_Page(FILE*, double, int32_t, int32_t*) {}
void Print_Hipped_Roof_Front_Page(FILE*, double, int32_t, int32_t*) {}
void Print_Hipped_Roof_Right_Page(FILE*, double, int32_t, int32_t*) {}
