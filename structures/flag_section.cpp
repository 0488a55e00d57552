// The section "Flaggen" of the "Wind(2)" page and its sketch.
#include <algorithm>
#include <cstdio>

#include "desktop/cp437.h"
#include "desktop/quibwin.h"
#include "sheetlib/decimal_format.h"
#include "sheetlib/text_utils.h"
#include "sheetlib/view_area.h"
#include "structures/flag.h"
#include "building/load_case_module.h"
#include "structures/norm_clause.h"
#include "structures/wind1_case_parts.h"

static const char* const FLAG_PICTURE = "WindFlaggen.bmp";
static int32_t FLAG_TEXT_COLOUR = 0;   // descriptive texts RGB 50, 104, 133

int Draw_Flag_Sketch(int32_t x1, int32_t y1, int32_t, int32_t, void* user)
{
    if (user == nullptr) return 0;
    const int32_t type = *static_cast<const int32_t*>(user);
    int sx;
    if (type == FLAG_FIXED || type == FLAG_FREE_RECTANGULAR) sx = 101;
    else if (type == FLAG_FREE_TRIANGULAR) sx = 372;
    else return 0;
    pxDrawPartialTransparentDIB_(FLAG_PICTURE, sx, 0, sx + 230, 162, x1, y1, x1 + 230, y1 + 162, 201, -1, 255,
                                 255, 255);
    return 0;
}

// The two lines beside the type menu.
static void Flag_Type_Lines(int32_t type, const char** first, const char** second)
{
    *first = type == FLAG_FREE_TRIANGULAR ? "dreieckig," : "rechteckig,";
    *second = type == FLAG_FIXED ? "allseitig befestigt" : "frei flatternd";
}

// A label with a number field behind its first part and the unit at the
// end, measured in the label's font so that nothing overlaps.
// low <= high: the field takes only values from low to high.
static void Add_Labelled_Field(int32_t area, int32_t x, int32_t y, const char* label, const char* unit,
                               double* value, const char* format, double low = 1.0, double high = 0.0)
{
    Add_Text(area, x, y, label, LOAD_CASE_LINE_STYLE, _BLACK_CI, 0);
    const int32_t field_x = x + 330;
    Add_Number_Field(area, field_x, y - 2, value, format, 0, _BLACK_CI, &LOAD_CASE_ENABLED_CELL);
    if (low <= high) Set_Field_Range(area, low, high);
    Add_Text(area, field_x + 70, y, unit, LOAD_CASE_LINE_STYLE, _BLACK_CI, 0);
}

