// The resultant wind force on a box-shaped building against hand values of
// DIN EN 1991-1-4: c_f,0 of Figure 7.23 (its points, straight between them on
// the figure's logarithmic d/b axis), lambda of Table 7.16, psi_lambda of
// Figure 7.36 (solidity 1), q by Table NA.B.3, structural factor 1.0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "basedata/gust_pressure.h"
#include "record/print_list.h"
#include "structure_test_support.h"
#include "structures/building_resultant.h"
#include "structures/load_case_print_pages.h"
#include "tests/frame/print_page_lines.h"

namespace {

class Building_Resultant_Test : public Structure_Test {
protected:
    // The section on with its own dimensions h, b, d.
    void Own_Building(double h, double b, double d)
    {
        p.resultant_enabled = 1;
        p.resultant_dims_from_building = 0;
        p.resultant_height = h;
        p.resultant_width = b;
        p.resultant_depth = d;
    }
};

TEST(Building_Resultant_Coefficients, ForceCoefficientOfRectangleFigure7_23)
{
    // Figure 7.23, points (d/b, c_f,0): (0.1, 2.0) (0.2, 2.0) (0.7, 2.4) (1, 2.1)
    // (2, 1.65) (5, 1.0) (10, 0.9) (50, 0.9), straight between on the log axis:
    // 0.5: 2.0 + 0.4 ln(2.5)/ln(3.5) = 2.2926; 1.4: 2.1 - 0.45 ln 1.4/ln 2 = 1.8816;
    // 3: 1.65 - 0.65 ln 1.5/ln 2.5 = 1.3624; 7: 1.0 - 0.1 ln 1.4/ln 2 = 0.9515.
    // (The former single line from 0.7 to 5 gave 2.146 at d/b = 1.)
    const struct { double r, cf; } cases[] = {
        {0.1, 2.0}, {0.2, 2.0000}, {0.5, 2.2926}, {0.7, 2.4000}, {1.0, 2.1}, {1.4, 1.8816},
        {2.0, 1.65}, {3.0, 1.3624}, {5.0, 1.0000}, {7.0, 0.9515}, {10.0, 0.9}, {50.0, 0.9},
    };
    for (const auto& c : cases) EXPECT_NEAR(Rectangle_Force_Coefficient(c.r), c.cf, 5e-4) << c.r;
}

// Table 7.16 (DIN 1055-4 Table 16), rectangular sections, written once:
// l the larger, b the smaller of the two dimensions across the wind;
// 2 l/b for l < 15 m, 1.4 l/b for l >= 50 m, each at most 70, and between
// the two the values at l interpolated linearly in l.
double Table_7_16(double l, double b)
{
    if (l < b) std::swap(l, b);
    const double short_l = std::fmin(2.0 * l / b, 70.0), long_l = std::fmin(1.4 * l / b, 70.0);
    if (l < 15.0) return short_l;
    if (l >= 50.0) return long_l;
    return short_l + (long_l - short_l) * (l - 15.0) / 35.0;
}

// Figure 7.36, solidity 1 (DIN 1055-4 Bild 26): 0.7 + 0.1 (lg lambda - 1)
// from lambda 1 to 10.
double Figure_7_36(double lambda) { return 0.7 + 0.1 * (std::log10(lambda) - 1.0); }

TEST(Building_Resultant_Coefficients, SlendernessTable7_16AndEndEffectFigure7_36)
{
    // Between 15 and 50 m both length classes at the actual l, interpolated
    // in l (the same reading as every section): l 16, b 10: 3.2 + (2.24 -
    // 3.2) (16 - 15)/35 = 3.1726; l 30, b 2: 30 + (21 - 30) 15/35 = 26.1429.
    // l 8, b 2: 2 l/b = 8; l 60, b 2: 1.4 l/b = 42; l 200, b 1: 70 (cap).
    // A body wider than high takes l as its width (formerly b/l, at least
    // 2): b 20, l 10: l = 20 over b = 10, 4 + (2.8 - 4) 5/35 = 3.8286;
    // b 20, l 5: 8 + (5.6 - 8) 5/35 = 7.6571.
    EXPECT_NEAR(Building_Slenderness(20, 10), 3.8286, 1e-4);
    EXPECT_NEAR(Building_Slenderness(20, 5), 7.6571, 1e-4);
    EXPECT_NEAR(Building_Slenderness(10, 16), 3.1726, 1e-4);
    EXPECT_NEAR(Building_Slenderness(2, 30), 26.1429, 1e-4);
    EXPECT_NEAR(Building_Slenderness(2, 8), 8.0, 1e-9);
    EXPECT_NEAR(Building_Slenderness(2, 60), 42.0, 1e-9);
    EXPECT_NEAR(Building_Slenderness(1, 200), 70.0, 1e-9);
    // psi: 0.6 below 1; 0.7 + 0.1 (lg 2 - 1) = 0.6301; 0.7 + 0.25 (lg 42 - 1) = 0.8558.
    EXPECT_NEAR(Solid_End_Effect_Factor(0.5), 0.6, 1e-9);
    EXPECT_NEAR(Solid_End_Effect_Factor(2.0), 0.6301, 1e-4);
    EXPECT_NEAR(Solid_End_Effect_Factor(42.0), 0.8558, 1e-4);
    EXPECT_NEAR(Solid_End_Effect_Factor(150.0), 0.975, 1e-9);
    EXPECT_NEAR(Solid_End_Effect_Factor(250.0), 1.0, 1e-9);
}

TEST_F(Building_Resultant_Test, BothDirectionsOfTheClosedBuilding)
{
    // h 16, b 10, d 14, hu 0; q(16) = 0.80 kN/m² (NA.B.3, 10 < h <= 18).
    p.resultant_height = 16;
    p.resultant_width = 10;
    p.resultant_depth = 14;
    // Front: d/b 1.4, c_f,0 1.8816, lambda 3.1726, psi 0.7 + 0.1 (lg 3.1726 - 1)
    // = 0.6501, ze 9.6, Aref 160, R = 160 x 1.8816 x 0.6501 x 0.80 = 156.58 kN.
    const Building_Resultant f = Compute_Building_Resultant(10, 14);
    EXPECT_NEAR(f.ratio, 1.4, 1e-9);
    EXPECT_NEAR(f.cf0, 1.8816, 1e-4);
    EXPECT_NEAR(f.lambda, 3.1726, 1e-4);
    EXPECT_NEAR(f.psi, 0.6501, 1e-4);
    EXPECT_NEAR(f.ze, 9.6, 1e-9);
    EXPECT_NEAR(f.q, 0.80, 1e-9);
    EXPECT_NEAR(f.aref, 160.0, 1e-9);
    EXPECT_NEAR(f.r, 156.58, 0.01);
    // Right: b/d 0.7143, c_f,0 2.4 - 0.3 ln(0.7143/0.7)/ln(1/0.7) = 2.3830,
    // lambda 32/14 + (22.4/14 - 32/14)/35 = 2.2661, psi 0.6355, Aref 224,
    // R = 224 x 2.3830 x 0.6355 x 0.80 = 271.39 kN.
    const Building_Resultant r = Compute_Building_Resultant(14, 10);
    EXPECT_NEAR(r.cf0, 2.3830, 1e-4);
    EXPECT_NEAR(r.lambda, 2.2661, 1e-4);
    EXPECT_NEAR(r.psi, 0.6355, 1e-4);
    EXPECT_NEAR(r.aref, 224.0, 1e-9);
    EXPECT_NEAR(r.r, 271.39, 0.01);
    // A square building, h 50, b = d = 20: c_f,0 = 2.10 at d/b = 1 (formerly 2.146),
    // lambda 2 x 50/20 ... 1.4 x 50/20 = 3.5 at l = 50, psi 0.6544.
    p.resultant_height = 50;
    const Building_Resultant s = Compute_Building_Resultant(20, 20);
    EXPECT_NEAR(s.cf0, 2.10, 1e-9);
    EXPECT_NEAR(s.lambda, 3.5, 1e-9);
    EXPECT_NEAR(s.psi, 0.6544, 1e-4);
}

TEST_F(Building_Resultant_Test, RaisedBuildingTakesTheHeightAboveItsUnderside)
{
    // h 12, hu 2: l 10, ze = 2 + 6 = 8; b 20, d 10: d/b 0.5 -> 2.2926;
    // Table 7.16 with 20 the larger over 10: lambda 3.8286, psi 0.6583;
    // Aref 200; q(12) = 0.80; R = 200 x 2.2926 x 0.6583 x 0.80 = 241.47 kN.
    p.resultant_height = 12;
    p.resultant_lower_height = 2;
    const Building_Resultant f = Compute_Building_Resultant(20, 10);
    EXPECT_NEAR(f.ze, 8.0, 1e-9);
    EXPECT_NEAR(f.aref, 200.0, 1e-9);
    EXPECT_NEAR(f.lambda, 3.8286, 1e-4);
    EXPECT_NEAR(f.r, 241.47, 0.01);
}

TEST_F(Building_Resultant_Test, InvalidPressureGivesNoForceAndPrintsUnzulaessig)
{
    // 30 m lies above the simplified method's 25 m: q is the marker.
    p.resultant_enabled = 1;
    p.resultant_height = 30;
    const Building_Resultant f = Compute_Building_Resultant(20, 20);
    EXPECT_FALSE(Is_Valid_Gust_Pressure(f.q));
    EXPECT_EQ(f.r, 0.0);
    const auto lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    const std::string all = All(lines);
    EXPECT_NE(all.find("q(h)  = unzulässig kN/m²"), std::string::npos) << all;
    EXPECT_NE(all.find("╬bR     = unzulässig kN"), std::string::npos) << all;
    EXPECT_EQ(all.find("99.9"), std::string::npos) << all;
}

TEST_F(Building_Resultant_Test, PrintPageWritesBothColumnsOrNothingWhenOff)
{
    p.resultant_enabled = 0;
    EXPECT_TRUE(Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); }).empty());
    p.resultant_enabled = 1;
    p.resultant_height = 16;
    p.resultant_width = 10;
    p.resultant_depth = 14;
    PRINT_CHAPTER_NUMBER = 2;
    const auto lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, " ╬@2.3 Resultierende Windkraft")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "27 0.0 0.0 %FONT%\\W_Gesamtkraft.ocm")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " h  =  16.000 m")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  d/b   =     1.40            b/d   =     0.71")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  c╬\\f,0╬r  =     1.88            c╬\\f,0╬r  =     2.38           7.6 (Bild 7.23)"))
        << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  ┼     =     3.17            ┼     =     2.27           7.13 (Tab 7.16)")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  ╬bR     =   156.58 kN         R     =   271.39 kN╬r        c╬\\f,0╬r ╕╬\\┼╬r q(h) A╬\\ref╬r"))
        << All(lines);
}

