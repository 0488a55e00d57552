// The roof plans of the wind chapter, for fixed buildings, checked against
// the zone geometry of DIN EN 1991-1-4 7.2.3 (flat roofs, Figure 7.6), 7.2.4
// (mono-pitch, Figure 7.7) and 7.2.5 (duo-pitch, Figure 7.8): e = min(b, 2h)
// across the wind, F and G e/10 deep, F e/4 wide, H to e/2 (or to the
// ridge), J e/10 behind the ridge.  Drawn at 6 units across the wind from
// the origin (3.5, 1.2).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "building/print_roof_plans.h"
#include "building/roof_codes.h"
#include "building/zone_results.h"
#include "desktop/cp437.h"
#include "record/project_record.h"
#include "print_graphics_capture.h"

using Lines = std::vector<std::string>;

namespace {

class PrintRoofPlans : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Project_Record(CURRENT_PROJECT);
        for (Roof_Zone_Result* a : {FLAT_ROOF_ZONES, MONO_PITCH_ZONES_FRONT, MONO_PITCH_ZONES_RIGHT,
                                    MONO_PITCH_ZONES_LEFT, DUO_PITCH_ZONES_FRONT, DUO_PITCH_ZONES_RIGHT})
            for (int i = 0; i < ZONE_RESULT_COUNT; ++i) a[i] = Roof_Zone_Result{};
    }
    void TearDown() override { Reset_Project_Record(CURRENT_PROJECT); }
    static void Building(int32_t form, double h, double b, double d)
    {
        CURRENT_PROJECT->roof_form = form;
        CURRENT_PROJECT->building_height = h;
        CURRENT_PROJECT->building_width = b;
        CURRENT_PROJECT->building_depth = d;
        CURRENT_PROJECT->eaves_type = EAVES_SHARP;
        CURRENT_PROJECT->overhang_front = CURRENT_PROJECT->overhang_right = 0;
        CURRENT_PROJECT->overhang_back = CURRENT_PROJECT->overhang_left = 0;
    }
    static void Ordinates(Roof_Zone_Result* a, std::initializer_list<double> v)
    {
        int i = 0;
        for (double x : v) a[i++].ordinate = x;
    }
    static Lines Front() { return Capture_Print_Lines([](FILE* fp) { Print_Roof_Zone_Plan_Front(fp); }); }
    static Lines Side(int32_t from_left)
    {
        return Capture_Print_Lines([=](FILE* fp) { Print_Roof_Zone_Plan_Side(fp, from_left); });
    }
    static void Expect_Has(const Lines& lines, const std::string& line)
    {
        EXPECT_GE(Find_Print_Line(lines, line), 0) << line;
    }
};

}  // namespace

