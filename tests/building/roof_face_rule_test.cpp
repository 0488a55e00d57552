// A face flatter than 5° beside steeper faces: each face of a hipped or an
// unsymmetrical duo-pitch roof is judged by its own pitch.  A face of 5° or
// more keeps its row of DIN EN 1991-1-4 Tables 7.4a/b and 7.5; the zones of
// a flatter face take, zone by zone and set by set, the more onerous (the
// larger suction, c_pe,10 and c_pe,1 each; the larger pressure) of the
// table's value, its 5° row and Table 7.2 with sharp eaves (7.2.3(1): F, G,
// H by name, I for the other zones).  The print says, face by face, which
// rule gives its zones.  Hand values from the tables' rows, interpolated
// linearly within a value set where the pitch lies between two rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/flat_roof_rule.h"
#include "building/roof_codes.h"
#include "ec1_test_tables.h"
#include "nad/ec1_tables.h"
#include "printed_roof_tables.h"
#include "record/print_list.h"

namespace {

class Roof_Face_Rule : public ::testing::Test {
protected:
    Saved_EC1_State saved;
    int32_t saved_kind = NORM_KIND, saved_chapter = PRINT_CHAPTER_NUMBER;

    void SetUp() override
    {
        Reset_Project_Record(CURRENT_PROJECT);
        Project_Record& p = *CURRENT_PROJECT;
        p.building_enabled = 1;
        p.overhang_front = p.overhang_back = p.overhang_left = p.overhang_right = 0;
        p.eaves_type = EAVES_SHARP;
        p.increased_loads_enabled = 1;   // one load area of 1 m²: its row is c_pe,1
        p.roof_load_area_count = 1;
        p.roof_load_areas[0] = 1.0;
        PRINT_CHAPTER_NUMBER = 2;
        Use_Norm(NORM_EC1_1_4_NA);
    }
    void TearDown() override
    {
        NORM_KIND = saved_kind;
        PRINT_CHAPTER_NUMBER = saved_chapter;
    }
    void Use_Norm(int32_t kind) { ASSERT_TRUE(Use_Shipped_Norm(kind)) << "shipped EC1 tables not found"; }
};

// One zone as the table prints it: c_pe,10 of the first set, its c_pe,1 (the
// load area of 1 m²: suction only, 0 for none), the alternative (0: "-").
struct Zone_Value {
    const char* zone;
    double cpe10, cpe1, alt;
};

// The n-th row (0-based) of the label in the first table, as zone values.
double Row_Value(const Printed_Roof& roof, size_t table, const std::string& label, int nth, const std::string& zone)
{
    if (table >= roof.tables.size()) return NAN;
    const Printed_Table& t = roof.tables[table];
    int seen = 0;
    for (const Printed_Row& r : t.rows) {
        if (r.label != label || seen++ != nth) continue;
        for (size_t i = 0; i < t.zones.size() && i < r.values.size(); ++i)
            if (t.zones[i] == zone) return r.values[i];
    }
    return NAN;
}

// The zones of one block (nth: the block of a roof half along the ridge).
void Expect_Zones(const Printed_Roof& roof, int nth, const std::vector<Zone_Value>& want, double q,
                  const std::string& what)
{
    for (const Zone_Value& z : want) {
        const std::string where = what + " zone " + z.zone;
        EXPECT_NEAR(Row_Value(roof, 0, "cpe10", nth, z.zone), z.cpe10, 0.005 + 1e-9) << where;
        EXPECT_NEAR(Row_Value(roof, 0, "ord", nth, z.zone), z.cpe10 * q, 0.005 + 1e-9) << where;
        const double alt = Row_Value(roof, 0, "alt", nth, z.zone);
        if (z.alt != 0.0 || !std::isnan(alt)) {
            EXPECT_NEAR(alt, z.alt, 0.005 + 1e-9) << where << " alternativ";
        }
        EXPECT_NEAR(Row_Value(roof, 1, "cpeA1", nth, z.zone), z.cpe1, 0.005 + 1e-9) << where << " c_pe,1";
    }
}

// Whether the print says face and rule: on one line, or the rule on the
// line after the face where both do not fit on one.
bool Says(const Printed_Roof& roof, const std::string& face, const std::string& rule)
{
    for (size_t i = 0; i < roof.lines.size(); ++i) {
        if (roof.lines[i] == " " + face + ": " + rule) return true;
        if (roof.lines[i] == " " + face + ":" && i + 1 < roof.lines.size() && roof.lines[i + 1] == "    " + rule)
            return true;
    }
    return false;
}

void Roof(int32_t form, int32_t symmetric, double h, double b, double d, double a1, double a2, double a = 0)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.roof_form = form, p.duo_pitch_symmetric = symmetric;
    p.building_height = h, p.building_width = b, p.building_depth = d;
    p.roof_pitch = a1, p.roof_pitch2 = a2, p.ridge_offset = a;
}

}  // namespace