TEST(Building_Resultant_Sanitise, HoldsDimensionsAndFlags)
{
    Project_Record r;
    Reset_Project_Record(&r);
    r.resultant_enabled = 7;
    r.resultant_height = -3;
    r.resultant_width = std::nan("");
    r.resultant_depth = INFINITY;
    Sanitise_Building_Resultant_Fields(&r);
    EXPECT_EQ(r.resultant_enabled, 1);
    EXPECT_EQ(r.resultant_height, 0.02);
    EXPECT_EQ(r.resultant_width, 20.0);
    EXPECT_EQ(r.resultant_depth, 20.0);
}

}  // namespace

TEST_F(Building_Resultant_Test, AnUndersideAtOrAboveTheTopIsRefusedWithANote)
{
    // hu 20 above h 16 gave l = -4: A_ref = 10 x -4 = -40.00 m² and a
    // negative R.  hu = h leaves no face at all.  Both are refused.
    p.resultant_enabled = 1;
    p.resultant_height = 16;
    p.resultant_width = 10;
    p.resultant_depth = 14;
    for (double hu : {20.0, 16.0}) {
        p.resultant_lower_height = hu;
        const Building_Resultant f = Compute_Building_Resultant(10, 14);
        EXPECT_TRUE(f.refused) << hu;
        EXPECT_EQ(f.aref, 0.0) << hu;
        EXPECT_EQ(f.r, 0.0) << hu;
        const std::string all = All(Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); }));
        EXPECT_NE(all.find("Die Unterkante h╬\\u╬r liegt nicht unter der Oberkante h"), std::string::npos) << all;
        EXPECT_EQ(all.find("A╬\\ref╬r  ="), std::string::npos) << all;
        EXPECT_EQ(all.find("-40.00"), std::string::npos) << all;
    }
    // Just below the top it is computed: l = 0.5, A_ref = 10 x 0.5 = 5 m².
    p.resultant_lower_height = 15.5;
    const Building_Resultant f = Compute_Building_Resultant(10, 14);
    EXPECT_FALSE(f.refused);
    EXPECT_NEAR(f.aref, 5.0, 1e-9);
}

