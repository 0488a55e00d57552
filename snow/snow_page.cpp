// The "Schnee" page.  Its sections join as the snow load cases are built;
// until then the page is empty.
#include "frame/page_builders.h"
#include "sheetlib/view_area.h"

void Build_Snow_Page(int area)
{
    Clear_View_Area(area);
    Finish_View_Area(area);
}
