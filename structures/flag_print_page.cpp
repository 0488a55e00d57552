// The print page "Flagge" of the wind chapter.
#include <cstdio>

#include "desktop/cp437.h"
#include "frame/print_list.h"
#include "structures/flag.h"
#include "structures/load_case_module.h"
#include "structures/load_case_print_pages.h"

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

    fprintf(fp, "#SHOWTABLE\n 1 2 1\n %s\n \n", title);
    if (p->flag_type == FLAG_FIXED) fprintf(fp, " Flaggentyp: rechteckig, allseitig befestigt\n");
    else if (p->flag_type == FLAG_FREE_RECTANGULAR) fprintf(fp, " Flaggentyp: rechteckig, frei flatternd\n");
    else if (p->flag_type == FLAG_FREE_TRIANGULAR) fprintf(fp, " Flaggentyp: dreieckig, frei flatternd\n");
    fprintf(fp, " Die Berechnung erfolgt nach DIN EN 1991-1-4:2010-12 Absatz 7.12\n");
    fprintf(fp, " 0 0 -1 -1 0\n");
    fprintf(fp, " Höhe der Flagge:                      %6.2f m\n"_cp, p->flag_height);
    fprintf(fp, " Länge der Flagge:                     %6.2f m\n"_cp, p->flag_length);
    fprintf(fp, " Höhe der Flaggenoberkante über Grund: %6.2f m\n"_cp, p->flag_top_height);
    if (free_flying) fprintf(fp, " Gewicht des Flaggenstoffes pro qm:     %6.3f kg/m²\n"_cp, p->flag_mass_per_area);
    fprintf(fp, "#END_OF_TEXT\n");

    fprintf(fp, "#SHOWTABLE\n 0 3 2\n");
    if (r.q_valid)
        fprintf(fp, " q(ze) = q(%.2f) = %.2f kN/m²,    A╬\\ref╬r = %.3f m²,    c╬\\f╬r = %.4f\n"_cp, r.z_e, r.q_ze,
                r.a_ref, r.c_f);
    else
        fprintf(fp, " q(ze) = q(%.2f) = unzulässig,    A╬\\ref╬r = %.3f m²,    c╬\\f╬r = %.4f\n"_cp, r.z_e, r.a_ref,
                r.c_f);
    fprintf(fp, " \n");
    const char* direction = free_flying ? "(in Flaggenebene)" : "(senkrecht zur Flaggenebene)";
    if (r.q_valid)
        fprintf(fp, " ╬bResultierende Windlast H = %.2f kN╬r %s\n"_cp, r.force, direction);
    else
        fprintf(fp, " ╬bResultierende Windlast H = unzulässig╬r %s\n"_cp, direction);
    fprintf(fp, " \n");
    fprintf(fp, " Der Wert schließt dynamische Kräfte aufgrund des Flattereffektes ein.\n"_cp);
    fprintf(fp, " 0 0 0 0 0\n");
}