void Build_Flag_Section(int32_t area, int32_t* y)
{
    Project_Record* p = CURRENT_PROJECT;
    if (!Add_Load_Case_Bar(area, y, "Flaggen", &p->flag_enabled)) return;
    if (FLAG_TEXT_COLOUR == 0) FLAG_TEXT_COLOUR = Nearest_RGB_Color_(50, 104, 133);
    const int32_t x0 = 18;
    *y -= 10;
    Add_Text(area, x0, *y, "Flaggentyp", LOAD_CASE_LINE_STYLE, _BLACK_CI, 0);
    *y += 8;
    if (p->flag_type < FLAG_FIXED || p->flag_type > FLAG_FREE_TRIANGULAR) p->flag_type = FLAG_FREE_RECTANGULAR;
    Add_Picture_Menu(area, x0, *y, FLAG_PICTURE, 88, 67, 3, 0, &p->flag_type, &LOAD_CASE_ENABLED_CELL);
    const char *first, *second;
    Flag_Type_Lines(p->flag_type, &first, &second);
    Add_Text(area, x0 + 125, *y + 30, first, LOAD_CASE_LINE_STYLE, FLAG_TEXT_COLOUR, 0);
    Add_Text(area, x0 + 125, *y + 46, second, LOAD_CASE_LINE_STYLE, FLAG_TEXT_COLOUR, 0);
    *y += 95;

    if (p->flag_type != FLAG_FIXED) {
        Add_Labelled_Field(area, x0, *y, "Gewicht des Flaggenstoffes pro m²"_cp, "kg/m²"_cp, &p->flag_mass_per_area,
                           "%6.3f");
        *y += 22;
    }
    // The top edge stands at least the flag's height h above the ground and
    // h reaches at most to it: a typed value past the other is refused.
    Add_Labelled_Field(area, x0, *y, "Höhe der Flaggenoberkante über Grund"_cp, "m", &p->flag_top_height, "%7.2f",
                       std::max(p->flag_height, 0.0), STRUCTURE_MAX_DIMENSION);
    *y += 22;

    // The sketch with the fields of h (beside the mast) and l (below the cloth).
    Add_Draw_Area(area, x0 + 60, *y, x0 + 60 + 230, *y + 162, &p->flag_type, Draw_Flag_Sketch);
    Clamp_Flag_Inputs(p);
    Add_Number_Field(area, x0 + 300, *y + 50, &p->flag_height, "%7.2f", 0, _BLACK_CI, &LOAD_CASE_ENABLED_CELL);
    Set_Field_Range(area, 0.01, std::max(p->flag_top_height, 0.01));
    Add_Number_Field(area, x0 + 150, *y + 168, &p->flag_length, "%7.2f", 0, _BLACK_CI, &LOAD_CASE_ENABLED_CELL);
    *y += 200;

    Compute_Flag_Force();
    const Flag_Result& r = FLAG_RESULT;
    char line[200];
    Add_Text(area, x0, *y,
             By_Norm("Die Berechnung erfolgt nach DIN 1055-4:2005-03 Abschnitt 12 (Flaggen)",
                     "Die Berechnung erfolgt nach DIN EN 1991-1-4:2010-12 Absatz 7.12"),
             LOAD_CASE_CLAUSE_STYLE,
             _BLACK_CI, 0);
    *y += 20;
    if (const char* refusal = Flag_Refusal(p)) {
        Add_Text(area, x0, *y, refusal, LOAD_CASE_LINE_STYLE, LOAD_CASE_HINT_COLOUR, 0);
        *y += 35;
        return;
    }
    if (r.q_valid)
        Decimal_Snprintf(line, sizeof line, "q(ze) = q(%.2f) = %.2f kN/m²,    Aref = %.3f m²,    cf = %.4f"_cp, r.z_e,
                      r.q_ze, r.a_ref, r.c_f);
    else
        Decimal_Snprintf(line, sizeof line, "q(ze) = q(%.2f) = unzulässig,    Aref = %.3f m²,    cf = %.4f"_cp, r.z_e,
                      r.a_ref, r.c_f);
    Add_Text(area, x0, *y, line, LOAD_CASE_LINE_STYLE, _BLACK_CI, 0);
    *y += 20;
    if (r.q_valid)
        Decimal_Snprintf(line, sizeof line, "Resultierende Windlast H = %.2f kN", r.force);
    else
        Decimal_Snprintf(line, sizeof line, "%s", "Resultierende Windlast H = unzulässig"_cp);
    Add_Text(area, x0, *y, line, LOAD_CASE_FORCE_STYLE, _BLACK_CI, 0);
    const char* direction = p->flag_type == FLAG_FIXED ? "(senkrecht zur Flaggenebene)" : "(in Flaggenebene)";
    Add_Text(area, x0 + 8 + Text_Width_In_Font(line, 0x1003) + 20, *y, direction, LOAD_CASE_LINE_STYLE, _BLACK_CI, 0);
    *y += 17;
    if (p->flag_type != FLAG_FIXED)
        Add_Text(area, x0, *y, "Der Wert schließt dynamische Kräfte aufgrund des Flattereffektes ein."_cp,
                 LOAD_CASE_CLAUSE_STYLE, _BLACK_CI, 0);
    *y += 35;
}
