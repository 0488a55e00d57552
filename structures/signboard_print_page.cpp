// The print page "Anzeigetafel" of the wind chapter.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "desktop/cp437.h"
#include "record/print_list.h"
#include "sheetlib/decimal_format.h"
#include "building/load_case_module.h"
#include "structures/load_case_print_pages.h"
#include "structures/signboard.h"
#include "structures/norm_clause.h"

// DIN EN 1991-1-4 7.4.3 (1): with zg < h/4 and b/h > 1 the board is a
// free-standing wall (7.4.1), solid and reaching to the board's top edge:
// the zones of Table 7.9 replace the force of c_f = 1.8.
static void Print_Signboard_Wall(FILE* fp, const Signboard_Result& r, int x)
{
    Decimal_Fprintf(fp, "2 %d 455 «%s»\n"_cp, x,
                    By_Norm("DIN 1055-4:2005-03 Abschnitt 12.3", "DIN EN 1991-1-4 7.4.3, 7.4.1 / Tab. 7.9"));
    Decimal_Fprintf(fp, "7 4\n");
    Decimal_Fprintf(fp, "2 %d 515 «Wand bis zur Tafeloberkante:»\n"_cp, x);
    Decimal_Fprintf(fp, "2 %d 565 «h = zg + h = %.2f m,  l = b = %.2f m»\n"_cp, x, r.wall_height, r.wall_length);
    Decimal_Fprintf(fp, "2 %d 615 «l/h = %.2f,  ┌ = 1»\n"_cp, x, r.wall_length / r.wall_height);
    if (r.q_valid)
        Decimal_Fprintf(fp, "2 %d 665 «q(ze) = q(%.2f) = %.2f kN/m²»\n"_cp, x, r.z_e, r.q_ze);
    else
        Decimal_Fprintf(fp, "2 %d 665 «q(ze) = q(%.2f) = unzulässig»\n"_cp, x, r.z_e);
    Decimal_Fprintf(fp, "7 3\n");
    Decimal_Fprintf(fp, "2 %d 745 «Für zg < h/4 und b > h ist die Tafel als»\n"_cp, x);
    Decimal_Fprintf(fp, "2 %d 780 «freistehende Wand nach %s berechnet.»\n"_cp, x, By_Norm("Abs. 12.3", "7.4.1"));
    Decimal_Fprintf(fp, " -1\n");
    Decimal_Fprintf(fp, "#SHOWTABLE\n 0 1 0\n");
    Decimal_Fprintf(fp, " Die Ergebnisse verstehen sich als Extremwerte aller Windrichtungen.\n");
    Print_Free_Wall_Zone_Rows(fp, r.zones, r.q_valid, r.q_ze);
    Decimal_Fprintf(fp, "#END_OF_TEXT\n");
}

void Print_Signboard_Page(FILE* fp, int32_t n)
{
    const Project_Record* p = CURRENT_PROJECT;
    if (!p->signboard_enabled) return;
    char title[96];
    Format_Load_Case_Title(title, sizeof title, n, "Anzeigetafel\n");
    Begin_Load_Case_Page(fp, title);
    Compute_Signboard_Force();
    const Signboard_Result& r = SIGNBOARD_RESULT;
    const int x = 1020;

    // The title's own line end would leave an uncounted empty line in the
    // header, which the list reader cannot place: the block takes the title
    // without it.
    char block_title[96];
    Decimal_Snprintf(block_title, sizeof block_title, "%.*s", static_cast<int>(std::strcspn(title, "\n")), title);
    Decimal_Fprintf(fp, "#SHOWGRAFIC\n 1 0 0\n %s\n0 0 0\n-2\n0 1800 990 0\n", block_title);
    // Near the ground the board is loaded as a wall: its drawing shows ze at
    // the top edge and no resultant at an eccentricity.
    Decimal_Fprintf(fp, "27 0.0 0.0 %%FONT%%\\%s\n", r.as_wall ? "AnzeigetafelW.ocm" : "Anzeigetafel.ocm");
    Decimal_Fprintf(fp, "7 4\n");
    Decimal_Fprintf(fp, "2 %d  250 «b   = %.2f m»\n"_cp, x, p->signboard_width);
    Decimal_Fprintf(fp, "2 %d 300 «h   = %.2f m»\n"_cp, x, p->signboard_height);
    Decimal_Fprintf(fp, "2 %d 350 «zg = %.2f m»\n"_cp, x, p->signboard_clearance);
    Decimal_Fprintf(fp, "7 3\n");
    Decimal_Fprintf(fp, "2 %d 420 «Die Berechnung erfolgt nach»\n"_cp, x);
    if (r.as_wall) {
        Print_Signboard_Wall(fp, r, x);
        return;
    }
    Decimal_Fprintf(fp, "2 %d 455 «%s»\n"_cp, x, By_Norm("DIN 1055-4:2005-03 Abschnitt 12.3", "DIN EN 1991-1-4:2010-12 Absatz 7.4.3"));
    Decimal_Fprintf(fp, "7 4\n");
    if (r.q_valid)
        Decimal_Fprintf(fp, "2 %d 515 «q(ze) = q(%.2f) = %.2f kN/m²»\n"_cp, x, r.z_e, r.q_ze);
    else
        Decimal_Fprintf(fp, "2 %d 515 «q(ze) = q(%.2f) = unzulässig»\n"_cp, x, r.z_e);
    Decimal_Fprintf(fp, "2 %d 565 «Aref = %.3f m²»\n"_cp, x, r.a_ref);
    Decimal_Fprintf(fp, "2 %d 615 «cf = %.4f»\n"_cp, x, r.c_f);
    for (int heavy : {x, x + 2}) {
        if (r.q_valid)
            Decimal_Fprintf(fp, "2 %d 695 «Resultierende Windlast  F = %.2f kN»\n"_cp, heavy, r.force);
        else
            Decimal_Fprintf(fp, "2 %d 695 «Resultierende Windlast  F = unzulässig»\n"_cp, heavy);
    }
    Decimal_Fprintf(fp, "7 3\n");
    Decimal_Fprintf(fp, "2 %d 745 «Die Kraft ist mit einer horizontalen»\n"_cp, x);
    Decimal_Fprintf(fp, "2 %d 780 «Ausmitte gemäß Skizze anzusetzen.»\n"_cp, x);
    Decimal_Fprintf(fp, " -1\n");
}
