// Stand-ins for the page builders whose subsystems are not built yet: an
// empty page each.  They go as their pages arrive.
#include "frame/page_builders.h"
#include "sheetlib/view_area.h"

void Build_Base_Data_Page(int area)
{
    Clear_View_Area(area);
    Finish_View_Area(area);
}

void Build_Wind1_Page(int area)
{
    Clear_View_Area(area);
    Finish_View_Area(area);
}