// The hipped roof of the hand case: α1 3°, α2 40°, h 8, b 20, d 30, q 0.65
// kN/m² (wind zone 2 inland, NA.B.3).  Not a flat roof: the hip ends are
// 40°.  From the right Table 7.5 is entered with α1: its 5° row; the main
// faces (F to K) below 5° take the more onerous of it and Table 7.2 (F
// -1.8/-2.5 for -1.7/-2.5, H -0.7 for -0.6, and I's +0.2 on I, J, K); the
// 40° hip ends (L, M) the more onerous of that row and their own (L -1.2
// and -1.33, M -0.6 and -0.8; c_pe,1 -2.0 and -1.2 in both).  From the front (onto a hip end) Table 7.5
// is entered with α2 = 40°, 2/3 of the way from 30° to 45°: F -0.5 → -0.0
// gives -0.17 (c_pe,1 -1.5 → 0: -0.50) with +0.5 → +0.7: +0.63, G -0.17 /
// +0.70, H -0.07 / +0.53, I -0.33, J -0.63 (-1.2 → -0.6: -0.80); the main
// faces (L, M, N) below 5° the more onerous of the 40° row (L -1.33, M
// -0.80, N -0.20), the 5° row (L -1.2, M -0.6, N -0.4) and I's +0.2.
TEST_F(Roof_Face_Rule, HippedRoofWithMainFacesAt3AndHipEndsAt40)
{
    Roof(ROOF_HIPPED, 1, 8, 20, 30, 3, 40);
    EXPECT_FALSE(Roof_Counts_As_Flat(*CURRENT_PROJECT));
    const double q = 0.65;
    const Printed_Roof right = Print_Roof_Of_Direction(WIND_FROM_RIGHT, q);
    Expect_Zones(right, 0,
                 {{"F", -1.8, -2.5, 0}, {"G", -1.2, -2.0, 0}, {"H", -0.7, -1.2, 0}, {"I", -0.3, -0.3, 0.2},
                  {"J", -0.6, -0.6, 0.2}, {"K", -0.6, -0.6, 0.2}, {"L", -1.4 + 0.1 * 2 / 3, -2.0, 0}, {"M", -0.8, -1.2, 0}},
                 q, "right");
    EXPECT_TRUE(Says(right, "Dachflächen α1 = 3° < 5° nach EC1-1-4 7.2.3 (1), Bereiche F, G, H, I, J, K",
                     "der ungünstigere Wert aus Tab. 7.5 (α = 5°) und Tab. 7.2 (Flachdach, scharfkantig; J, K wie I)"));
    EXPECT_TRUE(Says(right, "Walmflächen α2 = 40°, Bereiche L, M",
                     "der ungünstigere Wert aus Tab. 7.5 (α = 5° und 40°) nach EC1-1-4 7.2.6"));
    EXPECT_FALSE(right.Has_Line_Containing("Flachdach nach"));
    EXPECT_TRUE(right.Has_Line_Containing("für Walmdächer nach EC1-1-4 / Tab. 7.5 (░=0°)"));

    const Printed_Roof front = Print_Roof_Of_Direction(WIND_FROM_FRONT, q);
    Expect_Zones(front, 0,
                 {{"F", -0.5 / 3, -0.5, 0.7 - 0.2 / 3}, {"G", -0.5 / 3, -0.5, 0.7}, {"H", -0.2 / 3, -0.2 / 3, 0.6 - 0.2 / 3},
                  {"I", -1.0 / 3, -1.0 / 3, 0}, {"J", -0.6 - 0.1 / 3, -0.8, 0}, {"L", -1.3 - 0.1 / 3, -2.0, 0.2},
                  {"M", -0.8, -1.2, 0.2}, {"N", -0.4, -0.4, 0.2}},
                 q, "front");
    EXPECT_TRUE(Says(front, "Walmflächen α2 = 40°, Bereiche F, G, H, I, J", "Tab. 7.5 nach EC1-1-4 7.2.6"));
    EXPECT_TRUE(Says(front, "Dachflächen α1 = 3° < 5° nach EC1-1-4 7.2.3 (1), Bereiche L, M, N",
                     "der ungünstigere Wert aus Tab. 7.5 (α = 40° und 5°) und Tab. 7.2 (Flachdach, scharfkantig; L, M, N wie I)"));

    // DIN 1055-4: its Tabellen 7 and 4 (the same values), its clauses.
    Use_Norm(NORM_DIN_1055_4);
    const Printed_Roof din = Print_Roof_Of_Direction(WIND_FROM_FRONT, q);
    EXPECT_NEAR(din.At("cpe10", "N"), -0.4, 1e-9);
    EXPECT_TRUE(Says(din, "Walmflächen α2 = 40°, Bereiche F, G, H, I, J", "Tab. 7 nach DIN 1055-4 12.1.6"));
    EXPECT_TRUE(Says(din, "Dachflächen α1 = 3° < 5° nach DIN 1055-4 12.1.3 (1), Bereiche L, M, N",
                     "der ungünstigere Wert aus Tab. 7 (α = 40° und 5°) und Tab. 4 (Flachdach, scharfkantig; L, M, N wie I)"));
}

