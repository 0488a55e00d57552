// The sections "Innendruck aus Durchlässigkeit der Wände" of the "Wind(2)"
// page: the opening areas, then the coefficients and ordinates.
#include <cmath>
#include <cstdio>

#include "basedata/gust_pressure.h"
#include "structures/internal_pressure.h"
#include "desktop/cp437.h"
#include "desktop/quibwin.h"
#include "nad/ec1_tables.h"
#include "sheetlib/decimal_format.h"
#include "sheetlib/view_area.h"
#include "building/load_case_module.h"

namespace {

constexpr int32_t SMALL_FONT = 0x1002;
constexpr int32_t NOTE_STYLE = 0x1006 | TEXT_FAINT_SHADOW;

void Black(int32_t area, int32_t x, int32_t y, const char* text, int32_t style = 0x1000)
{
    Add_Text(area, x, y, text, style, _BLACK_CI, 0);
}

void Bar_Text(int32_t area, int32_t x, int32_t y, const char* text, int32_t style = 0x1000)
{
    Add_Text(area, x, y, text, style, LOAD_CASE_BAR_COLOUR, 0);
}

// The table of c_pi by wind direction below a dominant face, as the print
// lists it: one row a zone of the dominant wall.
void Add_Dominant_Face_Table(int32_t area, int32_t* y, const Dominant_Face& f, double h, double b, double d, double q,
                             bool q_valid)
{
    Dominant_Face_Direction rows[4];
    Dominant_Face_Cpi(f, h, b, d, rows);
    static const int32_t X[5] = {22, 100, 170, 250, 330};
    char text[48];
    const char* const head[5] = {"Wind auf", "Bereich", "cpe,10", "cpi", "wi in kN/m²"_cp};
    for (int i = 0; i < 5; ++i) Black(area, X[i], *y, head[i], 0x1000 | TEXT_BOLD);
    *y += 16;
    for (int32_t wind = 0; wind < 4; ++wind)
        for (int32_t k = 0; k < rows[wind].count; ++k) {
            if (k == 0) Black(area, X[0], *y, INTERNAL_PRESSURE_WALL_NAMES[wind]);
            const char zone[2] = {rows[wind].zones[k], '\0'};
            Black(area, X[1] + 15, *y, zone);
            Decimal_Snprintf(text, sizeof text, "%+.2f", rows[wind].cpe[k]);
            Black(area, X[2], *y, text);
            Decimal_Snprintf(text, sizeof text, "%+.2f", rows[wind].cpi[k]);
            Black(area, X[3], *y, text, 0x1000 | TEXT_BOLD);
            if (q_valid) Decimal_Snprintf(text, sizeof text, "%+.2f", rows[wind].cpi[k] * q);
            else Decimal_Snprintf(text, sizeof text, "%s", "unzulässig"_cp);
            Black(area, X[4], *y, text);
            *y += 15;
        }
}

}  // namespace

// The note on wholly open sides of DIN EN 1991-1-4:2010-12, 7.2.9 (2), in
// four lines from *y.
void Add_Open_Sides_Note(int32_t area, int32_t* y, int32_t colour)
{
    static const char* const LINES[4] = {
        "Beträgt an mindestens zwei Seiten eines Gebäudes (Fassade oder Dach) die Gesamtfläche"_cp,
        "der Öffnungen einer jeden Seite mehr als 30 % der Fläche einer Seite, so gelten die beiden"_cp,
        "Seiten als gänzlich offene Seiten und die Windlast auf dieses Gebäude ist anhand der"_cp,
        "Regeln in den 7.3 (Freistehende Dächer) und 7.4 (Freistehende Wände) zu ermitteln."_cp,
    };
    const int32_t steps[4] = {12, 12, 12, 25};
    for (int i = 0; i < 4; ++i) {
        Add_Text(area, 22, *y, LINES[i], NOTE_STYLE, colour, 0);
        *y += steps[i];
    }
}

void Build_Permeability_Section(int32_t area, int32_t* y)
{
    Project_Record* p = CURRENT_PROJECT;
    if (!Add_Load_Case_Bar(area, y, "Innendruck aus Durchlässigkeit der Wände"_cp, &p->permeability_enabled)) return;
    if (p->base_norm == 1) {
        Black(area, 22, *y, "Hinweis:", NOTE_STYLE);
        *y += 11;
        Black(area, 22, *y, "vgl. DIN EN 1991-1-4:2010-12, 7.2.9 (2)", 0x1005 | TEXT_FAINT_SHADOW);
        *y += 16;
        Add_Open_Sides_Note(area, y, LOAD_CASE_BAR_COLOUR);
    }
    Black(area, 22, *y, "Beschreibung der Öffnungen:"_cp, 0x1000 | TEXT_BOLD);
    *y += 25;

    double* fields[4] = {&p->opening_area_front, &p->opening_area_right, &p->opening_area_back,
                         &p->opening_area_left};
    for (double* v : fields) *v = std::isnan(*v) ? 0.0 : std::fabs(*v);

    Black(area, 22, *y, "Wand");
    Black(area, 90, *y, "Öffnungsfläche"_cp);
    Add_Line(area, 22, *y + 6, 200, *y + 6, _BLACK_CI);
    Add_Line(area, 70, *y - 11, 70, *y + 96, _BLACK_CI);
    *y += 24;
    static const char* const SUBSCRIPTS[4] = {"iv", "ir", "ih", "il"};
    for (int i = 0; i < 4; ++i) {
        const int32_t row = *y + 22 * i;
        Black(area, 22, row, INTERNAL_PRESSURE_WALL_NAMES[i]);
        Black(area, 76, row, "A   =");
        Black(area, 85, row + 2, SUBSCRIPTS[i], SMALL_FONT);
        Add_Number_Field(area, 115, row, fields[i], "%7.2f", 0, _BLACK_CI, &LOAD_CASE_ENABLED_CELL);
        Black(area, 186, row, "m²"_cp);
    }
    if (NORM_KIND == NORM_DIN_1055_4) {
        static const char* const CLAUSE[5] = {"Die Berechnung der Lastordinaten", "erfolgt nach DIN 1055-4 Abs. 12.1.8.",
                                              "Hierbei darf die Öffnungsfläche"_cp, "maximal 30% der bezugnehmenden",
                                              "Wandfläche betragen!"_cp};
        for (int i = 0; i < 5; ++i) Bar_Text(area, 250, *y + 16 * i, CLAUSE[i]);
    } else {
        static const char* const CLAUSE[3] = {"Die Bestimmung der Lastordinaten", "erfolgt nach DIN EN 1991-1-4:2010-12",
                                              "Absatz 7.2.9 (7.1) - (7.3)"};
        for (int i = 0; i < 3; ++i) Bar_Text(area, 250, *y + 16 * i, CLAUSE[i]);
    }
    *y += 100;
}

