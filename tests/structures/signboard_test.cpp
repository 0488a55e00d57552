// The signboard case (DIN EN 1991-1-4:2010-12 7.4.3): F = cf · q(ze) · Aref
// with cf = 1.80, ze = zg + h/2, Aref = b · h; its clamps, the free-wall
// hint and the print page.  q(z) comes from the normative inland profile of
// the German annex (NA.B.3.2, Table NA.B.3) with q_ref = 0.39 kN/m²:
// q = 1.5 q_ref = 0.585 kN/m² for z ≤ 7 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "basedata/gust_pressure.h"
#include "record/print_list.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"
#include "structures/load_case_print_pages.h"
#include "structures/signboard.h"
#include "tests/building/ec1_test_tables.h"
#include "tests/frame/print_page_lines.h"

namespace {

class Signboard : public ::testing::Test {
protected:
    Test_EC1_Block tables;
    int32_t saved_kind = NORM_KIND, saved_german = GERMAN_RULES, saved_chapter = PRINT_CHAPTER_NUMBER;
    void SetUp() override
    {
        for (int i = EC1_TAB_WALLS; i <= EC1_TAB_HIPPED; ++i) tables.Define(i);
        Project_Record fresh;
        Reset_Project_Record(&fresh);
        NORM_KIND = NORM_EC1_1_4_NA;
        GERMAN_RULES = 1;
        PRINT_CHAPTER_NUMBER = 2;
        Project_Record& p = *CURRENT_PROJECT;
        p = fresh;
        p.site_profile = 3;
        p.q_ref = 0.39;
        p.wind_zone = 2;
        p.altitude_factor = 1.0;
        p.topography_case = TOPO_NONE;
        p.signboard_enabled = 1;
    }
    void TearDown() override
    {
        NORM_KIND = saved_kind;
        GERMAN_RULES = saved_german;
        PRINT_CHAPTER_NUMBER = saved_chapter;
    }
};

std::vector<std::string> Page() { return Page_Lines([](FILE* fp) { Print_Signboard_Page(fp, 7); }); }

TEST_F(Signboard, DefaultBoardForceByHand)
{
    // b 3, h 2, zg 1.5: ze = 1.5 + 1 = 2.5 m, q(2.5) = 1.5 · 0.39 = 0.585,
    // Aref = 6 m², F = 1.8 · 0.585 · 6 = 6.318 kN.
    Compute_Signboard_Force();
    const Signboard_Result& r = SIGNBOARD_RESULT;
    EXPECT_DOUBLE_EQ(r.z_e, 2.5);
    EXPECT_NEAR(r.q_ze, 0.585, 1e-9);
    EXPECT_DOUBLE_EQ(r.a_ref, 6.0);
    EXPECT_DOUBLE_EQ(r.c_f, 1.8);
    EXPECT_NEAR(r.force, 6.318, 1e-9);
}

TEST_F(Signboard, TallBoardUsesQAtItsCentre)
{
    // b 5, h 6, zg 8: ze = 11 m; q(11) = 1.7 · 0.39 · 1.1^0.37 (Table NA.B.3,
    // 7 m < z ≤ 50 m) = 0.6630 · 1.03590 = 0.68680; F = 1.8 · 0.68680 · 30.
    Project_Record& p = *CURRENT_PROJECT;
    p.signboard_width = 5, p.signboard_height = 6, p.signboard_clearance = 8;
    Compute_Signboard_Force();
    const double q = 1.7 * 0.39 * std::pow(1.1, 0.37);
    EXPECT_NEAR(SIGNBOARD_RESULT.q_ze, q, 1e-9);
    EXPECT_NEAR(SIGNBOARD_RESULT.force, 1.8 * q * 30.0, 1e-9);
    EXPECT_NEAR(SIGNBOARD_RESULT.force, 37.09, 0.01);
}

TEST_F(Signboard, ClampsAreWrittenIntoTheRecord)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.signboard_width = 0, p.signboard_height = -1, p.signboard_clearance = -2;
    Clamp_Signboard_Inputs(&p);
    EXPECT_DOUBLE_EQ(p.signboard_width, 0.1);
    EXPECT_DOUBLE_EQ(p.signboard_height, 0.1);
    EXPECT_DOUBLE_EQ(p.signboard_clearance, 0.0);
    Compute_Signboard_Force();
    EXPECT_DOUBLE_EQ(SIGNBOARD_RESULT.z_e, 0.05);   // ze = 0 + 0.1/2
    EXPECT_NEAR(SIGNBOARD_RESULT.force, 1.8 * 0.585 * 0.01, 1e-12);
}

