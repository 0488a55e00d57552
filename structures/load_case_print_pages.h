// The print pages of the wind load cases on structures other than the
// closed building.  Each writes one section "╬@<chapter>.<n> <title>" of the
// wind chapter with its entry bookmark, tables and graphics; the chapter
// calls a page only when the case is enabled in the record and its print
// option is set.
#pragma once

#include <cstdint>
#include <cstdio>

void Print_Building_Resultant_Page(FILE* fp, int32_t n);
void Print_Free_Roof_Page(FILE* fp, int32_t n);
void Print_Curved_Roof_Page(FILE* fp, int32_t n);
void Print_Cylinder_Page(FILE* fp, int32_t n);
void Print_Sphere_Page(FILE* fp, int32_t n);
void Print_Canopy_Page(FILE* fp, int32_t n);
void Print_Facade_Element_Page(FILE* fp, int32_t n);
void Print_Free_Wall_Page(FILE* fp, int32_t n);
void Print_Flag_Page(FILE* fp, int32_t n);
void Print_Signboard_Page(FILE* fp, int32_t n);
void Print_Friction_Page(FILE* fp, int32_t n);
void Print_Edged_Section_Page(FILE* fp, int32_t n);
void Print_Polygon_Section_Page(FILE* fp, int32_t n);
void Print_Lattice_Page(FILE* fp, int32_t n);
