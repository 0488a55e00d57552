// Plan dimensions of the closed building's roof, overhangs included.
#pragma once

#include "record/project_record.h"

// B' = b + overhang left + overhang right: across the wind from the front.
inline double Roof_Plan_Width(const Project_Record& r) { return r.building_width + r.overhang_left + r.overhang_right; }
// D' = d + overhang front + overhang back: along the wind from the front.
inline double Roof_Plan_Depth(const Project_Record& r) { return r.building_depth + r.overhang_front + r.overhang_back; }