// The unsymmetrical duo-pitch roofs of the hand cases, h 8, b 12, d 20, q
// 0.61 kN/m².  α1 10°, α2 3°, a 8: from the right the 3° half is windward:
// F, G, H the more onerous of Table 7.4a's 5° row (-1.7/-2.5, -1.2/-2.0,
// -0.6/-1.2, each +0.0) and Table 7.2 (-1.8/-2.5, -1.2/-2.0, -0.7/-1.2),
// ordinates F -1.10, H -0.43; I, J of the 10° half, halfway between 5° and
// 15°: I -0.5, J -0.8 (-1.05) / +0.1.  Along the ridge the 3° half takes
// Table 7.2's F -1.8 (-2.5) for Table 7.4b's -1.6 (-2.2), G -1.3 (-2.0), H
// -0.7 (-1.2), I -0.6 with Table 7.2's +0.2; the 10° half its own row, F
// -1.45 (-2.1), G -1.3 (-2.0), H -0.65 (-1.2), I -0.55.  From the left the
// 10° half is windward (F -1.3 (-2.25) / +0.1) and the 3° half leeward:
// I -0.6 / +0.2, J -0.6 / +0.2.
// α1 20°, α2 4.9°, a 6: from the right the same F, G, H; I and J at 20°
// (a third of the way from 15° to 30°): I -0.4, J -0.83 (-1.17).  From the
// left F at 20° -0.77 (-1.83) / +0.37, the 4.9° half I, J -0.6 / +0.2.
TEST_F(Roof_Face_Rule, UnsymmetricalDuoPitchRoofsWithAHalfBelow5Degrees)
{
    const double q = 0.61;
    Roof(ROOF_DUO_PITCH, 0, 8, 12, 20, 10, 3, 8);
    EXPECT_FALSE(Roof_Counts_As_Flat(*CURRENT_PROJECT));
    const Printed_Roof right = Print_Roof_Of_Direction(WIND_FROM_RIGHT, q);
    Expect_Zones(right, 0,
                 {{"F", -1.8, -2.5, 0}, {"G", -1.2, -2.0, 0}, {"H", -0.7, -1.2, 0}, {"I", -0.5, -0.5, 0},
                  {"J", -0.8, -1.05, 0.1}},
                 q, "10°/3° right");
    EXPECT_NEAR(right.At("ord", "F"), -1.10, 1e-9);
    EXPECT_NEAR(right.At("ord", "H"), -0.43, 1e-9);
    EXPECT_TRUE(Says(right, "rechte Dachhälfte α2 = 3° < 5° nach EC1-1-4 7.2.3 (1), Bereiche F, G, H",
                     "der ungünstigere Wert aus Tab. 7.4a (α = 5°) und Tab. 7.2 (Flachdach, scharfkantig)"));
    EXPECT_TRUE(Says(right, "linke Dachhälfte α1 = 10°, Bereiche I, J", "Tab. 7.4a nach EC1-1-4 7.2.5"));
    EXPECT_FALSE(right.Has_Line_Containing("Die Ordinaten der Bereiche F, G und H werden mit"));

    const Printed_Roof front = Print_Roof_Of_Direction(WIND_FROM_FRONT, q);
    Expect_Zones(front, 0, {{"F", -1.45, -2.1, 0}, {"G", -1.3, -2.0, 0}, {"H", -0.65, -1.2, 0}, {"I", -0.55, -0.55, 0}},
                 q, "10°/3° front, left half");
    Expect_Zones(front, 1, {{"F", -1.8, -2.5, 0}, {"G", -1.3, -2.0, 0}, {"H", -0.7, -1.2, 0}, {"I", -0.6, -0.6, 0.2}},
                 q, "10°/3° front, right half");
    EXPECT_TRUE(Says(front, "rechte Dachhälfte α2 = 3° < 5° nach EC1-1-4 7.2.3 (1), Bereiche F, G, H, I",
                     "der ungünstigere Wert aus Tab. 7.4b (α = 5°) und Tab. 7.2 (Flachdach, scharfkantig)"));
    EXPECT_TRUE(Says(front, "linke Dachhälfte α1 = 10°, Bereiche F, G, H, I", "Tab. 7.4b nach EC1-1-4 7.2.5"));

    const Printed_Roof left = Print_Roof_Of_Direction(WIND_FROM_LEFT, q);
    Expect_Zones(left, 0,
                 {{"F", -1.3, -2.25, 0.1}, {"G", -1.0, -1.75, 0.1}, {"H", -0.45, -0.75, 0.1}, {"I", -0.6, -0.6, 0.2},
                  {"J", -0.6, -0.6, 0.2}},
                 q, "10°/3° left");
    EXPECT_TRUE(Says(left, "rechte Dachhälfte α2 = 3° < 5° nach EC1-1-4 7.2.3 (1), Bereiche I, J",
                     "der ungünstigere Wert aus Tab. 7.4a (α = 5°) und Tab. 7.2 (Flachdach, scharfkantig; J wie I)"));

    Roof(ROOF_DUO_PITCH, 0, 8, 12, 20, 20, 4.9, 6);
    Expect_Zones(Print_Roof_Of_Direction(WIND_FROM_RIGHT, q), 0,
                 {{"F", -1.8, -2.5, 0}, {"G", -1.2, -2.0, 0}, {"H", -0.7, -1.2, 0}, {"I", -0.4, -0.4, 0},
                  {"J", -1.0 + 0.5 / 3, -1.5 + 1.0 / 3, 0}},
                 q, "20°/4.9° right");
    Expect_Zones(Print_Roof_Of_Direction(WIND_FROM_LEFT, q), 0,
                 {{"F", -0.9 + 0.4 / 3, -2.0 + 0.5 / 3, 0.2 + 0.5 / 3}, {"I", -0.6, -0.6, 0.2}, {"J", -0.6, -0.6, 0.2}},
                 q, "20°/4.9° left");
    // Under DIN 1055-4 Tabelle 6 and 4, its 12.1.5 and 12.1.3 (1).
    Use_Norm(NORM_DIN_1055_4);
    const Printed_Roof din = Print_Roof_Of_Direction(WIND_FROM_LEFT, q);
    EXPECT_NEAR(din.At("cpe10", "I"), -0.6, 1e-9);
    EXPECT_TRUE(Says(din, "linke Dachhälfte α1 = 20°, Bereiche F, G, H", "Tab. 6 nach DIN 1055-4 12.1.5"));
    EXPECT_TRUE(Says(din, "rechte Dachhälfte α2 = 4.9° < 5° nach DIN 1055-4 12.1.3 (1), Bereiche I, J",
                     "der ungünstigere Wert aus Tab. 6 (α = 5°) und Tab. 4 (Flachdach, scharfkantig; J wie I)"));
}

