// Facade elements ("min/max Resultierende auf Fassadenelemente"): the
// resultant wind force on rectangular elements of a wall of a box-shaped
// building, from the wall zones of DIN EN 1991-1-4:2010-12 7.2.2, Table 7.1
// (the active annex's wall table) and Figure 7.5: the load ordinates q·cpe
// per zone along the wall and per height strip are integrated over the
// element's rectangle, which gives the force and the eccentricities of its
// point of action from the element's centroid.
//
// Four wind directions are run per element:
//   1  wind on the wall (windward wall, zone D): the pressure result;
//   2  wind along the wall from its start (zones A, B, C);
//   3  wind along the wall from its end (C, B, A);
//   4  wind on the opposite wall (the element's wall leeward, zone E).
// The suction result is the strongest of 2, 3 and 4.
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/project_record.h"

enum Facade_Cpe_Mode : int32_t {
    FACADE_CPE_BY_AREA = 1,   // "an Fläche angepasst": cpe of the element's area
    FACADE_CPE_10 = 2,        // cpe,10 always
};

enum Facade_Direction : int32_t {
    FACADE_WINDWARD = 1,
    FACADE_ALONG_FROM_START = 2,
    FACADE_ALONG_FROM_END = 3,
    FACADE_LEEWARD = 4,
};

inline constexpr int32_t FACADE_MAX_ZONES = 3;
inline constexpr int32_t FACADE_MAX_STRIPS = 12;
inline constexpr int32_t FACADE_MAX_MIDDLE_STRIPS = 10;

// The load grid of the last Build_Facade_Load_Grid (module state): zone k
// reaches from the previous bound (0 for the first) to FACADE_ZONE_BOUNDS[k]
// along the wall, strip j from the previous top (0 for the first) to
// FACADE_STRIP_TOPS[j]; the ordinate of zone k in strip j is
// FACADE_LOAD_GRID[k][j] (kN/m²).
struct Facade_Grid {
    int32_t zone_count;
    double zone_bounds[FACADE_MAX_ZONES];
    char zone_names[FACADE_MAX_ZONES];        // 'A'..'E'
    double zone_cpe[FACADE_MAX_ZONES];
    int32_t strip_count;
    double strip_tops[FACADE_MAX_STRIPS];
    double ordinates[FACADE_MAX_ZONES][FACADE_MAX_STRIPS];
    bool q_valid;        // every strip's gust pressure was valid
    bool table_found;    // the active annex has a wall table
};
extern Facade_Grid FACADE_GRID;

// Results of one element (module state of Compute_Facade_Element_Resultants).
struct Facade_Element_Result {
    double pressure, pressure_ex, pressure_ez;   // kN, m, m
    double suction, suction_ex, suction_ez;
    int32_t suction_direction;                    // 2, 3 or 4
    bool valid;        // wall table present and every q valid
};

// The building's h, b and d the case works with: the closed building's
// while "wie in Register Wind(1)" is set, else the ones typed; always as
// absolute values.  Writes nothing.
void Facade_Building_Dimensions(const Project_Record* p, double* h, double* b, double* d);
// The section's write-back: the dimensions above into the record, the count
// cut to a whole number of at most 33 (a count below 0 becomes 0).
void Clamp_Facade_Inputs(Project_Record* p);
// The number of elements listed: the whole part of the count, 0..33.
int32_t Facade_Element_Rows(const Project_Record* p);

// The zone coefficients of a direction (cpe of the zones used, in the order
// of FACADE_GRID's zones before direction 3 reverses them) for h/d = r and
// the loaded area A; false when the active annex has no wall table.
// Direction 1: D; 2 and 3: A, B, C; 4: E.
bool Compute_Facade_Zone_Cpe(int32_t direction, double r, double area, double cpe[FACADE_MAX_ZONES]);
// Fills FACADE_GRID for one direction.
void Build_Facade_Load_Grid(int32_t direction, double area, int32_t transverse);
// The resultant of the current grid over element i (kN) with its
// eccentricities along the wall (*ex) and in height (*ez), in m.
double Integrate_Facade_Element(int32_t i, double* ex, double* ez);
// Runs the four directions for element i.
Facade_Element_Result Compute_Facade_Element_Resultants(int32_t i);

void Build_Facade_Element_Section(int32_t area, int32_t* y);
void Print_Facade_Element_Page(FILE* fp, int32_t n);

// The facade fields held to their ranges for a record from the store or a
// package: flags and the cpe mode to their values, non-finite numbers to
// their defaults, the count to a whole number 0..33.
void Sanitise_Facade_Fields(Project_Record* p);
