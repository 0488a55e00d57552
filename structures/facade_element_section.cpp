// The section "min/max Resultierende auf Fassadenelemente" of the "Wind(2)"
// page: the building, the cpe choice and the list of elements with their
// pressure and suction resultants.
//
// The picture "Wind-Fassaden.bmp" carries the labels of the building's
// fields and the head of the element table; its layout (relative to the
// section's first line y0, picture top at y0 - 15):
//   h field (60, y0 + 160), b field (150, y0 + 300), d field (370, y0 + 282),
//   count field (300, y0 + 346), table head y0 + 376 .. y0 + 412,
//   the first element row at y0 + 430.
#include <cstdio>

#include "desktop/cp437.h"
#include "desktop/quibwin.h"
#include "sheetlib/decimal_format.h"
#include "sheetlib/view_area.h"
#include "structures/facade_element.h"
#include "building/load_case_module.h"

namespace {

const char* const FACADE_PICTURE = "Wind-Fassaden.bmp";

// Columns of the element rows: the fields' left edges and the right edges
// of the number and the results.  A field shows 1000.00 whole in 60 pixels
// of its frame: the fields stand a pixel apart, the check box of T clear of
// the last one.
constexpr int32_t COL_NR = 40, COL_X = 52, COL_B = 113, COL_Z = 174, COL_H = 235, COL_T = 309;
constexpr int32_t COL_PRESSURE = 392, COL_SUCTION = 472;
constexpr int32_t ROW_PITCH = 21;

const char* const NOTES[5] = {
    "Die Ermittlung der Resultierenden erfolgt durch Integration der im Register Wind(1) bereichs-",
    "abhängig ausgewiesenen Lastordinaten über den Bereich des Fassadenelementes."_cp,
    "Wenn das Fassadenelement in mehreren Bereichen mit unterschiedlichen Lastordinaten angeordnet",
    "wird, so wirkt die Resultierende nicht mehr im Schwerpunkt des Fassadenelementes. Die hierzu",
    "gehörenden Ausmitten werden in der Druckliste protokolliert."_cp,
};

void Add_Field(int32_t area, int32_t x, int32_t y, double* value, const char* format, int32_t* enabled)
{
    Add_Number_Field(area, x, y, value, format, 0, _BLACK_CI, enabled);
}

}  // namespace

void Build_Facade_Element_Section(int32_t area, int32_t* y)
{
    Project_Record* p = CURRENT_PROJECT;
    if (!Add_Load_Case_Bar(area, y, "min/max Resultierende auf Fassadenelemente", &p->facade_enabled)) return;
    const int32_t light_blue = Nearest_RGB_Color_(205, 224, 233), grey = Nearest_RGB_Color_(128, 128, 128);
    if (p->facade_cpe_mode != FACADE_CPE_BY_AREA && p->facade_cpe_mode != FACADE_CPE_10)
        p->facade_cpe_mode = FACADE_CPE_BY_AREA;
    Clamp_Facade_Inputs(p);
    const int32_t y0 = *y;
    Add_Picture(area, FACADE_PICTURE, 10, y0 - 15, 10 + 484, y0 - 15 + 427, LOAD_CASE_LABEL_COLOUR);

    Add_Check_Box(area, 18, y0, "wie in Register Wind(1)", LOAD_CASE_LINE_STYLE, _BLACK_CI,
                  &p->facade_dims_from_building, &LOAD_CASE_ENABLED_CELL);
    Add_Radio_Button(area, 250, y0, "an Fläche angepasst"_cp, LOAD_CASE_LINE_STYLE, _BLACK_CI, FACADE_CPE_BY_AREA,
                     &p->facade_cpe_mode, &LOAD_CASE_ENABLED_CELL);
    Add_Radio_Button(area, 250, y0 + 18, "stets c         verwenden", LOAD_CASE_LINE_STYLE, _BLACK_CI, FACADE_CPE_10,
                     &p->facade_cpe_mode, &LOAD_CASE_ENABLED_CELL);
    // The subscript right after the "c" of the radio button's label, in the
    // blanks left for it before "verwenden".
    Add_Text(area, 250 + 38, y0 + 21, "pe,10", 0x1002, _BLACK_CI, 0);

    int32_t* dims_enabled = p->facade_dims_from_building ? &LOAD_CASE_DISABLED_CELL : &LOAD_CASE_ENABLED_CELL;
    Add_Field(area, 60, y0 + 160, &p->facade_building_height, "%7.2f", dims_enabled);
    Add_Field(area, 150, y0 + 300, &p->facade_building_width, "%7.2f", dims_enabled);
    Add_Field(area, 370, y0 + 282, &p->facade_building_depth, "%7.2f", dims_enabled);
    Add_Field(area, 300, y0 + 346, &p->facade_element_count, "%2.0f", &LOAD_CASE_ENABLED_CELL);

    const int32_t rows = Facade_Element_Rows(p);
    int32_t yr = y0 + 430;
    char text[40];
    for (int32_t i = 0; i < rows; ++i, yr += ROW_PITCH) {
        Add_Filled_Box(area, 318, yr - 13, 478, yr + 6, light_blue);
        Add_Line(area, 318, yr - 13, 318, yr + 6, _BLACK_CI);
        Add_Line(area, 398, yr - 13, 398, yr + 6, _BLACK_CI);
        Decimal_Snprintf(text, sizeof text, "%d", i + 1);
        Add_Text(area, COL_NR, yr, text, LOAD_CASE_LINE_STYLE, _BLACK_CI, 1);
        Add_Field(area, COL_X, yr, &p->facade_element_x[i], "%7.2f", &LOAD_CASE_ENABLED_CELL);
        Add_Field(area, COL_B, yr, &p->facade_element_width[i], "%7.2f", &LOAD_CASE_ENABLED_CELL);
        Add_Field(area, COL_Z, yr, &p->facade_element_z[i], "%7.2f", &LOAD_CASE_ENABLED_CELL);
        Add_Field(area, COL_H, yr, &p->facade_element_height[i], "%7.2f", &LOAD_CASE_ENABLED_CELL);
        Add_Check_Box(area, COL_T, yr, "", LOAD_CASE_LINE_STYLE, _BLACK_CI, &p->facade_element_transverse[i],
                      &LOAD_CASE_ENABLED_CELL);
        const Facade_Element_Result r = Compute_Facade_Element_Resultants(i);
        if (r.valid) Decimal_Snprintf(text, sizeof text, "%7.3f", r.pressure);
        else Decimal_Snprintf(text, sizeof text, "%s", "unzulässig"_cp);
        Add_Text(area, COL_PRESSURE, yr, text, LOAD_CASE_FORCE_STYLE, _BLACK_CI, 1);
        if (r.valid) Decimal_Snprintf(text, sizeof text, "%7.3f", r.suction);
        else Decimal_Snprintf(text, sizeof text, "%s", "unzulässig"_cp);
        Add_Text(area, COL_SUCTION, yr, text, LOAD_CASE_FORCE_STYLE, _BLACK_CI, 1);
    }
    yr += 4;
    for (const char* note : NOTES) {
        Add_Text(area, 18, yr, note, 0x1002, grey, 0);
        yr += 14;
    }
    *y = yr + 16;
}
