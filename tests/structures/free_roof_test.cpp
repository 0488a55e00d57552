// Free-standing roofs against DIN EN 1991-1-4 Table 7.6 (monopitch), Table
// 7.7 (duopitch and troughed), friction 7.5 and the multibay factors of
// Table 7.8; q = 0.65 kN/m² (NA.B.3, h <= 10 m) unless said otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basedata/gust_pressure.h"
#include "frame/print_list.h"
#include "structure_test_support.h"
#include "structures/free_roof_loads.h"
#include "structures/load_case_print_pages.h"
#include "tests/frame/print_page_lines.h"

namespace {

class Free_Roof_Test : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        p.free_roof_enabled = 1;
        p.free_roof_height = 8;
        p.free_roof_depth = 20;
        p.free_roof_width = 30;
    }
};

TEST_F(Free_Roof_Test, CoefficientsOfTables7_6And7_7AtSeveralPitchesAndBlockages)
{
    // type, alpha, phi (blocked), then cf max / min(phi=0) / min(phi), zone A max / min(phi), zone D max
    const struct {
        int type;
        double alpha, phi;
        double cf_max, cf_min0, cf_phi, a_max, a_phi, d_max;
    } cases[] = {
        // Table 7.6 at 0 deg: cf +0.2 / -0.5 / -1.3 at phi 1; A +0.5 / -0.6; no zone D.
        {FREE_ROOF_MONOPITCH, 0, 0, 0.2, -0.5, -0.5, 0.5, -0.6, 0.0},
        // 12.5 deg, half way 10..15: cf 0.6 / -1.0; A 1.3 / -1.65.
        {FREE_ROOF_MONOPITCH, 12.5, 0, 0.6, -1.0, -1.0, 1.3, -1.65, 0.0},
        // 0 deg, phi 0.5: cf min -0.5 + 0.5 (-1.3 + 0.5) = -0.9; A -0.6 + 0.5 (-1.5 + 0.6) = -1.05.
        {FREE_ROOF_MONOPITCH, 0, 0.5, 0.2, -0.5, -0.9, 0.5, -1.05, 0.0},
        // Table 7.7 +20 deg: cf +0.6 / -0.9 / -1.3; A +1.1 / -1.2; D +0.4; phi 1 gives -1.3 and A -1.4.
        {FREE_ROOF_DUOPITCH, 20, 1.0, 0.6, -0.9, -1.3, 1.1, -1.4, 0.4},
        // Table 7.7 -15 deg (troughed): cf +0.5 / -0.6; A +0.6 / -0.8; D +1.4.
        {FREE_ROOF_TROUGHED, 15, 0, 0.5, -0.6, -0.6, 0.6, -0.8, 1.4},
        // -7.5 deg: cf 0.35 / -0.55; A 0.55 / -0.75; D 0.95.
        {FREE_ROOF_TROUGHED, 7.5, 0, 0.35, -0.55, -0.55, 0.55, -0.75, 0.95},
    };
    for (const auto& c : cases) {
        p.free_roof_type = c.type;
        p.free_roof_pitch = c.alpha;
        p.free_roof_blocked = c.phi > 0 ? 1 : 0;
        p.free_roof_blockage = c.phi;
        Compute_Free_Roof_Loads();
        SCOPED_TRACE(testing::Message() << "type " << c.type << " alpha " << c.alpha << " phi " << c.phi);
        EXPECT_NEAR(FREE_ROOF_FORCES[0][0], c.cf_max, 1e-9);
        EXPECT_NEAR(FREE_ROOF_FORCES[1][0], c.cf_min0, 1e-9);
        EXPECT_NEAR(FREE_ROOF_FORCES[2][0], c.cf_phi, 1e-9);
        EXPECT_NEAR(FREE_ROOF_NET_PRESSURES[0][0], c.a_max, 1e-9);
        EXPECT_NEAR(FREE_ROOF_NET_PRESSURES[4][0], c.a_phi, 1e-9);
        EXPECT_NEAR(FREE_ROOF_NET_PRESSURES[0][3], c.d_max, 1e-9);
        if (c.type == FREE_ROOF_MONOPITCH) {
            for (int r = 0; r < 8; ++r) EXPECT_EQ(FREE_ROOF_NET_PRESSURES[r][3], 0.0);
        }
    }
}

