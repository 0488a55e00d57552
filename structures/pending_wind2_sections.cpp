// Placeholders of the load-case sections of the "Wind(2)" page, until they
// are written: they add nothing and leave the running position as it is.
#include "structures/wind2_sections.h"

void Build_Facade_Element_Section(int32_t, int32_t*) {}
void Build_Edged_Section_List(int32_t, int32_t*) {}