void Build_Cpi_Results_Section(int32_t area, int32_t* y)
{
    const Project_Record* p = CURRENT_PROJECT;
    double areas[4];
    Opening_Areas(p, areas);
    const double total = Opening_Total(areas);
    if (!p->permeability_enabled || !(total > 0.0)) return;
    double h, b, d;
    Internal_Pressure_Dimensions(&h, &b, &d);
    const double q = Compute_Structure_Gust_Pressure(h, h);
    const bool q_valid = Is_Valid_Gust_Pressure(q);
    char text[200];

    if (NORM_KIND != NORM_DIN_1055_4) {
        const Dominant_Face f = Find_Dominant_Face(areas);
        if (f.wall >= 0) {
            Decimal_Snprintf(text, sizeof text, "Die Wand %s ist für den Innendruck dominant."_cp,
                          INTERNAL_PRESSURE_WALL_NAMES[f.wall]);
            Black(area, 22, *y, text, 0x1000 | TEXT_BOLD);
            *y += 20;
            Decimal_Snprintf(text, sizeof text, "c   = %.2f c", f.factor);
            Black(area, 22, *y, text);
            Black(area, 29, *y + 2, "pi", SMALL_FONT);
            Black(area, 92, *y + 2, "pe", SMALL_FONT);
            *y += 20;
            // The value of each wind direction, as the print lists it.
            Add_Dominant_Face_Table(area, y, f, h, b, d, q, q_valid);
            *y += 8;
            Bar_Text(area, 22, *y, "c    ist der Außendruckbeiwert der dominanten Seite. Liegen die Öffnungen"_cp);
            Bar_Text(area, 29, *y + 2, "pe", SMALL_FONT);
            *y += 16;
            Bar_Text(area, 22, *y, "der dominanten Seitenfläche in Bereichen mit unterschiedlichen Außendruck-"_cp);
            *y += 16;
            Bar_Text(area, 22, *y, "beiwerten, ist ein mit den Öffnungsflächen gewichteter Mittelwert zu ermitteln."_cp);
            *y += 28;
            return;
        }
    }

    if (q_valid)
        Decimal_Snprintf(text, sizeof text, "Böengeschwindigkeitsdruck q(h) = %.2f kN/m² (entspr. Register Wind(1))"_cp, q);
    else
        Decimal_Snprintf(text, sizeof text, "%s", "Böengeschwindigkeitsdruck q(h) = unzulässig (entspr. Register Wind(1))"_cp);
    Black(area, 25, *y, text);
    *y += 5;
    Add_Picture(area, "ZOLT-Innendruck.bmp", 20, *y, 520, *y + 470, LOAD_CASE_LABEL_COLOUR);
    Black(area, 25, *y + 12,
          NORM_KIND == NORM_DIN_1055_4 ? "Innendruckbeiwerte cpi nach DIN 1055-4 Bild 10"
                                       : "Innendruckbeiwerte cpi nach DIN EN 1991-1-4:2010-12 Bild 7.13",
          0x1000 | TEXT_BOLD);
    *y += 28;
    static const int32_t ROW_Y[4] = {44, 117, 190, 263};
    for (int32_t wall = 0; wall < 4; ++wall) {
        const Permeability_Row r = Compute_Permeability_Row(wall, areas, h, b, d);
        const int32_t row = *y + ROW_Y[wall];
        Decimal_Snprintf(text, sizeof text, "%.2f", r.mu);
        Black(area, 128, row, text);
        if (NORM_KIND != NORM_DIN_1055_4) {
            Decimal_Snprintf(text, sizeof text, "h/d = %.2f", r.h_d);
            Black(area, 128, row - 33, text);
        }
        Format_Cpi_Values(text, sizeof text, r.c1, r.c2, nullptr);
        Black(area, 216, row, text);
        if (q_valid)
            Format_Cpi_Values(text, sizeof text, r.c1 * q, r.c2 * q, "kN/m²"_cp);
        else
            Decimal_Snprintf(text, sizeof text, "%s", "unzulässig"_cp);
        Black(area, 390, row, text, 0x1000 | TEXT_BOLD);
    }
    *y += 440;
}
