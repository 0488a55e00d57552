// Stand-ins for the zone-derived values until the location lookup provides
// them: they leave the record as it is, so the program links and the reset
// record keeps its defaults (q_ref, v_b0, s_k 0, altitude factor 1).
#include "frame/zone_value_hooks.h"

void Set_Wind_Zone_Values() {}
void Compute_Ground_Snow_Load() {}
void Compute_Altitude_Factor() {}
