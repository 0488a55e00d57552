// Stand-ins for the internal-pressure print pages, which are not built yet:
// each writes nothing.
#include "building/internal_pressure_print_pages.h"

void Print_Internal_Pressure_Page(FILE*, double, int32_t) {}
void Print_Open_Walls_Page(FILE*, double, int32_t) {}
