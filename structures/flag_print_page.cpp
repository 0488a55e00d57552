// The print page "Flagge" of the wind chapter.
#include <cstdio>

#include "desktop/cp437.h"
#include "record/print_list.h"
#include "sheetlib/decimal_format.h"
#include "structures/flag.h"
#include "building/load_case_module.h"
#include "structures/load_case_print_pages.h"
#include "structures/norm_clause.h"

void Print_Flag_Page(FILE* fp, int32_t n)
{
    const Project_Record* p = CURRENT_PROJECT;
    if (!p->flag_enabled) return;
    char title[96];
    Format_Load_Case_Title(title, sizeof title, n, "Flagge");
    Begin_Load_Case_Page(fp, title);
    Compute_Flag_Force();
    const Flag_Result& r = FLAG_RESULT;
    const bool free_flying = p->flag_type == FLAG_FREE_RECTANGULAR || p->flag_type == FLAG_FREE_TRIANGULAR;

    Decimal_Fprintf(fp, "#SHOWTABLE\n 1 2 1\n %s\n \n", title);
    if (p->flag_type == FLAG_FIXED) Decimal_Fprintf(fp, " Flaggentyp: rechteckig, allseitig befestigt\n");
    else if (p->flag_type == FLAG_FREE_RECTANGULAR) Decimal_Fprintf(fp, " Flaggentyp: rechteckig, frei flatternd\n");
    else if (p->flag_type == FLAG_FREE_TRIANGULAR) Decimal_Fprintf(fp, " Flaggentyp: dreieckig, frei flatternd\n");
    Decimal_Fprintf(fp, " Die Berechnung erfolgt nach %s\n",
                    By_Norm("DIN 1055-4:2005-03 Abschnitt 12 (Flaggen)", "DIN EN 1991-1-4:2010-12 Absatz 7.12"));
    Decimal_Fprintf(fp, " 0 0 -1 -1 0\n");
    Decimal_Fprintf(fp, " Höhe der Flagge:                      %6.2f m\n"_cp, p->flag_height);
    Decimal_Fprintf(fp, " Länge der Flagge:                     %6.2f m\n"_cp, p->flag_length);
    Decimal_Fprintf(fp, " Höhe der Flaggenoberkante über Grund: %6.2f m\n"_cp, p->flag_top_height);
    if (free_flying) Decimal_Fprintf(fp, " Gewicht des Flaggenstoffes pro qm:     %6.3f kg/m²\n"_cp, p->flag_mass_per_area);
    Decimal_Fprintf(fp, "#END_OF_TEXT\n");

    if (const char* refusal = Flag_Refusal(p)) {
        Decimal_Fprintf(fp, "#SHOWTABLE\n 0 1 0\n %s%s%s\n 0 0 0 0 0\n", PRINT_ESC_RED, refusal, PRINT_ESC_NORMAL);
        return;
    }
    // The flutter remark belongs to the free-flying flags only.
    Decimal_Fprintf(fp, "#SHOWTABLE\n 0 3 %d\n", free_flying ? 2 : 0);
    if (r.q_valid)
        Decimal_Fprintf(fp, " q(ze) = q(%.2f) = %.2f kN/m²,    A╬\\ref╬r = %.3f m²,    c╬\\f╬r = %.4f\n"_cp, r.z_e, r.q_ze,
                r.a_ref, r.c_f);
    else
        Decimal_Fprintf(fp, " q(ze) = q(%.2f) = unzulässig,    A╬\\ref╬r = %.3f m²,    c╬\\f╬r = %.4f\n"_cp, r.z_e, r.a_ref,
                r.c_f);
    Decimal_Fprintf(fp, " \n");
    const char* direction = free_flying ? "(in Flaggenebene)" : "(senkrecht zur Flaggenebene)";
    if (r.q_valid)
        Decimal_Fprintf(fp, " ╬bResultierende Windlast H = %.2f kN╬r %s\n"_cp, r.force, direction);
    else
        Decimal_Fprintf(fp, " ╬bResultierende Windlast H = unzulässig╬r %s\n"_cp, direction);
    if (free_flying) {
        Decimal_Fprintf(fp, " \n");
        Decimal_Fprintf(fp, " Der Wert schließt dynamische Kräfte aufgrund des Flattereffektes ein.\n"_cp);
    }
    Decimal_Fprintf(fp, " 0 0 0 0 0\n");
}
