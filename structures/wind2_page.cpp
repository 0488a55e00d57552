// The "Wind(2)" page.  Its sections join as the internal pressure and the
// other wind load cases are built; until then the page is empty.
#include "frame/page_builders.h"
#include "sheetlib/view_area.h"

void Build_Wind2_Page(int area)
{
    Clear_View_Area(area);
    Finish_View_Area(area);
}