TEST_F(PrintRoofPlans, FlatRoofFromTheFront)
{
    // b = 12 across, d = 20 along, h = 10: e = min(12, 20) = 12, s = 6/12 = 0.5.
    // F: 1.2 deep (0.6 units), 3 m wide (1.5); G 6 m; H to e/2 = 6 m; I to 20 m.
    // The strip F/G is drawn wide enough for its value "1.20" between the
    // chain's ticks, 0.510 + 0.2: x 4.210; the plan grows by the 0.110.
    Building(ROOF_FLAT, 10, 12, 20);
    Ordinates(FLAT_ROOF_ZONES, {-1.8, -1.2, -0.7, -0.2});
    const Lines l = Front();
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 5), (Lines{"#SHOWGRAFIC", "0 0 0", "0 0 0", "-1", "0.0 18.0 0.0 7.3"}));
    EXPECT_EQ(l.back(), " -1");
    Expect_Has(l, " 18 4 3.500 1.200 13.610 1.200 13.610 7.200 3.500 7.200");     // outline
    Expect_Has(l, " 18 4 3.500 1.200 4.210 1.200 4.210 2.700 3.500 2.700");       // F lower
    Expect_Has(l, " 18 4 3.500 2.700 4.210 2.700 4.210 5.700 3.500 5.700");       // G
    Expect_Has(l, " 18 4 4.210 1.200 6.610 1.200 6.610 7.200 4.210 7.200");       // H
    Expect_Has(l, " 18 4 6.610 1.200 13.610 1.200 13.610 7.200 6.610 7.200");     // I
    // F, the strongest suction, is darkest.
    EXPECT_EQ(l[Find_Print_Line(l, " 18 4 3.500 1.200 4.210 1.200 4.210 2.700 3.500 2.700") - 1], " 50 198 28 28");
    Expect_Has(l, " 2 3.755 1.840 «F»"_cp);                // centre (3.855, 1.95)
    Expect_Has(l, " 2 3.555 1.450 «-1.80»"_cp);
    // Along the wind: e/10 = 1.20 (short: raised between the ticks, in their
    // middle, ending at (3.5 + 4.21 + 0.51)/2), 0.4 e = 4.80, 20 - 6 = 14.00.
    Expect_Has(l, " 9 3.500 0.500 4.110 0.500 212 «1.20»"_cp);
    Expect_Has(l, " 9 4.210 0.200 6.610 0.200 210 «4.80»"_cp);
    Expect_Has(l, " 9 6.610 0.200 13.610 0.200 210 «14.00»"_cp);
    // Across: e/4 = 3.00, b - e/2 = 6.00, e/4 = 3.00, at x = 2.5.
    Expect_Has(l, " 9 2.300 2.700 2.700 1.200 210 «3.00»"_cp);
    Expect_Has(l, " 9 2.300 5.700 2.700 2.700 210 «6.00»"_cp);
    Expect_Has(l, " 9 2.300 7.200 2.700 5.700 210 «3.00»"_cp);
    Expect_Has(l, "27 0.1 7.3 %FONT%\\Windrichtung.ocm");
    EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), 5);
    EXPECT_EQ(Count_Print_Lines(l, " 4 2"), 1);   // the outline only: no ridge, no break band
}

// A roof shallower along the wind than e/10 (DIN EN 1991-1-4 Figure 7.6):
// flat, b 40, d 1, h 20 from the front: e = min(40, 40) = 40, e/10 = 4 m
// > d = 1 m, so F and G take the whole depth; the dimension states the
// true length min(e/10, d) = 1.00, not 4.00, and there is no H or I to
// dimension.  Own case: d 3 with e/10 = 1.6 < d < e/2 = 8 (b 16, h 8):
// F/G 1.60, H to the leeward edge 3 - 1.6 = 1.40, no I.
TEST_F(PrintRoofPlans, FrontPlanOfARoofShallowerThanItsStripsStatesTrueLengths)
{
    Building(ROOF_FLAT, 20, 40, 1);
    Ordinates(FLAT_ROOF_ZONES, {-1.8, -1.2, -0.7, -0.2});
    Lines l = Front();
    auto along = [](const Lines& lines) {
        Lines values;
        for (const std::string& line : lines) {
            double y = 0;
            char value[32];
            if (std::sscanf(line.c_str(), " 9 %*f %lf %*f %*f %*d \xAE%31[^\xAF]", &y, value) == 2 &&
                (std::fabs(y - 0.2) < 1e-9 || std::fabs(y - 0.5) < 1e-9))
                values.push_back(value);
        }
        return values;
    };
    EXPECT_EQ(along(l), (Lines{"1.00"}));
    EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), 3);   // F, G, F

    Building(ROOF_FLAT, 8, 16, 3);
    l = Front();
    EXPECT_EQ(along(l), (Lines{"1.60", "1.40"}));
}

TEST_F(PrintRoofPlans, ColourScaleOfSidePlanRunsToZero)
{
    // All suction: the front plan's lightest value is the weakest zone (-0.2),
    // the side plan's is the empty slot (0).  H at -0.7:
    // front (−0.7+1.8)/1.6 = 0.6875 of the way: 198 + 44·0.6875 = 228.25, 28 + 140·0.6875 = 124.25;
    // side  (−0.7+1.8)/1.8 = 0.6111:              198 + 26.9 = 224.9,       28 + 85.6 = 113.6.
    Building(ROOF_FLAT, 10, 12, 12);
    Ordinates(FLAT_ROOF_ZONES, {-1.8, -1.2, -0.7, -0.2});
    const Lines front = Front();
    const Lines side = Side(0);
    // H is the fourth zone fill: count the colour lines of the fills.
    auto fill_colours = [](const Lines& l) {
        Lines c;
        for (size_t i = 0; i + 1 < l.size(); ++i)
            if (l[i].rfind(" 50 ", 0) == 0 && l[i] != " 50 0 0 0") c.push_back(l[i]);
        return c;
    };
    ASSERT_EQ(fill_colours(front).size(), 5u);
    EXPECT_EQ(fill_colours(front)[3], " 50 228 124 124");
    ASSERT_EQ(fill_colours(side).size(), 5u);
    EXPECT_EQ(fill_colours(side)[3], " 50 224 113 113");
}