TEST_F(Signboard, FreeWallHintOnlyForWideBoardsNearTheGround)
{
    struct Case { double b, h, zg; bool hint; };
    // b > h and zg < h/4, both strict (7.4.3 (1) note).
    const Case cases[] = {{4, 2, 0.4, true}, {4, 2, 0.5, false}, {2, 2, 0.4, false}, {2.01, 2, 0.0, true}};
    for (const Case& c : cases) {
        Project_Record& p = *CURRENT_PROJECT;
        p.signboard_width = c.b, p.signboard_height = c.h, p.signboard_clearance = c.zg;
        EXPECT_EQ(Signboard_Is_Free_Wall(&p), c.hint) << c.b << " " << c.h << " " << c.zg;
    }
}

TEST_F(Signboard, PrintPageCarriesTheValuesAndTheHeavyForceLine)
{
    const auto lines = Page();
    ASSERT_FALSE(lines.empty());
    // The title heads the graphic; the counts of its (empty) caption follow.
    const auto title = std::find(lines.begin(), lines.end(), " ╬@2.7 Anzeigetafel");
    ASSERT_NE(title, lines.end()) << All(lines);
    ASSERT_NE(title + 1, lines.end());
    EXPECT_EQ(*(title + 1), "0 0 0");
    EXPECT_TRUE(Has_Line(lines, "27 0.0 0.0 %FONT%\\Anzeigetafel.ocm"));
    EXPECT_TRUE(Has_Line(lines, "2 1020  250 «b   = 3.00 m»"));
    EXPECT_TRUE(Has_Line(lines, "2 1020 515 «q(ze) = q(2.50) = 0.58 kN/m²»") ||
                Has_Line(lines, "2 1020 515 «q(ze) = q(2.50) = 0.59 kN/m²»"));
    EXPECT_TRUE(Has_Line(lines, "2 1020 565 «Aref = 6.000 m²»"));   // b · h = 3 · 2, "%.3f"
    EXPECT_TRUE(Has_Line(lines, "2 1020 615 «cf = 1.8000»"));   // 7.4.3, "%.4f"
    EXPECT_TRUE(Has_Line(lines, "2 1020 695 «Resultierende Windlast  F = 6.32 kN»"));
    EXPECT_TRUE(Has_Line(lines, "2 1022 695 «Resultierende Windlast  F = 6.32 kN»"));
    EXPECT_EQ(lines.back(), " -1");
}

