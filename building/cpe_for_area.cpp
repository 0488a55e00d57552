#include "building/cpe_for_area.h"

#include <cmath>

double Compute_Cpe_For_Area(double cpe10, double cpe1, double area)
{
    if (!(area > 1.0)) return cpe1;     // also NaN
    if (area >= 10.0) return cpe10;
    return cpe1 + (cpe10 - cpe1) * std::log10(area);
}
