// Stand-ins for the print pages of the other wind load cases, which are not
// built yet: each writes nothing.  They go as the load cases arrive.
#include "structures/load_case_print_pages.h"

void Print_Facade_Element_Page(FILE*, int32_t) {}
void Print_Edged_Section_Page(FILE*, int32_t) {}