// 7.4.3 (1): with zg < h/4 and b/h > 1 the board is a free-standing wall
// (7.4.1), solid, from the ground to the board's top edge, l from its
// width: Table 7.9 with φ = 1 replaces the force of c_f = 1.8.
// b 8, h 2, zg 0.3 < 0.5: wall h 2.3, l 8, l/h 3.478, between l/h 3 and 5:
// t = 0.2391, A = 2.3 + 0.6 t = 2.443, B = 1.4 + 0.4 t = 1.496; zone A up to
// 0.3 h = 0.69 m from each end, B between (C and D would start at 2 h =
// 4.6 m from an end, but the other end's B covers them); q(2.3) = 1.5 ·
// 0.39 = 0.585: A ± 1.43 kN/m², B ± 0.88 kN/m².
// Own case: b 12, h 3, zg 0.5 < 0.75: wall h 3.5, l/h 3.429, t = 0.2143,
// A = 2.429, B = 1.486; A up to 1.05 m: A ± 1.42, B ± 0.87 kN/m².
TEST_F(Signboard, BoardNearTheGroundIsLoadedAsAFreeStandingWall)
{
    Project_Record& p = *CURRENT_PROJECT;
    const struct {
        double b, h, zg, wall_h, a, b_cp, a_end;
        const char* row_a;
        const char* row_b;
    } cases[] = {
        {8, 2, 0.3, 2.3, 2.4435, 1.4957, 0.69, " ╬b1)╬r   0.00m < x <  0.69m    0.69m     2.44      ±╬b 1.43╬r kN/m²",
         " ╬b2)╬r   0.69m < x <  7.31m    6.62m     1.50      ±╬b 0.87╬r kN/m²"},
        {12, 3, 0.5, 3.5, 2.4286, 1.4857, 1.05, " ╬b1)╬r   0.00m < x <  1.05m    1.05m     2.43      ±╬b 1.42╬r kN/m²",
         " ╬b2)╬r   1.05m < x < 10.95m    9.90m     1.49      ±╬b 0.87╬r kN/m²"},
    };
    for (const auto& c : cases) {
        p.signboard_width = c.b, p.signboard_height = c.h, p.signboard_clearance = c.zg;
        Compute_Signboard_Force();
        const Signboard_Result& r = SIGNBOARD_RESULT;
        ASSERT_TRUE(r.as_wall);
        EXPECT_DOUBLE_EQ(r.wall_height, c.wall_h);
        EXPECT_DOUBLE_EQ(r.z_e, c.wall_h);
        EXPECT_NEAR(r.q_ze, 0.585, 1e-9);
        ASSERT_EQ(r.zones.count, 4);   // A, B, A
        EXPECT_NEAR(r.zones.cp[1], c.a, 1e-4);
        EXPECT_NEAR(r.zones.cp[2], c.b_cp, 1e-4);
        EXPECT_NEAR(r.zones.cp[3], c.a, 1e-4);
        EXPECT_NEAR(r.zones.bounds[1], c.a_end, 1e-9);
        const auto lines = Page();
        // 7.4.3: what was done, not an instruction.
        EXPECT_TRUE(Has_Line(lines, "2 1020 745 «Für zg < h/4 und b > h ist die Tafel als»")) << All(lines);
        EXPECT_TRUE(Has_Line(lines, "2 1020 780 «freistehende Wand nach 7.4.1 berechnet.»")) << All(lines);
        EXPECT_EQ(All(lines).find("zu behandeln"), std::string::npos) << All(lines);
        EXPECT_TRUE(Has_Line(lines, c.row_a)) << All(lines);
        EXPECT_TRUE(Has_Line(lines, c.row_b)) << All(lines);
        // The force of c_f = 1.8 and its eccentricity do not apply.
        for (const auto& l : lines) {
            EXPECT_EQ(l.find("Resultierende Windlast"), std::string::npos) << l;
            EXPECT_EQ(l.find("cf = 1.8"), std::string::npos) << l;
            EXPECT_EQ(l.find("Ausmitte"), std::string::npos) << l;
        }
    }
    // zg 0.5 = h/4 (not below) and b 2 = h (b/h not above 1): a signboard with
    // its force and no notice.
    const struct { double b, h, zg; } boards[] = {{4, 2, 0.5}, {2, 2, 0.0}};
    for (const auto& d : boards) {
        p.signboard_width = d.b, p.signboard_height = d.h, p.signboard_clearance = d.zg;
        const auto lines = Page();
        EXPECT_FALSE(Has_Line(lines, "2 1020 780 «freistehende Wand zu behandeln!»")) << All(lines);
        EXPECT_TRUE(Has_Line(lines, "2 1020 745 «Die Kraft ist mit einer horizontalen»")) << All(lines);
    }
}

TEST_F(Signboard, PageOfADisabledCaseWritesNothing)
{
    CURRENT_PROJECT->signboard_enabled = 0;
    EXPECT_TRUE(Page().empty());
}

TEST_F(Signboard, InvalidGustPressureIsNeverMultipliedIntoTheForce)
{
    CURRENT_PROJECT->site_profile = 9;   // no profile: the -999 marker
    Compute_Signboard_Force();
    EXPECT_FALSE(SIGNBOARD_RESULT.q_valid);
    EXPECT_EQ(SIGNBOARD_RESULT.force, 0.0);
    const auto lines = Page();
    EXPECT_TRUE(Has_Line(lines, "2 1020 695 «Resultierende Windlast  F = unzulässig»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 1020 515 «q(ze) = q(2.50) = unzulässig»"));
    EXPECT_EQ(All(lines).find("-999"), std::string::npos);
}

TEST_F(Signboard, SanitiseHoldsTheFields)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.signboard_enabled = 5;
    p.signboard_width = NAN;
    p.signboard_height = INFINITY;
    p.signboard_clearance = -4;
    Sanitise_Signboard_Fields(&p);
    EXPECT_EQ(p.signboard_enabled, 1);
    EXPECT_DOUBLE_EQ(p.signboard_width, 3.0);
    EXPECT_DOUBLE_EQ(p.signboard_height, 2.0);
    EXPECT_DOUBLE_EQ(p.signboard_clearance, 0.0);
}

}  // namespace
