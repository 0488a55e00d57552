// Writing one line of a print-list graphic block with the numbers in the C
// locale, whatever locale the program or the user has set.
#pragma once

#include <cstdio>

// fprintf with the C numeric locale for the duration of the call.  The
// format is a code-page-437 text ("«%s»"_cp), so it is not checked here.
void Print_Graphic_Line(FILE* fp, const char* format, ...);
