// Vaulted roofs and domes against DIN EN 1991-1-4 Figure 7.11 and Figure
// 7.12 as the straight-line pieces read them; q at the crown h + f.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basedata/gust_pressure.h"
#include "record/print_list.h"
#include "structure_test_support.h"
#include "structures/curved_roof.h"
#include "structures/load_case_print_pages.h"
#include "tests/frame/print_page_lines.h"

namespace {

class Curved_Roof_Test : public Structure_Test {};

TEST_F(Curved_Roof_Test, VaultFigure7_11)
{
    const struct {
        double d, f, h;
        double a, alt, b, c;
    } cases[] = {
        // f/d 1/6, h/d 1/3: A = 0.267 + (1/3)/0.5 (-1.2 - 0.267) = -0.711; B = -1/6 - 0.7; C -0.4.
        {12, 2, 4, -0.7111, 0.0, -0.8667, -0.4},
        // f/d 0.25, h/d 0.6 >= 0.5: A = 8/3 x 0.25 - 8/15 = +0.133; second A = 9 x 0.25 - 3 = -0.75; B -0.95.
        {10, 2.5, 6, 0.1333, -0.75, -0.95, -0.4},
        // h 0: A = 1.6 x 0.25 = +0.40, its second value the same.
        {10, 2.5, 0, 0.40, 0.40, -0.95, -0.4},
        // f/d 0.03 taken as 0.05, h/d 0.2: A = 0.08 + 0.4 (-0.95 - 0.08) = -0.332; C = 3 x 0.05 - 0.7 = -0.55.
        {10, 0.3, 2, -0.332, 0.0, -0.75, -0.55},
        // f/d 0.6: A +0.8, B -1.2, C -0.4 whatever h.
        {10, 6, 3, 0.8, 0.0, -1.2, -0.4},
    };
    p.curved_roof_type = CURVED_ROOF_VAULT;
    for (const auto& c : cases) {
        p.curved_roof_span = c.d;
        p.curved_roof_rise = c.f;
        p.curved_roof_wall_height = c.h;
        Compute_Curved_Roof_Coefficients();
        SCOPED_TRACE(testing::Message() << "d " << c.d << " f " << c.f << " h " << c.h);
        EXPECT_NEAR(CURVED_ROOF.a, c.a, 1e-4);
        EXPECT_NEAR(CURVED_ROOF.a_alternative, c.alt, 1e-4);
        EXPECT_NEAR(CURVED_ROOF.b, c.b, 1e-4);
        EXPECT_NEAR(CURVED_ROOF.c, c.c, 1e-4);
    }
}

TEST_F(Curved_Roof_Test, DomeFigure7_12AndSectionOrdinates)
{
    p.curved_roof_type = CURVED_ROOF_DOME;
    // f/d 1/6, h/d 1/3: A between h/d 0.25 (4.889/6 - 1.644 = -0.830) and 1
    // (1.2857/6 - 1.8286 = -1.614): -0.917; B at h/d 0.5 -2.667/6 - 0.533 =
    // -0.978, at 0 -2.111/6 - 0.144 = -0.496: -0.817; C = -h/d = -0.333.
    Compute_Curved_Roof_Coefficients();
    EXPECT_NEAR(CURVED_ROOF.a, -0.9168, 1e-4);
    EXPECT_NEAR(CURVED_ROOF.b, -0.8173, 1e-4);
    EXPECT_NEAR(CURVED_ROOF.c, -0.3333, 1e-4);
    EXPECT_EQ(CURVED_ROOF.a_alternative, 0.0);
    // Section 2 lies half way from A to B, section 6 half way from B to C.
    EXPECT_NEAR(Dome_Section_Coefficient(2), (-0.9168 - 0.8173) / 2, 1e-4);
    EXPECT_NEAR(Dome_Section_Coefficient(6), (-0.8173 - 0.3333) / 2, 1e-4);
    // q at h + f = 6 m: 0.65 kN/m² (NA.B.3).
    EXPECT_NEAR(CURVED_ROOF.ze, 6.0, 1e-12);
    EXPECT_NEAR(CURVED_ROOF.q, 0.65, 1e-12);
    // d 10, f 6, h 12: f/d held to 0.5, h/d to 1 (A) and 0.5 (B, C):
    // A = 13.2 x 0.5 - 5.8 = +0.80; B = -0.4 x 0.5 - 1.1 = -1.30; C = -0.50.
    p.curved_roof_span = 10;
    p.curved_roof_rise = 6;
    p.curved_roof_wall_height = 12;
    Compute_Curved_Roof_Coefficients();
    EXPECT_NEAR(CURVED_ROOF.a, 0.80, 1e-6);
    EXPECT_NEAR(CURVED_ROOF.b, -1.30, 1e-6);
    EXPECT_NEAR(CURVED_ROOF.c, -0.50, 1e-6);
}

TEST_F(Curved_Roof_Test, PrintPagesOfBothTypes)
{
    PRINT_CHAPTER_NUMBER = 2;
    p.curved_roof_enabled = 1;
    p.curved_roof_type = CURVED_ROOF_VAULT;
    p.curved_roof_span = 10;
    p.curved_roof_rise = 2.5;
    p.curved_roof_wall_height = 6;
    // q(8.5) = 0.65: ordinates 0.65 x 0.1333 = +0.09, x -0.75 = -0.49, x -0.95 = -0.62, x -0.4 = -0.26.
    auto lines = Page_Lines([](FILE* fp) { Print_Curved_Roof_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, " ╬@2.3 Kreiszylindrisches Dach")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " c╬\\pe,10╬r          +0.13   -0.95   -0.40  interpoliert")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " alternativ      -0.75    -       -     interpoliert")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " Ordinaten      ╬b +0.09   -0.62   -0.26╬r  kN/m²")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " alternativ     ╬b -0.49╬r    -       -     kN/m²")) << All(lines);
    p.curved_roof_type = CURVED_ROOF_DOME;
    lines = Page_Lines([](FILE* fp) { Print_Curved_Roof_Page(fp, 3); });
    EXPECT_TRUE(Has_Line(lines, " ╬@2.3 Kuppel mit kreisrunder Basis")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " Zwischen den Schnitten A-B und B-C darf linear")) << All(lines);
    EXPECT_TRUE(Has_Line(lines, " Hinweis des nationalen Anhangs (Deutschland): Die Druckverteilungen sind als Einhüllende zu verstehen, die nicht notwendigerweise gleichzeitig"))
        << All(lines);
    GERMAN_RULES = 0;
    lines = Page_Lines([](FILE* fp) { Print_Curved_Roof_Page(fp, 3); });
    EXPECT_EQ(All(lines).find("Hinweis des nationalen Anhangs"), std::string::npos);
    // Above 25 m the simplified method gives no q: no ordinates from a marker.
    p.curved_roof_wall_height = 30;
    lines = Page_Lines([](FILE* fp) { Print_Curved_Roof_Page(fp, 3); });
    EXPECT_NE(All(lines).find("«q(h+f) = q(32.50) = unzulässig»"), std::string::npos) << All(lines);
    EXPECT_EQ(All(lines).find("99.9"), std::string::npos);
    p.curved_roof_enabled = 0;
    EXPECT_TRUE(Page_Lines([](FILE* fp) { Print_Curved_Roof_Page(fp, 3); }).empty());
}

TEST(Curved_Roof_Sanitise, HoldsTypeAndDimensions)
{
    Project_Record r;
    Reset_Project_Record(&r);
    r.curved_roof_type = 5;
    r.curved_roof_span = 0;
    r.curved_roof_wall_height = -2;
    r.curved_roof_rise = NAN;
    Sanitise_Curved_Roof_Fields(&r);
    EXPECT_EQ(r.curved_roof_type, CURVED_ROOF_VAULT);
    EXPECT_EQ(r.curved_roof_span, 1.0);
    EXPECT_EQ(r.curved_roof_wall_height, 0.0);
    EXPECT_EQ(r.curved_roof_rise, 2.0);
}

}  // namespace