TEST_F(PrintRoofPlans, DuoPitchSidePlanCutAcross)
{
    // d = 40 across, b = 12 along, h = 8: e = 16, 1.5 e = 24 < 40: drawn 1.2 e = 19.2,
    // s = 6/19.2 = 0.3125; rows F 4 m (1.25), G 11.2 m (3.5).  At scale the
    // columns F/G 1.6 m (0.5), H 4.4 m (1.375), J 1.6 m (0.5), I 4.4 m (1.375).
    // F's "(+0.20)" needs 3.844 em · 5.5/28.346 = 0.746 in size 2, 0.1 margin
    // and its white ground 0.15 · 5.5/28.346 on each side: 0.904; J's value
    // "1.60" between the chain's ticks 0.510 + 0.2 = 0.710.  H and I stay at
    // scale, wider than both widened strips (0.904 + 0.3 and 0.710 + 0.3 at
    // least); the plan grows by the widening: x 3.5, 4.404, 5.779, 6.489,
    // 7.864.  Across, the F rows hold their ring with both
    // values below it: 2 · 0.85 + 0.01 = 1.71 high each, G the rest of the
    // 6: y 1.2, 2.91, 5.49, 7.2.
    Building(ROOF_DUO_PITCH, 8, 12, 40);
    CURRENT_PROJECT->duo_pitch_symmetric = 1;
    CURRENT_PROJECT->roof_pitch = 30;
    Ordinates(DUO_PITCH_ZONES_RIGHT, {-0.9, -0.5, -0.2, -0.4, -0.5});
    DUO_PITCH_ZONES_RIGHT[ROOF_ZONE_F].ordinate_alt = 0.2;
    const Lines l = Side(0);
    Expect_Has(l, " 18 4 3.500 1.200 7.864 1.200 7.864 7.200 3.500 7.200");
    Expect_Has(l, " 18 4 3.500 1.200 4.404 1.200 4.404 2.910 3.500 2.910");    // F
    Expect_Has(l, " 18 4 3.500 2.910 4.404 2.910 4.404 5.490 3.500 5.490");    // G
    Expect_Has(l, " 18 4 4.404 1.200 5.779 1.200 5.779 7.200 4.404 7.200");    // H
    Expect_Has(l, " 18 4 5.779 1.200 6.489 1.200 6.489 7.200 5.779 7.200");    // J
    Expect_Has(l, " 18 4 6.489 1.200 7.864 1.200 7.864 7.200 6.489 7.200");    // I
    Expect_Has(l, " 1 5.779 1.200 5.779 7.200");                               // ridge
    // The ridge label on its own ground, after the boxes.
    const int label = Find_Print_Line(l, " 9 5.679 6.400 5.679 6.400 256 «First»"_cp);
    ASSERT_GT(label, 0);
    EXPECT_EQ(l[label - 1], " 23 1 15");
    const int i_ring = Find_Print_Line(l, "34 7.176985 4.200000 KRINGEL");   // I's ring, the last box's
    ASSERT_GT(i_ring, 0);
    EXPECT_GT(label, i_ring);
    // Break band 0.7 above the middle of G (y 4.2 + 0.7 = 4.9).
    Expect_Has(l, " 18 4 3.450 4.850 3.450 4.950 7.914 4.950 7.914 4.850");
    // F with suction and pressure: two-colour fill, both values in its box,
    // centred in size 2 (centre (3.952, 2.055); "-0.90" 0.502 wide; "(+0.20)"
    // centred too, 0.746 wide).
    EXPECT_EQ(Count_Print_Lines(l, " 20 35"), 2);
    Expect_Has(l, "  7 2");
    Expect_Has(l, " 2 3.701 1.555 «-0.90»"_cp);
    Expect_Has(l, " 2 3.579 1.305 «(+0.20)»"_cp);
    // Along: 1.60, 6 − 1.6 = 4.40, J 1.60 (0.71 drawn: between the ticks), 6 − 1.6 = 4.40.
    Expect_Has(l, " 9 3.500 0.200 4.404 0.200 210 «1.60»"_cp);
    Expect_Has(l, " 9 4.404 0.200 5.779 0.200 210 «4.40»"_cp);
    Expect_Has(l, " 9 5.779 0.500 6.389 0.500 212 «1.60»"_cp);
    Expect_Has(l, " 9 6.489 0.200 7.864 0.200 210 «4.40»"_cp);
    // Across, true metres: 40 − 8 = 32.00 in the middle.
    Expect_Has(l, " 9 2.300 5.490 2.700 2.910 210 «32.00»"_cp);
    EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), 6);
}

