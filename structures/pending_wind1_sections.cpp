// Placeholders of the load-case sections that the "Wind(1)" page appends,
// until they are written: they add nothing and leave the running position
// as it is.
#include "structures/wind1_sections.h"

void Build_Cylinder_Section(int32_t, int32_t*) {}
