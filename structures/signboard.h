// Signboards ("Anzeigetafeln"): the resultant wind force on a board of width
// b and height h whose lower edge stands zg above the ground, after
// DIN EN 1991-1-4:2010-12 7.4.3: F = cf · q(ze) · Aref with cf = 1.80,
// ze = zg + h/2 and Aref = b · h, applied with a horizontal eccentricity;
// a board with zg < h/4 and b > h is loaded as a free-standing wall.
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/project_record.h"
#include "structures/free_wall.h"

// Results of the last Compute_Signboard_Force (module state).
struct Signboard_Result {
    double z_e;      // reference height (m)
    double q_ze;     // q(ze) in kN/m², or a marker of an invalid gust pressure
    double a_ref;    // m²
    double c_f;      // force coefficient
    double force;    // F in kN; 0 when q(ze) is invalid
    bool q_valid;
    // A board near the ground (Signboard_Is_Free_Wall) is a solid
    // free-standing wall from the ground to its top edge, of its width
    // (7.4.3 (1), Table 7.9 with φ = 1): then z_e, q_ze and q_valid are those
    // of the wall's top edge and the force above does not apply.
    bool as_wall;
    double wall_height;   // zg + h (m)
    double wall_length;   // b (m)
    Free_Wall_Zones zones;
};
extern Signboard_Result SIGNBOARD_RESULT;

// The force coefficient of a signboard.
inline constexpr double SIGNBOARD_CF = 1.8;

// The clamps of the section written into the record: b ≤ 0 and h ≤ 0
// become 0.1, zg < 0 becomes 0 (a value that is not a number as well).
void Clamp_Signboard_Inputs(Project_Record* p);

// The calculation from the live record (the record is not written).
void Compute_Signboard_Force();

// True when the board is to be treated as a free-standing wall: b > h and
// zg < h/4.
bool Signboard_Is_Free_Wall(const Project_Record* p);

void Build_Signboard_Section(int32_t area, int32_t* y);
void Print_Signboard_Page(FILE* fp, int32_t n);

// The signboard's fields held to what its section allows, for a record that
// comes from the store or a package: the flag to 0/1, the dimensions to the
// clamps above, a value that is not a finite number to its default.
void Sanitise_Signboard_Fields(Project_Record* p);
