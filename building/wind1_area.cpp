#include "building/wind1_area.h"

int32_t WIND1_AREA = 0;
