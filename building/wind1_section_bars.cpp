// The section bars of the "Wind(1)" page: a section and a subsection, each
// with its open/closed check box, and the open states of the subsections.
#include "building/wind1_page.h"

int32_t WIND1_SUBSECTION_EXPANDED[WIND1_SUBSECTION_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

void Add_Wind1_Section_Bar(int32_t area, int32_t* y, const char* title, int32_t* expanded)
{
    Add_Filled_Box(area, 19, *y - 12, 497, *y + 6, WIND1_SECTION_COLOUR);
    Add_Check_Box(area, 41, *y, title, 0x11000, WIND1_BAR_TEXT_COLOUR, expanded, Building_Picture_Id(1));
    Set_Check_Images(area, &WIND1_OPEN_IMAGE, &WIND1_CLOSED_IMAGE);
    *y += 22;
}

void Add_Wind1_Subsection_Bar(int32_t area, int32_t* y, const char* title, int32_t* expanded)
{
    Add_Filled_Box(area, 19, *y - 12, 497, *y + 6, WIND1_SUBSECTION_COLOUR);
    Add_Text(area, 27, *y, "...", 0x11000, WIND1_BAR_TEXT_COLOUR, 0);
    Add_Check_Box(area, 61, *y, title, 0x11000, WIND1_BAR_TEXT_COLOUR, expanded, Building_Picture_Id(1));
    Set_Check_Images(area, &WIND1_OPEN_IMAGE, &WIND1_CLOSED_IMAGE);
    *y += 22;
}
