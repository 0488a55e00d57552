// Print page "Resultierende Windkraft": the drawing of the building, the
// inputs h, b, d, hu and the table of both wind directions.
#include <cstdio>
#include <cstring>
#include <string>

#include "basedata/gust_pressure.h"
#include "record/print_list.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"
#include "sheetlib/decimal_format.h"
#include "record/c_number_locale.h"
#include "structures/building_resultant.h"
#include "building/load_case_module.h"
#include "structures/load_case_print_pages.h"

namespace {

// The q and R cells of a direction: the numbers, or "unzulässig" padded to
// the width of the number.
void Cell(char* out, size_t size, const char* format, double v, bool valid, int width)
{
    if (valid) Decimal_Snprintf(out, size, format, v);
    else Decimal_Snprintf(out, size, "%*s", width, "unzulässig"_cp);
}

// The lines on c_s c_d, a warning in red (again after each subscript, whose
// end sets the text back to normal).
void Structural_Factor_Rows(FILE* fp, const Structural_Factor_Line* lines, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!lines[i].warning) {
            Decimal_Fprintf(fp, "%s\n", lines[i].text);
            continue;
        }
        std::string text = lines[i].text;
        for (size_t at = text.find(PRINT_ESC_NORMAL); at != std::string::npos; at = text.find(PRINT_ESC_NORMAL, at + 1)) {
            at += std::strlen(PRINT_ESC_NORMAL);
            text.insert(at, PRINT_ESC_RED);
        }
        // The line's leading blank stays outside the colour.
        Decimal_Fprintf(fp, " %s%s%s\n", PRINT_ESC_RED, text.c_str() + 1, PRINT_ESC_NORMAL);
    }
}

}  // namespace