TEST_F(PrintRoofPlans, NoZoneHWhenTheEdgeZoneReachesTheRidge)
{
    // b = 4 along, d = 30 across, h = 12: e = 24, e/10 = 2.4 beyond the ridge at 2 m:
    // F, G, F and J fill the halves; a zone H of no width is neither drawn nor boxed.
    Building(ROOF_DUO_PITCH, 12, 4, 30);
    CURRENT_PROJECT->duo_pitch_symmetric = 1;
    Ordinates(DUO_PITCH_ZONES_RIGHT, {-0.9, -0.5, -0.2, -0.4, -0.5});
    const Lines l = Side(0);
    EXPECT_EQ(Count_Print_Lines_With(l, "«H»"_cp), 0);
    EXPECT_EQ(Count_Print_Lines_With(l, "«I»"_cp), 0);
    EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), 4);
    // s = 0.2: the half roof is 0.4 at scale, drawn 0.71 to hold its rings
    // and its dimension 2.00 between the ticks (0.510 + 0.2).
    Expect_Has(l, " 9 3.500 0.500 4.110 0.500 212 «2.00»"_cp);
    Expect_Has(l, " 1 4.210 1.200 4.210 7.200");   // the ridge
}

TEST_F(PrintRoofPlans, LongMonoPitchRoofFromTheFront)
{
    // b = 10 across, d = 50 along, h = 6: e = 10, s = 0.6, 0.6·50 = 30 > 12: drawn
    // 20 m long (x 15.5) with a break band 2.0 before its end; dimensions in true metres.
    Building(ROOF_MONO_PITCH, 6, 10, 50);
    CURRENT_PROJECT->roof_pitch = 10;
    Ordinates(MONO_PITCH_ZONES_FRONT, {-2.1, -2.4, -1.8, -0.7, -0.5});
    const Lines l = Front();
    Expect_Has(l, " 18 4 3.500 1.200 15.500 1.200 15.500 7.200 3.500 7.200");
    Expect_Has(l, " 18 4 13.450 7.250 13.550 7.250 13.550 1.150 13.450 1.150");
    // Fu below (y 1.2 .. 2.7), Fo above (5.7 .. 7.2), each with its suffix.
    // The strip F/G drawn 0.71 for its dimension "1.00" between the ticks;
    // at its full 12 the plan gives H and I one smaller scale: (12 - 0.71)/19
    // = 0.594 a metre, H 2.377 (x 6.587).
    Expect_Has(l, " 2 3.655 1.840 «F»"_cp);
    Expect_Has(l, " 2 3.885 1.790 «u»"_cp);
    Expect_Has(l, " 2 3.885 6.290 «o»"_cp);
    Expect_Has(l, " 2 3.555 1.450 «-2.40»"_cp);    // Fu's ordinate (MONO_ZONE_F_LOW)
    Expect_Has(l, " 2 3.555 5.950 «-2.10»"_cp);    // Fo's
    Expect_Has(l, " 9 3.500 0.500 4.110 0.500 212 «1.00»"_cp);
    Expect_Has(l, " 9 4.210 0.200 6.587 0.200 210 «4.00»"_cp);
    Expect_Has(l, " 9 6.587 0.200 15.500 0.200 210 «45.00»"_cp);
    Expect_Has(l, " 2 15.600 7.050 «hohe»"_cp);
    Expect_Has(l, " 2 15.600 6.750 «Traufe»"_cp);
    Expect_Has(l, " 2 15.600 1.500 «niedrige»"_cp);
    Expect_Has(l, " 2 15.600 1.200 «Traufe»"_cp);
}

