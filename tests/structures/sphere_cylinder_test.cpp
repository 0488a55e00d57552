// Circular cylinders (DIN EN 1991-1-4 7.9: Figure 7.27, Table 7.12,
// Equation 7.17, Figure 7.28, Tables 7.13, 7.14, 7.16; DIN EN 1993-4-1
// Annex C) and spheres (7.10) against hand values; q = 0.65 kN/m² up to
// 10 m (NA.B.3), v = sqrt(1600 x 0.65) = 32.249 m/s.
#include <gtest/gtest.h>

#include <cmath>

#include "basedata/gust_pressure.h"
#include "structure_test_support.h"
#include "record/print_list.h"
#include "structures/load_case_print_pages.h"
#include "structures/sphere_cylinder.h"
#include "tests/frame/print_page_lines.h"

namespace {

class Sphere_Cylinder_Test : public Structure_Test {};

TEST(Surface_Roughness, Table7_13WithIndicesHeld)
{
    EXPECT_EQ(Get_Surface_Roughness(SURFACE_GLASS), 0.0015);
    EXPECT_EQ(Get_Surface_Roughness(SURFACE_GALVANISED_STEEL), 0.2);
    EXPECT_EQ(Get_Surface_Roughness(SURFACE_ROUGH_CONCRETE), 1.0);
    EXPECT_EQ(Get_Surface_Roughness(SURFACE_MASONRY), 3.0);
    EXPECT_EQ(Get_Surface_Roughness(-3), 0.0015);
    EXPECT_EQ(Get_Surface_Roughness(40), 3.0);
}

TEST_F(Sphere_Cylinder_Test, SphereByReynoldsNumberAndRoughness)
{
    // b 2, z 1, galvanised steel: Re = 2 x 32.249 / 15e-6 = 4.30e6;
    // 6.3 - 0.46 ln Re = -0.73 < c_min 0.3 (k/b 1e-4); z = b/2: no ground effect.
    p.sphere_diameter = 2;
    p.sphere_clearance = 1;
    p.sphere_surface = SURFACE_GALVANISED_STEEL;
    Sphere_Forces f = Compute_Sphere_Forces();
    EXPECT_NEAR(f.q, 0.65, 1e-12);
    EXPECT_NEAR(f.v, 32.249, 1e-3);
    EXPECT_NEAR(f.re, 4.2999e6, 1e2);
    EXPECT_NEAR(f.cfx, 0.3, 1e-12);
    EXPECT_EQ(f.cfz, 0.0);
    EXPECT_NEAR(f.aref, M_PI, 1e-12);
    EXPECT_NEAR(f.rx, 0.6126, 1e-4);   // 0.3 x pi x 0.65
    // z 0.99 < b/2: cfx 1.6 x 0.3 = 0.48, cfz 0.6; Rz = 0.6 x pi x 0.65 = 1.2252 kN.
    p.sphere_clearance = 0.99;
    f = Compute_Sphere_Forces();
    EXPECT_NEAR(f.cfx, 0.48, 1e-12);
    EXPECT_NEAR(f.cfz, 0.6, 1e-12);
    EXPECT_NEAR(f.rz, 1.2252, 1e-4);
    // Masonry, k/b 0.0015 (held to 0.001): c_min 0.4; glass, k/b 7.5e-7: 0.2.
    p.sphere_clearance = 1;
    p.sphere_surface = SURFACE_MASONRY;
    EXPECT_NEAR(Compute_Sphere_Forces().cfx, 0.4, 1e-12);
    EXPECT_NEAR(Compute_Sphere_Forces().k_b, 0.0015, 1e-12);
    p.sphere_surface = SURFACE_GLASS;
    EXPECT_NEAR(Compute_Sphere_Forces().cfx, 0.2, 1e-12);
    // b 0.1: Re 2.15e5, 6.3 - 0.46 ln Re = 0.65 -> held to 0.6.
    p.sphere_diameter = 0.1;
    EXPECT_NEAR(Compute_Sphere_Forces().cfx, 0.6, 1e-12);
}

// DIN EN 1991-1-4 7.10 (3): q at the centre of the sphere, z_e = z + b/2
// (formerly z + b).  Profile NA.B.2, zone 2 inland, q_b 0.39:
// q(z) = 1.7 x 0.39 (z/10)^0.37.
TEST_F(Sphere_Cylinder_Test, SphereReferenceHeightIsItsCentre)
{
    p.simplified_q = 0;
    p.q_ref = 0.39;
    p.sphere_surface = SURFACE_GALVANISED_STEEL;
    // b 1.5, z 8: z_e 8.75, q = 0.663 x 0.875^0.37 = 0.6310 (at z + b = 9.5:
    // 0.6505); v = sqrt(1600 x 0.6310) = 31.775 m/s; Re = 1.5 x 31.775 / 15e-6
    // = 3.178e6; k/b = 1.333e-4: c_min = 0.3 + 0.1 x 0.333e-4 / 9e-4 = 0.30370
    // governs; Rx = 0.30370 x pi x 0.5625 x 0.6310 = 0.3387 kN.
    p.sphere_diameter = 1.5;
    p.sphere_clearance = 8;
    Sphere_Forces f = Compute_Sphere_Forces();
    EXPECT_NEAR(f.ze, 8.75, 1e-12);
    EXPECT_NEAR(f.q, 0.6310, 1e-4);
    EXPECT_NEAR(f.v, 31.775, 1e-3);
    EXPECT_NEAR(f.re, 3.1775e6, 1e2);
    EXPECT_NEAR(f.cfx, 0.30370, 1e-5);
    EXPECT_NEAR(f.rx, 0.3387, 1e-4);
    // b 4, z 10: z_e 12, q = 0.663 x 1.2^0.37 = 0.7093 (at 14: 0.7509);
    // Rx = 0.24444 x 4 pi x 0.7093 = 2.1787 kN (k/b 5e-5: c_min 0.2 + 0.1 x 4/9).
    p.sphere_diameter = 4;
    p.sphere_clearance = 10;
    f = Compute_Sphere_Forces();
    EXPECT_NEAR(f.ze, 12.0, 1e-12);
    EXPECT_NEAR(f.q, 0.7093, 1e-4);
    EXPECT_NEAR(f.rx, 2.1787, 1e-4);
    // The print shows the same z_e and q.
    PRINT_CHAPTER_NUMBER = 2;
    p.sphere_diameter = 1.5;
    p.sphere_clearance = 8;
    const auto lines = Page_Lines([](FILE* fp) { Print_Sphere_Page(fp, 5); });
    EXPECT_TRUE(Has_Line(lines, "2 700 460  «ze    = z + b/2 = 8.75 m»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 1150 220  «q(ze)  = 0.63 kN/m²»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 1101 590  «=  0.34 kN»")) << All(lines);
}

TEST_F(Sphere_Cylinder_Test, CylinderPressureDistributionFigure7_27AndResultant)
{
    // h 6, b 4, galvanised steel, alone: Re = 8.5997e6, between 2e6 and 1e7
    // (fraction 0.8250): alpha_min 75.87, cp0,min -1.570, alpha_A 107.63, cp0,h -0.7825.
    p.cylinder_height = 6;
    p.cylinder_diameter = 4;
    p.cylinder_surface = SURFACE_GALVANISED_STEEL;
    const Cylinder_Loads c = Compute_Cylinder_Loads();
    EXPECT_EQ(c.range, 1);
    EXPECT_NEAR(c.re, 8.5997e6, 1e2);
    EXPECT_NEAR(c.alpha_min, 75.875, 1e-3);
    EXPECT_NEAR(c.cp0_min, -1.5700, 1e-4);
    EXPECT_NEAR(c.alpha_a, 107.625, 1e-3);
    EXPECT_NEAR(c.cp0_h, -0.7825, 1e-4);
    // l 6 < 15: lambda = l/b = 1.5 (Table 7.16), psi = 0.7 + 0.1 (lg 1.5 - 1) = 0.6176.
    EXPECT_NEAR(c.lambda, 1.5, 1e-12);
    EXPECT_NEAR(c.psi, 0.6176, 1e-4);
    // 0 deg: cp0 1, psi_alpha 1.  90 deg: psi_alpha = 0.6176 + 0.3824 cos(90 (90 - 75.875)/31.75)
    // = 0.9104; cp0 = -1.8 + 0.825 (-1.32 + 1.8) = -1.404; cpe -1.278; p = -0.831 kN/m².
    EXPECT_NEAR(c.cpe[0], 1.0, 1e-12);
    EXPECT_NEAR(c.psi_alpha[9], 0.9104, 1e-4);
    EXPECT_NEAR(c.cp0[9], -1.4040, 1e-4);
    EXPECT_NEAR(c.p[9], -0.8308, 1e-4);
    // After alpha_A the end-effect factor holds: 150 deg: psi -> 0.6176 x -0.7825... cp0 -0.7 -> -0.7825.
    EXPECT_NEAR(c.psi_alpha[15], 0.6176, 1e-4);
    EXPECT_NEAR(c.cp0[15], -0.7825, 1e-4);
    // Figure 7.28: k/b 5e-5: 1.2 + 0.18 lg(5e-4)/(1 + 0.4 lg 8.5997) = 0.7675;
    // R = 0.7675 x 0.6176 x 1.0 x 4 x 6 x 0.65 = 7.394 kN.
    EXPECT_NEAR(c.cf0, 0.7675, 1e-4);
    EXPECT_NEAR(c.psi_s, 1.0, 1e-12);
    EXPECT_NEAR(c.r, 7.3945, 1e-3);
}

TEST_F(Sphere_Cylinder_Test, CylinderReynoldsRangesAndSiloFormulas)
{
    p.cylinder_height = 6;
    // b 0.2: Re 4.3e5 < 5e5: range 0, every array zero.
    p.cylinder_diameter = 0.2;
    Cylinder_Loads c = Compute_Cylinder_Loads();
    EXPECT_EQ(c.range, 0);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(c.p[i], 0.0);
    EXPECT_EQ(c.alpha_min, 0.0);
    // b 14: Re 3.0e7 > 1e7: silo formula C.1, r = b/h held to 2:
    // 0 deg 1.0 for every r; 90 deg -0.54 + 0.32 - (1.04 - 0.4) - (0.14 - 0.1) = -0.90.
    p.cylinder_diameter = 14;
    c = Compute_Cylinder_Loads();
    EXPECT_EQ(c.range, 2);
    EXPECT_NEAR(c.cpe[0], 1.0, 1e-12);
    EXPECT_NEAR(c.cpe[9], -0.90, 1e-12);
    // In a group, C.2 at 0 deg: 0.2 + 0.6 + 0.27 - 0.05 - 0.13 + 0.13 - 0.09 + 0.07 = 1.0.
    p.cylinder_in_group = 1;
    p.cylinder_spacing = 0.01;
    c = Compute_Cylinder_Loads();
    EXPECT_NEAR(c.cpe[0], 1.0, 1e-12);
    // Table 7.14: a/b = (0.01 + 14)/14 < 3.5: 1.15; spacing 126: a/b 10: (210 - 10)/180 = 1.111.
    EXPECT_NEAR(c.psi_s, 1.15, 1e-12);
    p.cylinder_spacing = 126;
    EXPECT_NEAR(Compute_Cylinder_Loads().psi_s, 1.1111, 1e-4);
}

TEST_F(Sphere_Cylinder_Test, CylinderSlendernessAndClamps)
{
    // Raised: l = hc; hc typed above h is held to h.
    p.cylinder_height = 40;
    p.cylinder_diameter = 2;
    p.cylinder_raised = 1;
    p.cylinder_support_height = 60;
    Clamp_Cylinder_Inputs(&p);
    EXPECT_EQ(p.cylinder_support_height, 40.0);
    // l 40 between 15 and 50: l/b 20 and 0.7 l/b 14, lambda = 20 + 25/35 (14 - 20) = 15.714.
    const Cylinder_Loads c = Compute_Cylinder_Loads();
    EXPECT_NEAR(c.lambda, 15.714, 1e-3);
    EXPECT_NEAR(c.psi, 0.7 + 0.25 * (std::log10(15.714286) - 1.0), 1e-6);
    p.cylinder_spacing = 0;
    p.cylinder_opening = 7;
    Clamp_Cylinder_Inputs(&p);
    EXPECT_EQ(p.cylinder_spacing, 0.01);
    EXPECT_EQ(p.cylinder_opening, CYLINDER_OPENING_LARGE);
}

TEST_F(Sphere_Cylinder_Test, SpherePrintPage)
{
    // b 2, z 0.99: Rx = 0.48 x pi x 0.65 = 0.98 kN, Rz = 1.23 kN.
    PRINT_CHAPTER_NUMBER = 2;
    p.sphere_diameter = 2;
    p.sphere_clearance = 0.99;
    auto lines = Page_Lines([](FILE* fp) { Print_Sphere_Page(fp, 5); });
    EXPECT_TRUE(Has_Line(lines, " ╬@2.5 Kugel")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 700 130  «Oberflächenmaterial: verzinkter Stahl (o. ä.)»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 1600 340  «c     = 0.48»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 1101 590  «=  0.98 kN»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 1101 650  «=  1.23 kN»")) << All(lines);
    // Above 25 m no q from the simplified method: no force from the marker.
    p.sphere_clearance = 30;
    lines = Page_Lines([](FILE* fp) { Print_Sphere_Page(fp, 5); });
    EXPECT_TRUE(Has_Line(lines, "2 1101 590  «=  unzulässig»")) << All(lines);
    EXPECT_EQ(All(lines).find("99.9"), std::string::npos);
}

TEST_F(Sphere_Cylinder_Test, CylinderPrintPageByReynoldsRange)
{
    PRINT_CHAPTER_NUMBER = 2;
    p.cylinder_height = 6;
    p.cylinder_diameter = 4;
    // Range 1 (Re 8.6e6): the table of Figure 7.27; 90 deg: 0.91, -1.40, -1.28, q -0.83.
    auto lines = Page_Lines([](FILE* fp) { Print_Cylinder_Page(fp, 4); });
    EXPECT_TRUE(Has_Line(lines, " ╬@2.4.3 Druckverteilung")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "  90    0.91  -1.40  -1.28  ╬b -0.83╬r")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " ╬@2.4.4 Resultierende Kraft R in Windrichtung")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 0 280  «R        = 7.39 kN»")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "2 550 220  «Der Zylinder hat eine geschlossene Abdeckung»")) << All(lines);
    // Re below 5e5: no distribution; the resultant is section .3.
    p.cylinder_diameter = 0.2;
    lines = Page_Lines([](FILE* fp) { Print_Cylinder_Page(fp, 4); });
    EXPECT_EQ(All(lines).find("Druckverteilung"), std::string::npos) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " ╬@2.4.3 Resultierende Kraft R in Windrichtung")) << All(lines);
    // Open with a small opening above Re 1e7: the silo table and 0.4 q(h) = 0.4 x 0.65 = 0.26.
    p.cylinder_diameter = 14;
    p.cylinder_open_top = 1;
    p.cylinder_opening = CYLINDER_OPENING_SMALL;
    lines = Page_Lines([](FILE* fp) { Print_Cylinder_Page(fp, 4); });
    EXPECT_TRUE(Has_Line(lines, " im Inneren eines Silos in der Höhe von 0.4 * 0.65 = 0.26 kN/m² hinzuaddiert werden.")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, "   0    1.00  ╬b  0.65╬r")) << All(lines);
}

TEST(Sphere_Cylinder_Sanitise, HoldsEnumsAndDimensions)
{
    Project_Record r;
    Reset_Project_Record(&r);
    r.sphere_surface = 13;
    r.sphere_diameter = 0;
    r.sphere_clearance = NAN;
    r.cylinder_surface = -1;
    r.cylinder_opening = 0;
    r.cylinder_height = INFINITY;
    Sanitise_Sphere_Fields(&r);
    Sanitise_Cylinder_Fields(&r);
    EXPECT_EQ(r.sphere_surface, SURFACE_GALVANISED_STEEL);
    EXPECT_EQ(r.sphere_diameter, 0.01);
    EXPECT_EQ(r.sphere_clearance, 1.0);
    EXPECT_EQ(r.cylinder_surface, SURFACE_GALVANISED_STEEL);
    EXPECT_EQ(r.cylinder_opening, CYLINDER_OPENING_LARGE);
    EXPECT_EQ(r.cylinder_height, 6.0);
}

}  // namespace