TEST_F(Free_Roof_Test, ForcesAreaAndFriction)
{
    // Monopitch 0 deg, d 20, b 30: Aref 600 m², q 0.65: F_down = 0.65 x 600 x 0.2 = 78.0 kN,
    // F_up = 0.65 x 600 x -0.5 = -195.0 kN -> "%.0f kN"; "rau": F_fr = 0.65 x 2 x 600 x 0.02 = 15.60 kN.
    p.free_roof_type = FREE_ROOF_MONOPITCH;
    p.free_roof_pitch = 0;
    p.free_roof_surface = FRICTION_ROUGH;
    Compute_Free_Roof_Loads();
    EXPECT_NEAR(FREE_ROOF_Q, 0.65, 1e-9);
    EXPECT_NEAR(FREE_ROOF_AREF, 600.0, 1e-9);
    EXPECT_NEAR(FREE_ROOF_F_DOWN, 78.0, 1e-9);
    EXPECT_NEAR(FREE_ROOF_F_UP, -195.0, 1e-9);
    EXPECT_STREQ(FREE_ROOF_FORCE_FORMAT, "%.0f kN");
    EXPECT_NEAR(FREE_ROOF_F_FR, 15.60, 1e-9);
    // Blocked phi 0.5: cf -0.9 governs, F_up = 0.65 x 600 x -0.9 = -351 kN;
    // the same phi left while unblocked is not used.
    p.free_roof_blocked = 1;
    p.free_roof_blockage = 0.5;
    Compute_Free_Roof_Loads();
    EXPECT_NEAR(FREE_ROOF_F_UP, -351.0, 1e-9);
    p.free_roof_blocked = 0;
    Compute_Free_Roof_Loads();
    EXPECT_NEAR(FREE_ROOF_F_UP, -195.0, 1e-9);
    EXPECT_EQ(p.free_roof_blockage, 0.5);
    // Pitch 10 deg: Aref = 600 / cos 10 = 609.26 m².
    p.free_roof_pitch = 10;
    Compute_Free_Roof_Loads();
    EXPECT_NEAR(FREE_ROOF_AREF, 609.26, 0.01);
    // A small roof d 2, b 3: F_down = 0.65 x 6 / cos 10 x 0.5 = 1.98 kN -> "%.2f kN".
    p.free_roof_depth = 2;
    p.free_roof_width = 3;
    Compute_Free_Roof_Loads();
    EXPECT_STREQ(FREE_ROOF_FORCE_FORMAT, "%.2f kN");
}

TEST_F(Free_Roof_Test, ClampsWrittenBack)
{
    p.free_roof_type = FREE_ROOF_TROUGHED;
    p.free_roof_pitch = 25;
    p.free_roof_blockage = 1.7;
    p.free_roof_depth = 0;
    p.free_roof_bay_count = 4.95;   // whole part of 5.05 is 5, odd: 5.95
    Clamp_Free_Roof_Inputs(&p);
    EXPECT_EQ(p.free_roof_pitch, 20.0);
    EXPECT_EQ(p.free_roof_blockage, 1.0);
    EXPECT_EQ(p.free_roof_depth, 1.0);
    EXPECT_NEAR(p.free_roof_bay_count, 5.95, 1e-12);
    p.free_roof_type = FREE_ROOF_DUOPITCH;
    p.free_roof_pitch = 25;
    p.free_roof_bay_count = 3;
    Clamp_Free_Roof_Inputs(&p);
    EXPECT_EQ(p.free_roof_pitch, 25.0);
    EXPECT_EQ(p.free_roof_bay_count, 4.0);
    p.free_roof_bay_count = 5;
    Clamp_Free_Roof_Inputs(&p);
    EXPECT_EQ(p.free_roof_bay_count, 6.0);
}

