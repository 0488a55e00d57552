// The load areas of walls and roofs (Project_Record.wall_load_areas,
// roof_load_areas) for the increased suction on small areas.
#pragma once

#include <cstdint>

// The number of load areas to use for a count held as a double: its whole
// part, limited to 0..5 (the capacity of the arrays); 0 when it is not a
// number.  A count read from a store or package may be anything.
int32_t Load_Area_Count(double count);
