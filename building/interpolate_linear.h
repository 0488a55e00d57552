// Linear interpolation between two points, the step behind every coefficient
// lookup of the wind calculations.
#pragma once

// y1 + (x - x1)(y2 - y1)/(x2 - x1); y1 when x1 equals x2 exactly.  No
// clamping: an x outside x1..x2 extrapolates.  The points need not be ordered.
double Interpolate_Linear(double x1, double y1, double x2, double y2, double x);
