// The external pressure coefficient of a loaded area between cpe,1 and cpe,10.
#pragma once

// cpe1 for an area of at most 1 m², cpe10 from 10 m² on, in between
// cpe1 + (cpe10 - cpe1)·log10(area).  An area that is not a number counts as
// the smallest area (cpe1).
double Compute_Cpe_For_Area(double cpe10, double cpe1, double area);