// Table 7.16 takes l as the larger and b as the smaller of the body's two
// dimensions across the wind.  Hand: h 30, b 15, d 45, wind from the right
// (crosswind width 45, along-wind 15), q by the profile NA.B.2 (zone 2
// inland, q_b 0.39): q(30) = 1.7 x 0.39 x 3^0.37 = 0.9955 kN/m²;
// c_f,0 at d/b = 1/3: 2.0 + 0.4 ln(5/3)/ln 3.5 = 2.1631 (Figure 7.23);
// lambda of 45 over 30: 3.0 + (2.1 - 3.0) 30/35 = 2.2286, psi 0.6348;
// R = 1350 x 2.1631 x 0.6348 x 0.9955 = 1845.4 kN.  (The 1.16, with
// l = 30 over b = 45, would give psi 0.606 and R 1763 kN, 4.5 % lower; the
// program printed 2.00 and 1831.77.)
TEST_F(Building_Resultant_Test, WideBuildingTakesItsWidthAsTheLongerDimension_Table7_16)
{
    p.simplified_q = 0;
    p.q_ref = 0.39;
    Own_Building(30, 15, 45);
    const double q = 1.7 * 0.39 * std::pow(3.0, 0.37);
    const double cf0 = 2.0 + 0.4 * std::log((1.0 / 3.0) / 0.2) / std::log(3.5);
    const Building_Resultant r = Compute_Building_Resultant(45, 15);
    EXPECT_NEAR(r.lambda, Table_7_16(30, 45), 1e-9);
    EXPECT_NEAR(r.lambda, 2.2286, 1e-4);
    EXPECT_NEAR(r.psi, Figure_7_36(2.2286), 1e-4);
    EXPECT_NEAR(r.cf0, cf0, 1e-9);
    EXPECT_NEAR(r.q, q, 1e-6);
    EXPECT_NEAR(r.r, 1350.0 * cf0 * Figure_7_36(Table_7_16(30, 45)) * q, 1e-6);
    EXPECT_NEAR(r.r, 1845.4, 0.1);
    // Wind from the front (b 15 across, 30 high): 30 over 15 as before:
    // 4 + (2.8 - 4) 15/35 = 3.4857.
    EXPECT_NEAR(Compute_Building_Resultant(15, 45).lambda, 3.4857, 1e-4);
    const auto lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, "  ┼     =     3.49            ┼     =     2.23           7.13 (Tab 7.16)")) << All(lines);
    // Own case: h 10 on a 20 x 20 plan, 20 over 10: 3.83 (formerly 2.00), psi 0.6583.
    p.resultant_height = 10;
    p.resultant_width = p.resultant_depth = 20;
    EXPECT_NEAR(Compute_Building_Resultant(20, 20).lambda, 3.8286, 1e-4);
    EXPECT_NEAR(Compute_Building_Resultant(20, 20).psi, 0.6583, 1e-4);
}

