// The zone-derived values of the live project record: q_ref and v_b0 from
// the wind zone, s_k from the snow-load zone, altitude and remark number, and
// the altitude factor.  Each does nothing without a current record.
#pragma once

void Set_Wind_Zone_Values();
void Compute_Ground_Snow_Load();
void Compute_Altitude_Factor();
