// The view area of the "Wind(1)" page, as its last build set it; the sketch
// primitives take its background colour.
#pragma once

#include <cstdint>

extern int32_t WIND1_AREA;
