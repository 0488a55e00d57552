// External pressure coefficients cpe,10 of a vaulted roof over a rectangular
// plan (DIN EN 1991-1-4 7.2.8, Figure 7.11: zones A, B, C and the second
// value of A for 0.2 < f/d <= 0.3) and of a dome over a circular base
// (Figure 7.12: sections A, B, C), with q at the crown height h + f.
#pragma once

#include <cstdint>

struct Project_Record;

enum Curved_Roof_Type : int32_t { CURVED_ROOF_VAULT = 0, CURVED_ROOF_DOME = 1 };

struct Curved_Roof_Coefficients {
    double ze;            // h + f (m)
    double q;             // q(ze), kN/m²; may be a marker value
    double a, b, c;       // cpe,10 of zone or section A, B, C
    double a_alternative; // second value of A of a vault; 0: none
};

extern Curved_Roof_Coefficients CURVED_ROOF;
extern const char* const DOME_SECTION_LABELS[9];

void Compute_Curved_Roof_Coefficients();
// cpe,10 of the dome at section i (0..8) across the diameter, linear
// between A, B and C.
double Dome_Section_Coefficient(int i);
// The section's clamps of d, l, h and f, written back.
void Clamp_Curved_Roof_Inputs(Project_Record* p);
void Sanitise_Curved_Roof_Fields(Project_Record* p);