TEST_F(Free_Roof_Test, MultibayUnitAndReductionFactorsOfTable7_8)
{
    // n 8, b 30, d 20, 0 deg: Aref = 20 x 30 x 2/8 = 150 m², b' = 7.50 m.
    p.free_roof_type = FREE_ROOF_MULTIBAY;
    p.free_roof_pitch = 0;
    p.free_roof_bay_count = 8;
    Compute_Free_Roof_Loads();
    EXPECT_NEAR(FREE_ROOF_AREF, 150.0, 1e-9);
    EXPECT_NEAR(Free_Roof_Unit_Width(&p), 7.5, 1e-12);
    // Table 7.8: end bay 1.0 / 0.8, second 0.9 / 0.7, third and further 0.7 / 0.7.
    EXPECT_EQ(FREE_ROOF_BAY_FACTORS[0][0], 1.0);
    EXPECT_EQ(FREE_ROOF_BAY_FACTORS[0][1], 0.8);
    EXPECT_EQ(FREE_ROOF_BAY_FACTORS[1][0], 0.9);
    EXPECT_EQ(FREE_ROOF_BAY_FACTORS[1][1], 0.7);
    EXPECT_EQ(FREE_ROOF_BAY_FACTORS[2][0], 0.7);
    EXPECT_EQ(FREE_ROOF_BAY_FACTORS[2][1], 0.7);
    PRINT_CHAPTER_NUMBER = 2;
    const auto lines = Page_Lines([](FILE* fp) { Print_Free_Roof_Page(fp, 4); });
    EXPECT_TRUE(Has_Line(lines, " ╬@2.4.4 Abminderungsfaktoren")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " 1 und 8     1.0              0.8")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " 2 und 7     0.9              0.7")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " 3 und 6     0.7              0.7")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " Rest        0.7              0.7")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " Die Belastung des Sheddaches wird zunächst für eine Trogdacheinheit mit b=7.50m ermittelt."))
        << All(lines);
}

TEST_F(Free_Roof_Test, PrintPageTablesAndInvalidPressure)
{
    p.free_roof_type = FREE_ROOF_MONOPITCH;
    p.free_roof_pitch = 0;
    PRINT_CHAPTER_NUMBER = 2;
    auto lines = Page_Lines([](FILE* fp) { Print_Free_Roof_Page(fp, 2); });
    EXPECT_TRUE(Has_Line(lines, "2 950  160  «Typ: Flachdach»")) << All(lines);
    // cf +0.20 / -0.50; F = 78.00 / -195.00 kN; zones A, B: 0.65 x 0.5 = +0.33, 0.65 x 1.8 = +1.17.
    EXPECT_TRUE(Has_Line(lines, "  c╬\\f╬r   +0.20   -0.50")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  ╬bF   +78.00  -195.00╬r")) << All(lines);
    EXPECT_NE(All(lines).find("    q(+)     ╬b+0.33  +1.17  +0."), std::string::npos) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  Bereiche     ╬bA      B      C╬r")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2   90 100 «78 kN»")) << All(lines);
    // 30 m lies above the simplified method: no load is printed from the marker.
    p.free_roof_height = 30;
    lines = Page_Lines([](FILE* fp) { Print_Free_Roof_Page(fp, 2); });
    const std::string all = All(lines);
    EXPECT_NE(all.find("2 515 42 «unzulässig»"), std::string::npos) << all;
    EXPECT_EQ(all.find("99.9"), std::string::npos) << all;
    EXPECT_EQ(all.find("nan"), std::string::npos) << all;
    p.free_roof_enabled = 0;
    EXPECT_TRUE(Page_Lines([](FILE* fp) { Print_Free_Roof_Page(fp, 2); }).empty());
}

TEST(Free_Roof_Sanitise, HoldsEnumsAndDimensions)
{
    Project_Record r;
    Reset_Project_Record(&r);
    r.free_roof_type = 9;
    r.free_roof_surface = -4;
    r.free_roof_pitch = NAN;
    r.free_roof_width = -2;
    r.free_roof_bay_count = INFINITY;
    Sanitise_Free_Roof_Fields(&r);
    EXPECT_EQ(r.free_roof_type, FREE_ROOF_MONOPITCH);
    EXPECT_EQ(r.free_roof_surface, FRICTION_SMOOTH);
    EXPECT_EQ(r.free_roof_pitch, 5.0);
    EXPECT_EQ(r.free_roof_width, 1.0);
    EXPECT_EQ(r.free_roof_bay_count, 8.0);
}

}  // namespace