void Print_Building_Resultant_Page(FILE* fp, int32_t n)
{
    const Project_Record* p = CURRENT_PROJECT;
    if (p->resultant_enabled == 0) return;
    const locale_t previous = Use_C_Number_Locale();
    char title[128];
    Format_Load_Case_Title(title, sizeof title, n, "Resultierende Windkraft");
    Begin_Load_Case_Page(fp, title);

    Decimal_Fprintf(fp, "#SETYPOS\n%d 1\n", 768);
    Decimal_Fprintf(fp, "#SETFLAGS\n%d\n", 256);
    Decimal_Fprintf(fp, "#SHOWGRAFIC\n 1 0 0\n %s\n0 0 0\n-2\n0 972 489 0\n", title);
    Decimal_Fprintf(fp, "27 0.0 0.0 %%FONT%%\\W_Gesamtkraft.ocm\n -1\n");
    Decimal_Fprintf(fp, "#SETMARGINS\n%d %f 0\n", 257, 10.0);
    Decimal_Fprintf(fp, "#SETYPOS\n%d 1\n", 1024);
    Decimal_Fprintf(fp, "#SETYPOS\n257 0.6\n");
    Decimal_Fprintf(fp, "#SHOWTABLE\n 0 5 0\n");
    Decimal_Fprintf(fp, " h  = %7.3f m\n", p->resultant_height);
    Decimal_Fprintf(fp, " b  = %7.3f m\n", p->resultant_width);
    Decimal_Fprintf(fp, " d  = %7.3f m\n", p->resultant_depth);
    Decimal_Fprintf(fp, " \n");
    Decimal_Fprintf(fp, " h╬\\u╬r = %7.3f m\n"_cp, p->resultant_lower_height);

    // The results, or the refusal in their place, below the drawing and
    // the inputs beside it.
    Decimal_Fprintf(fp, " 0 0 0 0\n");
    Decimal_Fprintf(fp, "#SETMARGINS\n%d 0 0\n", 257);
    Decimal_Fprintf(fp, "#SETYPOS\n%d 0\n", 4);
    Decimal_Fprintf(fp, "#SETYPOS\n257 -0.5\n");
    if (const char* refusal = Building_Resultant_Printed_Refusal(p)) {
        Decimal_Fprintf(fp, "#SHOWTABLE\n 0 1 2\n Ergebnisse\n \n %s%s%s\n%s\n\n", PRINT_ESC_RED, refusal,
                        PRINT_ESC_NORMAL, PRINT_NO_TABLE_BODY);
        Restore_Number_Locale(previous);
        return;
    }
    const double h = p->resultant_height, b = p->resultant_width, d = p->resultant_depth;
    const Building_Resultant f = Compute_Building_Resultant(b, d);
    const Building_Resultant r = Compute_Building_Resultant(d, b);
    const bool fv = Is_Valid_Gust_Pressure(f.q), rv = Is_Valid_Gust_Pressure(r.q);
    char qf[32], qr[32], rf[32], rr[32];
    Cell(qf, sizeof qf, "%8.2f", f.q, fv, 8);
    Cell(qr, sizeof qr, "%8.2f", r.q, rv, 8);
    Cell(rf, sizeof rf, "%8.2f", f.r, fv, 8);
    Cell(rr, sizeof rr, "%8.2f", r.r, rv, 8);

    const bool din = NORM_KIND == NORM_DIN_1055_4;
    // Under the rule's lines, what c_s c_d = 1.0 (DIN 1055-4: the building
    // not prone to gust resonance) rests on.
    Structural_Factor_Line lines[STRUCTURAL_FACTOR_LINES];
    const int notes = Structural_Factor_Lines(p, true, lines);
    Decimal_Fprintf(fp, "#SHOWTABLE\n");
    if (din) {
        Decimal_Fprintf(fp, " 0 1 %d\n Ergebnisse\n \n", 4 + notes);
        Decimal_Fprintf(fp, "%s", " Die Ermittlung der resultierenden Windkraft erfolgt nach DIN 1055-4 Absatz 9.1 und 12.4. Die Dachform bleibt\n"_cp);
        Decimal_Fprintf(fp, "%s", " dabei unberücksichtigt. Nach DIN 1055-4 Absatz 9.1 (4) muss die Gesamtwindkraft ╬bR╬r mit einer horizontalen Ausmitte\n"_cp);
        Decimal_Fprintf(fp, "%s", " von b/10 (Wind von vorne) bzw. d/10 (Wind von rechts) angesetzt werden.\n"_cp);
        Structural_Factor_Rows(fp, lines, notes);
        Decimal_Fprintf(fp, " 1 0 -1 -1 2\n 27.0 54.0\n");
        Decimal_Fprintf(fp, "%s", "  Wind von vorne              Wind von rechts            nach DIN 1055-4\n"_cp);
    } else {
        Decimal_Fprintf(fp, " 0 1 %d\n Ergebnisse\n \n", 3 + notes);
        Decimal_Fprintf(fp, "%s", " Die Ermittlung der resultierenden Windkraft erfolgt nach EC1-1-4 Absatz 5.3 und 7.6. Die Dachform bleibt\n"_cp);
        // Where no rule gives c_s c_d = 1.0 for a direction, the sentence
        // does not say it is taken so without a word: the lines below say
        // what R then needs.
        bool covered = true;
        for (int i = 0; i < notes; ++i) covered = covered && !lines[i].warning;
        Decimal_Fprintf(fp, "%s", covered ? " dabei unberücksichtigt. Der Strukturbeiwert c╬\\s╬rc╬\\d╬r wird mit 1.0 angenommen.\n"_cp
                                          : " dabei unberücksichtigt. R wird mit dem Strukturbeiwert c╬\\s╬rc╬\\d╬r = 1.0 ermittelt:\n"_cp);
        Structural_Factor_Rows(fp, lines, notes);
        Decimal_Fprintf(fp, " 1 0 -1 -1 2\n 27.0 54.0\n");
        Decimal_Fprintf(fp, "%s", "  Wind von vorne              Wind von rechts            nach EC1-1-4\n"_cp);
    }
    Decimal_Fprintf(fp, "  h/d   = %8.2f            h/b   = %8.2f\n", d > 0 ? h / d : 0.0, b > 0 ? h / b : 0.0);
    Decimal_Fprintf(fp, "  d/b   = %8.2f            b/d   = %8.2f\n", f.ratio, r.ratio);
    if (din) {
        Decimal_Fprintf(fp, "  c╬\\f,0╬r  = %8.2f            c╬\\f,0╬r  = %8.2f           12.4 (Bild 15)\n"_cp, f.cf0, r.cf0);
        Decimal_Fprintf(fp, "  ┼     = %8.2f            ┼     = %8.2f           12.13 (Tabelle 16)\n"_cp, f.lambda, r.lambda);
        Decimal_Fprintf(fp, "  ╕╬\\┼╬r    = %8.2f            ╕╬\\┼╬r    = %8.2f           12.13 (Bild 26)\n"_cp, f.psi, r.psi);
        Decimal_Fprintf(fp, "  ╬b╙     = %8.2f m          ╙     = %8.2f m╬r         12.4 (3)\n"_cp, f.ze, r.ze);
        Decimal_Fprintf(fp, "  q(╙)  = %s kN/m²      q(╙)  = %s kN/m²     10.3\n"_cp, qf, qr);
        Decimal_Fprintf(fp, "  A╬\\ref╬r  = %8.2f m²         A╬\\ref╬r  = %8.2f m²        12.4 (2)\n"_cp, f.aref, r.aref);
        Decimal_Fprintf(fp, "  ╬bR     = %s kN         R     = %s kN╬r        c╬\\f,0╬r ╕╬\\┼╬r q(╙) A╬\\ref╬r\n"_cp, rf, rr);
    } else {
        Decimal_Fprintf(fp, "  c╬\\f,0╬r  = %8.2f            c╬\\f,0╬r  = %8.2f           7.6 (Bild 7.23)\n"_cp, f.cf0, r.cf0);
        Decimal_Fprintf(fp, "  ┼     = %8.2f            ┼     = %8.2f           7.13 (Tab 7.16)\n"_cp, f.lambda, r.lambda);
        Decimal_Fprintf(fp, "  ╕╬\\┼╬r    = %8.2f            ╕╬\\┼╬r    = %8.2f           7.13 (Bild 7.36)\n"_cp, f.psi, r.psi);
        Decimal_Fprintf(fp, "  q(h)  = %s kN/m²      q(h)  = %s kN/m²     7.6 (2) und 4.5\n"_cp, qf, qr);
        Decimal_Fprintf(fp, "  A╬\\ref╬r  = %8.2f m²         A╬\\ref╬r  = %8.2f m²        7.6 (2)\n"_cp, f.aref, r.aref);
        Decimal_Fprintf(fp, "  ╬bR     = %s kN         R     = %s kN╬r        c╬\\f,0╬r ╕╬\\┼╬r q(h) A╬\\ref╬r\n"_cp, rf, rr);
    }
    Decimal_Fprintf(fp, "#END_OF_TEXT\n");
    Restore_Number_Locale(previous);
}