// Own case: a hipped roof with hip ends flatter than 5° (α1 30°, α2 4°, h
// 10, b 10, d 100; the hips meet the ridge, tan 4° ≥ 0.1·tan 30°).  From
// the right (Table 7.5 entered with 30°) the main faces keep the 30° row,
// F -0.5 (-1.5) / +0.5; the hip ends' L and M the more onerous of the 30°
// row (L -1.4 (-2.0), M -0.8 (-1.2)), the 5° row (-1.2, -0.6) and I's +0.2.
// From the front (entered with 4°: the 5° row) the hip ends take Table
// 7.2's F -1.8 and H -0.7, I and J I's +0.2; the 30° main faces, a face
// of 5° or more, the more onerous of that row (L -1.2 (-2.0), M -0.6
// (-1.2), N -0.4) and their own 30° row (L -1.4 (-2.0), M -0.8 (-1.2), N
// -0.2): L -1.4, M -0.8, N -0.4.
TEST_F(Roof_Face_Rule, HippedRoofWithHipEndsBelow5Degrees)
{
    Roof(ROOF_HIPPED, 1, 10, 10, 100, 30, 4);
    const Printed_Roof right = Print_Roof_Of_Direction(WIND_FROM_RIGHT, 1.0);
    Expect_Zones(right, 0,
                 {{"F", -0.5, -1.5, 0.5}, {"H", -0.2, -0.2, 0.4}, {"K", -0.5, -0.5, 0}, {"L", -1.4, -2.0, 0.2},
                  {"M", -0.8, -1.2, 0.2}},
                 1.0, "30°/4° right");
    EXPECT_TRUE(Says(right, "Dachflächen α1 = 30°, Bereiche F, G, H, I, J, K", "Tab. 7.5 nach EC1-1-4 7.2.6"));
    EXPECT_TRUE(Says(right, "Walmflächen α2 = 4° < 5° nach EC1-1-4 7.2.3 (1), Bereiche L, M",
                     "der ungünstigere Wert aus Tab. 7.5 (α = 30° und 5°) und Tab. 7.2 (Flachdach, scharfkantig; L, M wie I)"));
    const Printed_Roof front = Print_Roof_Of_Direction(WIND_FROM_FRONT, 1.0);
    Expect_Zones(front, 0,
                 {{"F", -1.8, -2.5, 0}, {"G", -1.2, -2.0, 0}, {"H", -0.7, -1.2, 0}, {"I", -0.3, -0.3, 0.2},
                  {"J", -0.6, -0.6, 0.2}, {"L", -1.4, -2.0, 0}, {"M", -0.8, -1.2, 0}, {"N", -0.4, -0.4, 0}},
                 1.0, "30°/4° front");
    EXPECT_TRUE(Says(front, "Dachflächen α1 = 30°, Bereiche L, M, N",
                     "der ungünstigere Wert aus Tab. 7.5 (α = 5° und 30°) nach EC1-1-4 7.2.6"));
}

