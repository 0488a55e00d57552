// The zone-derived values of the live project record: q_ref and v_b0 from
// the wind zone, s_k from the snow-load zone, altitude and remark number, and
// the altitude factor.  Each does nothing without a current record.
#pragma once

#include <cstdint>

void Set_Wind_Zone_Values();
void Compute_Ground_Snow_Load();
void Compute_Altitude_Factor();

// The same rules on plain values (the record functions call these).
void Wind_Zone_Reference_Values(int32_t wind_zone, double* q_ref, double* v_b0);
double Ground_Snow_Load(int32_t snow_zone, double altitude, int32_t remark_no);
double Altitude_Factor(double altitude);