// The slenderness over both bounds of Table 7.16, l = 15 m and 50 m, with
// l the width (a building 10 m high) and with l the height (5 m wide),
// under each norm (DIN 1055-4 Table 16 holds the same rule).
TEST_F(Building_Resultant_Test, SlendernessAcrossItsLengthBoundsUnderEachNorm)
{
    p.resultant_lower_height = 0;
    for (int32_t norm : {NORM_EC1_1_4_NA, NORM_EC1_1_4, NORM_DIN_1055_4}) {
        NORM_KIND = norm;
        for (double l : {14.99, 15.0, 15.01, 49.99, 50.0, 50.01}) {
            SCOPED_TRACE(testing::Message() << "norm " << norm << " l " << l);
            p.resultant_height = 10;
            EXPECT_NEAR(Compute_Building_Resultant(l, 10).lambda, Table_7_16(l, 10), 1e-9);
            p.resultant_height = l;
            EXPECT_NEAR(Compute_Building_Resultant(5, 10).lambda, Table_7_16(l, 5), 1e-9);
        }
    }
}

// DIN 1055-4 names the slenderness by its clause and its Table 16.
TEST_F(Building_Resultant_Test, DinPrintCitesClause12_13AndTable16)
{
    NORM_KIND = NORM_DIN_1055_4;
    Own_Building(16, 10, 14);
    const auto lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, "  ┼     =     3.17            ┼     =     2.27           12.13 (Tabelle 16)")) << All(lines);
    EXPECT_EQ(All(lines).find("Tafel"), std::string::npos) << All(lines);
}