TEST_F(PrintRoofPlans, MonoPitchSidePlanCaptionByDirection)
{
    Building(ROOF_MONO_PITCH, 6, 10, 10);
    Ordinates(MONO_PITCH_ZONES_RIGHT, {-1.0, -0.8, -0.4});
    Ordinates(MONO_PITCH_ZONES_LEFT, {-2.0, -1.5, -0.6});
    // e = 10, s = 0.6, plan 10 m long, the strip F/G 0.71 for its dimension
    // (x 4.21, the plan's end 9.61): caption at x 9.96; H runs to the far end.
    const Lines right = Side(0), left = Side(1);
    Expect_Has(right, " 9 9.960 1.200 9.960 1.200 256 «hohe Traufe»"_cp);
    Expect_Has(left, " 9 9.960 1.200 9.960 1.200 256 «niedrige Traufe»"_cp);
    Expect_Has(right, " 2 3.555 1.450 «-1.00»"_cp);
    Expect_Has(left, " 2 3.555 1.450 «-2.00»"_cp);
    Expect_Has(right, " 18 4 4.210 1.200 9.610 1.200 9.610 7.200 4.210 7.200");
    Expect_Has(right, " 9 4.210 0.200 9.610 0.200 210 «9.00»"_cp);    // Lx − e/10
    EXPECT_EQ(Count_Print_Lines_With(right, "KRINGEL"), 4);
}

TEST_F(PrintRoofPlans, RoofShorterThanTheEdgeZone)
{
    // d = 0.5 along, b = 20 across, h = 10: e = 20, e/10 = 2 > 0.5: only F, G, F.
    Building(ROOF_FLAT, 10, 20, 0.5);
    const Lines front = Front();
    EXPECT_EQ(Count_Print_Lines_With(front, "KRINGEL"), 3);
    // s = 0.3: 0.15 at scale, drawn 0.71 wide to hold the rings and the
    // dimension between its ticks; the first dimension reads the true
    // length min(e/10, d) = 0.50, in the front plan as in the side plan
    // (b = 0.5 along, d = 20 across).
    Expect_Has(front, " 9 3.500 0.500 4.110 0.500 212 «0.50»"_cp);
    Building(ROOF_FLAT, 10, 0.5, 20);
    const Lines side = Side(0);
    EXPECT_EQ(Count_Print_Lines_With(side, "KRINGEL"), 3);
    Expect_Has(side, " 9 3.500 0.500 4.110 0.500 212 «0.50»"_cp);
}

TEST_F(PrintRoofPlans, NothingToDraw)
{
    struct Case { int32_t form; double h, b, d; };
    const Case cases[] = {
        {ROOF_FLAT, 10, 0, 10},              // no width: no scale
        {ROOF_DUO_PITCH, 10, 10, NAN},
        {ROOF_HIPPED, 10, 10, 10},           // drawn by its own plans
    };
    for (const Case& c : cases) {
        Building(c.form, c.h, c.b, c.d);
        EXPECT_TRUE(Front().empty()) << c.form << " " << c.b;
        EXPECT_TRUE(Side(0).empty()) << c.form << " " << c.b;
    }
    // A parapet as high as the building leaves e = 0: outline and middle dimension only.
    Building(ROOF_FLAT, 3, 10, 10);
    CURRENT_PROJECT->eaves_type = EAVES_PARAPET;
    CURRENT_PROJECT->parapet_height = 3;
    for (const Lines& l : {Front(), Side(0)}) {
        EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), 1);   // I over the whole roof
        EXPECT_EQ(Count_Print_Lines_With(l, "nan"), 0);
        EXPECT_EQ(Count_Print_Lines_With(l, "inf"), 0);
    }
}