// A zone whose table gives it one value has that value in both sets, also
// where another face brings two sets: its first set never reads "-" as if
// the zone took no load.  Hipped α1 3°, α2 60° (h 10, b 16, d 28), wind onto
// the 60° hip end: Table 7.5's 60° row gives F, G, H +0.7 alone, the 3° main
// faces two sets (L -1.2 / +0.2 by Table 7.2's I).  Unsymmetrical duo-pitch
// α1 0°, α2 75°, a 14 (h 10, b 16, d 24), wind from the right onto the 75°
// half: Table 7.4a's 75° row F, G, H +0.8 alone, the flat half's I, J
// -0.6 / +0.2 (the 5° row and Table 7.2's I).  DIN 1055-4 Tabellen 7 and
// 6 give the same values.
TEST_F(Roof_Face_Rule, AZoneWithOneValueCarriesItInBothSets)
{
    struct Case {
        int32_t form, symmetric;
        double h, b, d, a1, a2, a;
        int32_t direction;
        double single;   // F, G, H
    };
    const Case cases[] = {{ROOF_HIPPED, 1, 10, 16, 28, 3, 60, 0, WIND_FROM_FRONT, 0.7},
                          {ROOF_DUO_PITCH, 0, 10, 16, 24, 0, 75, 14, WIND_FROM_RIGHT, 0.8}};
    for (int32_t kind : {NORM_EC1_1_4_NA, NORM_DIN_1055_4}) {
        Use_Norm(kind);
        for (const Case& c : cases) {
            Roof(c.form, c.symmetric, c.h, c.b, c.d, c.a1, c.a2, c.a);
            const Printed_Roof roof = Print_Roof_Of_Direction(c.direction, 1.0);
            const std::string what = std::string(kind == NORM_DIN_1055_4 ? "DIN " : "NA ") +
                                     (c.form == ROOF_HIPPED ? "hipped 3/60" : "unsymmetrical 0/75");
            for (const char* zone : {"F", "G", "H"}) {
                EXPECT_NEAR(Row_Value(roof, 0, "cpe10", 0, zone), c.single, 1e-9) << what << " " << zone;
                EXPECT_NEAR(Row_Value(roof, 0, "ord", 0, zone), c.single, 1e-9) << what << " " << zone;
                EXPECT_NEAR(Row_Value(roof, 0, "alt", 0, zone), c.single, 1e-9) << what << " " << zone;
            }
            const char* flat_zone = c.form == ROOF_HIPPED ? "L" : "I";
            EXPECT_NEAR(Row_Value(roof, 0, "cpe10", 0, flat_zone), c.form == ROOF_HIPPED ? -1.2 : -0.6, 1e-9) << what;
            EXPECT_NEAR(Row_Value(roof, 0, "alt", 0, flat_zone), 0.2, 1e-9) << what;
        }
    }
}