// c_s c_d = 1.0 only where its rule holds (DIN EN 1991-1-4 6.2 (1): a)
// h < 15 m, c) a framed building with structural walls with h < 100 m and h
// < 4 times the along-wind depth; the German annex, NCI zu 6.2 (1): usual
// residential, office and industrial buildings up to 25 m); under DIN
// 1055-4 the forces of 9.1 hold for a building not prone to gust resonance,
// 6.2 (3): such a building up to 25 m, whatever its depth.  The bounds
// themselves: 15 m is not below 15 m, 4 d is not below 4 d, 100 m not below
// 100 m, 25 m is "bis zu 25 m".
TEST(Building_Resultant_Structural_Factor, EachSetByItsOwnRuleOfClause6_2)
{
    const int32_t kind = NORM_KIND;
    const struct {
        int32_t norm;
        double h, d_along;
        Structural_Factor_Basis basis;
    } cases[] = {
        {NORM_EC1_1_4, 14.99, 1.0, CSCD_BELOW_15_M},
        {NORM_EC1_1_4, 15.0, 3.75, CSCD_NOT_COVERED},   // h = 4 d exactly
        {NORM_EC1_1_4, 15.0, 3.76, CSCD_FRAMED_BELOW_4_DEPTHS},
        {NORM_EC1_1_4, 20.0, 4.0, CSCD_NOT_COVERED},   // h/d 5; no 25 m rule
        {NORM_EC1_1_4, 60.0, 30.0, CSCD_FRAMED_BELOW_4_DEPTHS},   // the building, from the front
        {NORM_EC1_1_4, 60.0, 10.0, CSCD_NOT_COVERED},             // and from the right: h/d 6
        {NORM_EC1_1_4, 30.0, 5.0, CSCD_NOT_COVERED},
        {NORM_EC1_1_4, 30.0, 20.0, CSCD_FRAMED_BELOW_4_DEPTHS},
        {NORM_EC1_1_4, 99.99, 100.0, CSCD_FRAMED_BELOW_4_DEPTHS},
        {NORM_EC1_1_4, 100.0, 100.0, CSCD_NOT_COVERED},
        {NORM_EC1_1_4_NA, 14.0, 1.0, CSCD_BELOW_15_M},
        {NORM_EC1_1_4_NA, 20.0, 4.0, CSCD_USUAL_BUILDING_UP_TO_25_M},
        {NORM_EC1_1_4_NA, 25.0, 1.0, CSCD_USUAL_BUILDING_UP_TO_25_M},
        {NORM_EC1_1_4_NA, 25.01, 6.25, CSCD_NOT_COVERED},   // 4 d = 25 < 25.01
        {NORM_EC1_1_4_NA, 25.01, 6.26, CSCD_FRAMED_BELOW_4_DEPTHS},
        {NORM_EC1_1_4_NA, 60.0, 10.0, CSCD_NOT_COVERED},
        {NORM_EC1_1_4_NA, 120.0, 40.0, CSCD_NOT_COVERED},
        {NORM_DIN_1055_4, 25.0, 1.0, DIN_NOT_PRONE_UP_TO_25_M},
        {NORM_DIN_1055_4, 25.01, 100.0, DIN_PRONENESS_TO_BE_CHECKED},
    };
    for (const auto& c : cases) {
        NORM_KIND = c.norm;
        EXPECT_EQ(Structural_Factor_Basis_Of(c.h, c.d_along), c.basis) << c.norm << " h " << c.h << " d " << c.d_along;
    }
    NORM_KIND = kind;
}

