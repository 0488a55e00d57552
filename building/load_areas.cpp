#include "building/load_areas.h"

#include "record/project_record.h"

int32_t Load_Area_Count(double count)
{
    if (!(count >= 1.0)) return 0;   // also NaN
    if (count >= LOAD_AREA_CAPACITY) return LOAD_AREA_CAPACITY;
    return static_cast<int32_t>(count);
}
