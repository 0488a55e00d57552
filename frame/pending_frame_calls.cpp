// Stand-ins for the calls of the main sheet whose parts are not built yet:
// each does nothing.  They go as those parts arrive.
#include "frame/frame_calls.h"

void Print_Data_Sheet() {}
void Show_Program_Info() {}
void Draw_Quake_Panel() {}