// The buildings on the print: h 60, b 10, d 30 holds c) from the
// front (60 < 4 x 30 = 120) and neither rule from the right (60 >= 4 x
// 10 = 40); h 30, b 20, d 5 the other way round (30 >= 4 x 5 = 20 from the
// front, 30 < 4 x 20 = 80 from the right).  Each in red with what the force
// then needs; under DIN 1055-4 both above 25 m.
TEST_F(Building_Resultant_Test, PrintSaysWhereCsCdOf1IsNotGivenByClause6_2)
{
    const std::string front_c = " Wind von vorne: c╬\\s╬rc╬\\d╬r = 1.0 nach EC1-1-4 6.2 (1) c) für ein Rahmentragwerk mit tragenden Wänden:";
    const std::string red = "╬{╬R0xf00}";
    const std::string cscd_red = "c╬\\s╬r" + red + "c╬\\d╬r" + red;
    Own_Building(60, 10, 30);
    auto lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, front_c)) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "   h = 60.00 m < 100 m und h < 4 d = 120.00 m.")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " " + red + "Wind von rechts: " + cscd_red +
                                    " = 1.0 ist nach EC1-1-4 6.2 (1) und NCI zu 6.2 (1) nicht belegt: h = 60.00 m > 25 m, h ≥ 4 b.╬r"))
        << All(lines);
    EXPECT_TRUE(Has_Line(lines, " " + red + "  " + cscd_red + " ist nach 6.3 zu ermitteln; R gilt für " + cscd_red +
                                    " = 1.0 und ist mit " + cscd_red + " zu vervielfachen.╬r"))
        << All(lines);
    // The recommended values have no 25 m rule.
    NORM_KIND = NORM_EC1_1_4;
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_NE(All(lines).find("Wind von rechts: " + cscd_red + " = 1.0 ist nach EC1-1-4 6.2 (1) nicht belegt: h = 60.00 m ≥ 15 m, h ≥ 4 b."),
              std::string::npos)
        << All(lines);
    NORM_KIND = NORM_EC1_1_4_NA;
    Own_Building(30, 20, 5);
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_NE(All(lines).find(red + "Wind von vorne: " + cscd_red + " = 1.0 ist nach EC1-1-4 6.2 (1) und NCI zu 6.2 (1) nicht belegt: h = 30.00 m > 25 m, h ≥ 4 d."),
              std::string::npos)
        << All(lines);
    EXPECT_TRUE(Has_Line(lines, "   h = 30.00 m < 100 m und h < 4 b = 80.00 m.")) << All(lines);
    // DIN 1055-4: 30 m above the 25 m of 6.2 (3), one note for the building.
    NORM_KIND = NORM_DIN_1055_4;
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, " " + red + "Bei h = 30.00 m > 25 m ist die Schwingungsanfälligkeit nach DIN 1055-4 Absatz 6.2 nachzuweisen; R gilt nur╬r"))
        << All(lines);
    EXPECT_EQ(All(lines).find("Wind von rechts: "), std::string::npos) << All(lines);
    // Own case: 12 m high, under 15 m; DIN 1055-4 up to 25 m without proof.
    Own_Building(12, 20, 2);
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, " Nach DIN 1055-4 Absatz 6.2 (3) nicht schwingungsanfällig: Wohn-, Büro- oder Industriegebäude bis 25 m Höhe."))
        << All(lines);
    NORM_KIND = NORM_EC1_1_4_NA;
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, " Wind von vorne: c╬\\s╬rc╬\\d╬r = 1.0 nach EC1-1-4 6.2 (1) a), da h = 12.00 m < 15 m.")) << All(lines);
    EXPECT_EQ(All(lines).find(red), std::string::npos) << All(lines);
}

// The sentence above the directions says c_s c_d = 1.0 is taken only where
// a rule gives it for both: h 12 < 15 m (6.2 (1) a)); h 60, b 10, d 30 has
// none from the right, so R is said to be computed with 1.0.  At h = 4 d to
// two places (h 40, d 10.001: 4 d = 40.004) the comparison shows three.
TEST_F(Building_Resultant_Test, PrintTakesCsCdOf1WithoutAWordOnlyWhereARuleGivesIt)
{
    const std::string taken = " dabei unberücksichtigt. Der Strukturbeiwert c╬\\s╬rc╬\\d╬r wird mit 1.0 angenommen.";
    const std::string computed = " dabei unberücksichtigt. R wird mit dem Strukturbeiwert c╬\\s╬rc╬\\d╬r = 1.0 ermittelt:";
    Own_Building(12, 20, 2);
    auto lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, taken)) << All(lines);
    Own_Building(60, 10, 30);
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, computed)) << All(lines);
    EXPECT_FALSE(Has_Line(lines, taken)) << All(lines);
    Own_Building(40, 40, 10.001);
    lines = Page_Lines([](FILE* fp) { Print_Building_Resultant_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, "   h = 40.000 m < 100 m und h < 4 d = 40.004 m.")) << All(lines);
}
