// The wall views of the wind chapter, for fixed buildings, checked against
// the wall zones of DIN EN 1991-1-4 7.2.2 (Figure 7.5: e = min(b, 2h) with b
// across the wind; A e/5 long, B to e, C the rest; one zone A when e >= 5d)
// and its height strips (Figure 7.4: h <= b one strip, b < h <= 2b two,
// h > 2b three with the middle one varying).  The three walls stand side by
// side at the scale s = 14.6 / (2W' + L') from x = 0.2 on the ground line
// y = 2.2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "building/print_wall_views.h"
#include "building/roof_codes.h"
#include "building/zone_results.h"
#include "desktop/cp437.h"
#include "record/project_record.h"
#include "print_graphics_capture.h"

using Lines = std::vector<std::string>;

namespace {

constexpr double DEGREE = 0.017453292519;

class PrintWallViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Project_Record(CURRENT_PROJECT);
        // Upper / lower ordinates of A, B, C, D, E (kN/m²).
        const Wall_Zone_Result zones[5] = {
            {0, -1.2, -1.0, 0}, {0, -0.8, -0.7, 0}, {0, -0.5, -0.4, 0}, {0, 0.8, 0.7, 0}, {0, -0.5, -0.4, 0}};
        for (int i = 0; i < 5; ++i) WALL_ZONES_FRONT[i] = WALL_ZONES_SIDE[i] = zones[i];
    }
    void TearDown() override { Reset_Project_Record(CURRENT_PROJECT); }
    static void Building(int32_t form, double h, double b, double d)
    {
        CURRENT_PROJECT->roof_form = form;
        CURRENT_PROJECT->building_height = h;
        CURRENT_PROJECT->building_width = b;
        CURRENT_PROJECT->building_depth = d;
        CURRENT_PROJECT->duo_pitch_symmetric = 1;
        CURRENT_PROJECT->simplified_q = 0;
        CURRENT_PROJECT->base_norm = BASE_NORM_DIN_1055;
    }
    static Lines Front() { return Capture_Print_Lines([](FILE* fp) { Print_Wall_Zone_View_Front(fp); }); }
    static Lines Side(int32_t from_left)
    {
        return Capture_Print_Lines([=](FILE* fp) { Print_Wall_Zone_View_Side(fp, from_left); });
    }
    static void Expect_Has(const Lines& lines, const std::string& line)
    {
        EXPECT_GE(Find_Print_Line(lines, line), 0) << line;
    }
    // The polygons after each " 20 2" (roof marks), as written.
    static Lines Roof_Marks(const Lines& l)
    {
        Lines marks;
        for (size_t i = 0; i + 1 < l.size(); ++i)
            if (l[i] == " 20 2") marks.push_back(l[i + 1]);
        return marks;
    }
};

}  // namespace

TEST_F(PrintWallViews, FlatRoofFromTheFront)
{
    // b = 20 across (W), d = 10 along (L), h = 10: e = min(20, 20) = 20 >= L:
    // zones A (e/5 = 4) and B (6); h <= W: one strip.  s = 14.6/50 = 0.292:
    // windward 0.2..6.04, parallel 7.04..9.96, leeward 11.96..17.8, tops at 5.12.
    Building(ROOF_FLAT, 10, 20, 10);
    const Lines l = Front();
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 7),
              (Lines{"#SHOWGRAFIC", "0 0 0", "0 0 1",
                     " Die hier in Höhe der Dachkante ausgewiesenen Werte gelten auch für die Unterseite der "
                     "Dachfläche im Bereich von Dachüberständen"_cp,
                     "-1", "0.0 18.0 1.0 5.320", "61"}));
    EXPECT_EQ(l.back(), " -1");
    // Zone D solid dark blue; E at −0.5 on the scale −1.2 (dark) .. −0.4 (light):
    // 0.875 of the way, 198 + 38.5 = 236.5, 28 + 122.5 = 150.5.
    EXPECT_EQ(Lines(l.begin() + 7, l.begin() + 13),
              (Lines{"50 73 132 190", "20 10",
                     "18 4 0.200000 2.200000 6.040000 2.200000 6.040000 5.120000 0.200000 5.120000",
                     "50 236 150 150", "20 10",
                     "18 4 11.960000 2.200000 17.800000 2.200000 17.800000 5.120000 11.960000 5.120000"}));
    // A strongest, darkest.
    Expect_Has(l, "18 4 7.040000 2.200000 8.208000 2.200000 8.208000 5.120000 7.040000 5.120000");
    EXPECT_EQ(l[Find_Print_Line(l, "18 4 7.040000 2.200000 8.208000 2.200000 8.208000 5.120000 7.040000 5.120000") - 2],
              "50 198 28 28");
    // No roof: nothing to cover, no marks.
    const int white = Find_Print_Line(l, "50 255 255 255");
    ASSERT_GE(white, 0);
    EXPECT_EQ(l[white + 1], "50 0 0 0");
    EXPECT_EQ(l[white + 2], "60");
    EXPECT_TRUE(Roof_Marks(l).empty());
    Expect_Has(l, " 18 4 0.200 2.200 6.040 2.200 6.040 5.120 0.200 5.120");
    Expect_Has(l, " 2 0.200 1.800 «vorne»"_cp);
    Expect_Has(l, " 2 7.040 1.800 «rechts»"_cp);
    Expect_Has(l, " 2 11.960 1.800 «hinten»"_cp);
    Expect_Has(l, " 9 0.200 1.200 6.040 1.200 210 «20.00»"_cp);
    Expect_Has(l, " 9 7.040 1.200 8.208 1.200 210 «4.00»"_cp);   // A: 1.168 units, along
    Expect_Has(l, " 9 8.208 1.200 9.960 1.200 210 «6.00»"_cp);
    Expect_Has(l, " 9 10.760 5.120 11.160 2.200 210 «10.00»"_cp);  // at x = 2.2 + 0.292·30
    EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), 4);
    Expect_Has(l, " 2 2.820 3.160 «+0.80»"_cp);   // D, centre (3.12, 3.66): the upper ordinate
}

TEST_F(PrintWallViews, ParallelWallZonesByE)
{
    struct Case { double h, b, d; Lines dims; };
    const Case cases[] = {
        // e = 20 >= 5·4: zone A alone over L.
        {10, 20, 4, {"«4.00»"_cp}},
        // e = L = 20: A and B, no C.
        {10, 20, 20, {"«4.00»"_cp, "«16.00»"_cp}},
        // e = 8 < L = 20: A 1.6, B 6.4, C 12.
        {4, 20, 20, {"«1.60»"_cp, "«6.40»"_cp, "«12.00»"_cp}},
    };
    for (const Case& c : cases) {
        Building(ROOF_FLAT, c.h, c.b, c.d);
        const Lines l = Front();
        Lines zone_dims;
        for (const std::string& line : l)
        {
            double x1 = 0, y1 = 0;   // values of the dimension lines at y 1.2 (beside: 1.5)
            if (std::sscanf(line.c_str(), " 9 %lf %lf", &x1, &y1) == 2 && (y1 == 1.2 || y1 == 1.5))
                zone_dims.push_back(line);
        }
        ASSERT_EQ(zone_dims.size(), 2 + c.dims.size()) << c.d;
        for (size_t k = 0; k < c.dims.size(); ++k)
            EXPECT_NE(zone_dims[2 + k].find(c.dims[k]), std::string::npos) << zone_dims[2 + k];
        EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), static_cast<int>(2 + c.dims.size()));
    }
}

TEST_F(PrintWallViews, HeightStrips)
{
    struct Case { int32_t view; double h, b, d; int32_t simplified, eurocode; int strips, ramps, kringel; };
    const Case cases[] = {
        // e = L = 10: zones A and B.
        {0, 15, 10, 10, 0, 0, 2, 0, 2 * 4},       // W < h <= 2W: bottom and top boxes on D, E, A, B
        {0, 15, 10, 10, 1, 0, 1, 0, 4},           // simplified: one strip
        {0, 25, 10, 10, 0, 0, 3, 0, 3 * 4},       // h > 2W: the middle strip with its own boxes and values
        {0, 15, 10, 10, 0, 1, 2, 0, 2 + 3},       // Eurocode: D per strip, E, A, B once
        {1, 15, 10, 10, 0, 0, 2, 0, 2 * 4},       // side view: W = d
    };
    for (const Case& c : cases) {
        Building(ROOF_FLAT, c.h, c.b, c.d);
        CURRENT_PROJECT->simplified_q = c.simplified;
        CURRENT_PROJECT->base_norm = c.eurocode ? BASE_NORM_EUROCODE : BASE_NORM_DIN_1055;
        const Lines l = c.view ? Side(0) : Front();
        // Solid fills: 4 areas per strip (D, E, A, B), a ramp is ten quads.
        EXPECT_EQ(Count_Print_Lines(l, "20 10"), 4 * (c.strips - c.ramps / 4) + 40 * (c.ramps / 4)) << c.h;
        EXPECT_EQ(Count_Print_Lines_With(l, "KRINGEL"), c.kringel) << c.h;
        EXPECT_EQ(Count_Print_Lines_With(l, " 210 «"_cp) + Count_Print_Lines_With(l, " 212 «"_cp), 4 + c.strips) << c.h;
    }
}

TEST_F(PrintWallViews, TwoStripsCarrySuffixesAndOrdinates)
{
    // b = d = 10, h = 15: strips [0, 10] and [10, 15]; zones A (2) and B (8).
    Building(ROOF_FLAT, 15, 10, 10);
    const Lines l = Front();
    // D light blue below, dark above.
    EXPECT_EQ(l[7], "50 164 193 223");
    EXPECT_EQ(Count_Print_Lines(l, "50 73 132 190"), 1);
    EXPECT_EQ(Count_Print_Lines_With(l, "«u»"_cp), 4);
    EXPECT_EQ(Count_Print_Lines_With(l, "«o»"_cp), 4);
    EXPECT_EQ(Count_Print_Lines_With(l, "«+0.70»"_cp), 1);   // D below: the lower ordinate
    EXPECT_EQ(Count_Print_Lines_With(l, "«+0.80»"_cp), 1);
    EXPECT_EQ(Count_Print_Lines_With(l, " 210 «10.00»"_cp) + Count_Print_Lines_With(l, " 212 «10.00»"_cp), 3);
    EXPECT_EQ(Count_Print_Lines_With(l, " 210 «5.00»"_cp), 1);
}

TEST_F(PrintWallViews, EurocodeBoxesSpanTheFullHeight)
{
    // b = d = 10, h = 15, s = 14.6/30: tops at 2.2 + 7.3 = 9.5; E from x 3.2 + 20 s = 12.933.
    Building(ROOF_FLAT, 15, 10, 10);
    CURRENT_PROJECT->base_norm = BASE_NORM_EUROCODE;
    const Lines l = Front();
    const int e_box = Find_Print_Line(l, " 1 12.933 2.200 17.800 2.200");
    ASSERT_GE(e_box, 0);
    EXPECT_EQ(l[e_box + 1], " 1 17.800 2.200 17.800 9.500");
    const int e_name = Find_Print_Line(l, " 2 15.267 5.740 «E»"_cp);   // centre (15.367, 5.85)
    EXPECT_GT(e_name, e_box);
    Expect_Has(l, " 2 15.067 5.350 «-0.50»"_cp);
}

TEST_F(PrintWallViews, TallBuildingIsCutInTheFrontViewOnly)
{
    // b = d = 10, h = 28 = 2.8 W.  Front: cut to h' = 25; s = 14.6/30 gives 2.4 + 12.2 > 12,
    // so s = 9.6/25 = 0.384: tops at 11.8, frame to 12.0; break line at 2.2 + 0.384·12.5 = 7.0.
    // Drawn strips [0, 10], [10, 15], [15, 25]; true heights 10, 8, 10.
    Building(ROOF_FLAT, 28, 10, 10);
    const Lines front = Front();
    Expect_Has(front, "0.0 18.0 1.0 12.000");
    Expect_Has(front, " 18 4 0.150 6.950 0.150 7.050 4.090 7.050 4.090 6.950");
    // «8.00» twice: zone B (e = L = 10: A 2, B 8) and the middle strip.
    EXPECT_EQ(Count_Print_Lines_With(front, " 210 «8.00»"_cp), 2);
    Expect_Has(front, " 9 9.680 7.960 10.080 6.040 210 «8.00»"_cp);   // x = 2.2 + 0.384·20, y 6.04 .. 7.96
    // The side view cuts above 3.0 W only: 28 m drawn, s = 9.6/28.
    const Lines side = Side(0);
    Expect_Has(side, "0.0 18.0 1.0 12.000");
    EXPECT_EQ(Count_Print_Lines(side, " 20 0") - Count_Print_Lines_With(side, "ML_DOT") / 2, 0);   // no bands
    EXPECT_EQ(Count_Print_Lines(front, " 20 0") - Count_Print_Lines_With(front, "ML_DOT") / 2, 3);
}

TEST_F(PrintWallViews, DeepBuildingIsShortenedInTheSideView)
{
    // Side view: W = d, L = b = 10, h = 4: e = 8; d = 2.5 e = 20 is drawn whole
    // (s = 14.6/50 = 0.292), d = 20.5 as 2e = 16 (s = 14.6/42) with the true 20.50 on its line.
    Building(ROOF_FLAT, 4, 10, 20);
    const Lines whole = Side(0);
    Expect_Has(whole, " 9 0.200 1.200 6.040 1.200 210 «20.00»"_cp);
    Building(ROOF_FLAT, 4, 10, 20.5);
    const Lines cut = Side(0);
    Expect_Has(cut, " 9 0.200 1.200 5.762 1.200 210 «20.50»"_cp);   // 0.2 + 16·14.6/42
    // Two upright bands 1.5 before the ends of the windward and the leeward wall.
    // x = 5.762 − 1.5, from the ground to the tops at 2.2 + 4·14.6/42 = 3.590.
    Expect_Has(cut, " 18 4 4.212 3.640 4.312 3.640 4.312 2.150 4.212 2.150");
    EXPECT_EQ(Count_Print_Lines(cut, " 20 0") - Count_Print_Lines_With(cut, "ML_DOT") / 2, 2);
    EXPECT_EQ(Count_Print_Lines(whole, " 20 0") - Count_Print_Lines_With(whole, "ML_DOT") / 2, 0);
}

TEST_F(PrintWallViews, DuoPitchGableCrossingTheBreak)
{
    // b = d = 10, h = 30, tan α = 4: R = 5·4 = 20.  Front view cut to h' = 25, s = 0.384,
    // break line at drawn 12.5 (y 7.0).  Eaves true at 10 < 12.5: eave point drawn at 10
    // (y 6.04); lower crossing (12.5 − 10)·5/20 = 0.625 from the eave (x 0.44); upper
    // crossing 12.5·5/20 = 3.125 from the ridge (u 1.875, x 0.92); ridge at y 11.8.
    Building(ROOF_DUO_PITCH, 30, 10, 10);
    CURRENT_PROJECT->roof_pitch = std::atan(4.0) / DEGREE;
    const Lines l = Front();
    Expect_Has(l, " 18 9 0.200 2.200 4.040 2.200 4.040 6.040 3.800 7.000 3.320 7.000 2.120 11.800 "
                  "0.920 7.000 0.440 7.000 0.200 6.040");
    Expect_Has(l, "18 5 0.200000 11.800000 2.120000 11.800000 0.920000 7.000000 0.440000 7.000000 0.200000 6.040000");
    Expect_Has(l, "18 5 4.040000 11.800000 2.120000 11.800000 3.320000 7.000000 3.800000 7.000000 4.040000 6.040000");
    // The eaves wall ("rechts"): eave line at min(h − R, h'/2) = 10, its band up to the top.
    ASSERT_EQ(Roof_Marks(l).size(), 1u);
    EXPECT_EQ(Roof_Marks(l)[0].substr(0, 5), " 18 4");
    EXPECT_NE(Roof_Marks(l)[0].find(" 6.040 "), std::string::npos);
}

TEST_F(PrintWallViews, UnsymmetricalDuoPitchFollowsTheWallSeen)
{
    // b = 10, ridge a = 3 from the left eaves, α1 = 30°, α2 = 45°: R1 = 1.732, R2 = 7.
    // Side views: W = d = 9.6, L = b = 10, s = 14.6/29.2 = 0.5, parallel wall from x 6.0,
    // h = 12 (two strips), tops at 8.2.
    Building(ROOF_DUO_PITCH, 12, 10, 9.6);
    CURRENT_PROJECT->duo_pitch_symmetric = 0;
    CURRENT_PROJECT->ridge_offset = 3;
    CURRENT_PROJECT->roof_pitch = 30;
    CURRENT_PROJECT->roof_pitch2 = 45;
    // Wind from the left: the front wall, ridge 3 m from its left end (x 7.5);
    // left eave at 12 − 1.732 (y 7.334), right eave at 12 − 7 = 5 (y 4.7).
    const Lines left = Side(1);
    Expect_Has(left, "18 3 6.000000 8.200000 7.500000 8.200000 6.000000 7.333975");
    Expect_Has(left, "18 3 11.000000 8.200000 7.500000 8.200000 11.000000 4.700000");
    Expect_Has(left, " 18 5 6.000 2.200 11.000 2.200 11.000 4.700 7.500 8.200 6.000 7.334");
    // Wind from the right: the back wall seen from behind, ridge 7 m from its
    // left end.  Its upper strip (2.4 m, y 7.0 .. 8.2) holds the wall only
    // between the roof lines (y 4.7 at x 6 up to 8.2 at x 9.5, down to
    // 7.334 at x 11): B's box (x 6.96 .. 10.8) has its middle (8.88, 7.6)
    // above the left line (7.58), C's (10.9, 7.6) above the right (7.39);
    // without room for their marks in the part the wall fills the views are
    // drawn higher, twice by 1.2: heights over the foot (2.2) times 1.44,
    // tops at 2.2 + 1.44·6 = 10.84, the left eave at 2.2 + 1.44·2.5 = 5.8,
    // the right at 2.2 + 1.44·0.5·10.268 = 9.593.
    const Lines right = Side(0);
    Expect_Has(right, "18 3 6.000000 10.840000 9.500000 10.840000 6.000000 5.800000");
    Expect_Has(right, " 18 5 6.000 2.200 11.000 2.200 11.000 9.593 9.500 10.840 6.000 5.800");
    // The eave bands of the eaves walls: right wall at 12 − R2 = 5 (y 5.8 raised).
    // From the right the windward wall is "rechts" (x 0.2 .. 5.0).
    const Lines marks = Roof_Marks(right);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], " 18 4 0.200 5.800 5.000 5.800 5.000 10.840 0.200 10.840");
}

TEST_F(PrintWallViews, MonoPitchLowEavesMarkByDirection)
{
    // b = 10, d = 9.6, h = 8, α = 10°: the low eaves are on the right wall,
    // windward from the right, leeward from the left (x 3.2 + 0.5·19.6 = 13.0).
    Building(ROOF_MONO_PITCH, 8, 10, 9.6);
    CURRENT_PROJECT->roof_pitch = 10;
    const Lines right = Side(0), left = Side(1);
    ASSERT_EQ(Roof_Marks(right).size(), 1u);
    ASSERT_EQ(Roof_Marks(left).size(), 1u);
    EXPECT_EQ(Roof_Marks(right)[0].substr(0, 11), " 18 4 0.200");
    EXPECT_EQ(Roof_Marks(left)[0].substr(0, 12), " 18 4 13.000");
    // Back wall seen from behind: low at its left end (R = 10·tan 10° = 1.76327, eave
    // drawn at 2.2 + 0.5·6.23673 = 5.318365), one triangle from the high corner.
    Expect_Has(right, "18 3 11.000000 6.200000 6.000000 6.200000 6.000000 5.318365");
}

TEST_F(PrintWallViews, PrintingLeavesTheRecordAlone)
{
    Building(ROOF_MONO_PITCH, 8, 10, 12);
    CURRENT_PROJECT->roof_pitch = 90;
    const Project_Record before = *CURRENT_PROJECT;
    const Lines l = Front();
    EXPECT_EQ(CURRENT_PROJECT->roof_pitch, 90.0);
    EXPECT_EQ(std::memcmp(&before, CURRENT_PROJECT, sizeof before), 0);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(Count_Print_Lines_With(l, "inf"), 0);
    EXPECT_EQ(Count_Print_Lines_With(l, "nan"), 0);
}

TEST_F(PrintWallViews, DegenerateBuildings)
{
    struct Case { int32_t form; double h, b, d, pitch2; bool drawn; };
    const Case cases[] = {
        {ROOF_FLAT, 0, 10, 10, 0, false},
        {ROOF_FLAT, 10, 0, 10, 0, false},
        {ROOF_DUO_PITCH, 10, 10, NAN, 0, false},
        {ROOF_HIPPED, 10, 10, 10, 0, true},    // hip ends without pitch: ridge ends meet in the middle
        {ROOF_HIPPED, 40, 10, 10, 30, true},   // hipped, cut
        {ROOF_TROUGH, 40, 10, 10, 0, true},    // trough, cut
    };
    for (const Case& c : cases) {
        Building(c.form, c.h, c.b, c.d);
        CURRENT_PROJECT->roof_pitch = 70;
        CURRENT_PROJECT->roof_pitch2 = c.pitch2;
        for (int32_t view = 0; view < 3; ++view) {
            const Lines l = view == 0 ? Front() : Side(view - 1);
            EXPECT_EQ(!l.empty(), c.drawn) << c.form << " " << c.h;
            EXPECT_EQ(Count_Print_Lines_With(l, "inf"), 0) << c.form;
            EXPECT_EQ(Count_Print_Lines_With(l, "nan"), 0) << c.form;
        }
    }
}

TEST_F(PrintWallViews, ShortParallelWallIsDrawnLongerWithItsTrueLengths)
{
    // b = 40 across (W), d = 4 along (L), h = 8: e = min(40, 16) = 16 >= L
    // and < 5 L: zones A (e/5 = 3.2) and B (0.8).  At the scale
    // 14.6/(2·40 + 4) = 0.174 they would be 0.56 and 0.14 units wide,
    // too narrow for a ring each: each is drawn at least a ring wide, the
    // three walls within the frame, the written lengths the true ones.
    Building(ROOF_FLAT, 8, 40, 4);
    const Lines l = Front();
    for (const char* value : {"«3.20»", "«0.80»", "«40.00»"}) {
        bool found = false;
        for (const std::string& line : l) found = found || line.find(Utf8_To_Cp437(value)) != std::string::npos;
        EXPECT_TRUE(found) << value;
    }
    // The fills of the parallel wall's two zones, between the two walls'.
    std::vector<std::pair<double, double>> fills;
    for (const std::string& line : l) {
        double x[4], y[4];
        if (std::sscanf(line.c_str(), "18 4 %lf %lf %lf %lf %lf %lf %lf %lf", &x[0], &y[0], &x[1], &y[1], &x[2],
                        &y[2], &x[3], &y[3]) == 8)
            fills.emplace_back(x[0], x[1]);
    }
    ASSERT_EQ(fills.size(), 4u);   // D, E, A, B
    std::sort(fills.begin(), fills.end());
    const double ring = 0.5;
    EXPECT_GE(fills[1].second - fills[1].first, ring) << "A";
    EXPECT_GE(fills[2].second - fills[2].first, ring) << "B";
    EXPECT_NEAR(fills[1].second, fills[2].first, 1e-6);   // A then B, no gap
    EXPECT_LE(fills[3].second, 18.0);                      // the leeward wall within the frame
    EXPECT_GT(fills[0].second - fills[0].first, 5.0);      // the long walls still long
}

TEST_F(PrintWallViews, LowWallIsDrawnHighEnoughForItsMarksWithinTheFrame)
{
    // h = 2 on walls 40 long: at the scale 14.6/84 = 0.174 only 0.35 high,
    // lower than a ring with its value below it (2 · 0.58 + 0.01 = 1.17).
    // The walls are drawn that high, their tops at 2.2 + 1.17; the height
    // written is the true 2.00, on its line within the frame (the fourth
    // number of the frame line, 2.4 + 1.17).
    Building(ROOF_FLAT, 2, 40, 4);
    const Lines l = Front();
    double top = 0;
    ASSERT_GE(l.size(), 6u);
    ASSERT_EQ(std::sscanf(l[5].c_str(), "0.0 18.0 1.0 %lf", &top), 1) << l[5];
    EXPECT_NEAR(top, 2.4 + 1.17, 1e-3);
    // The parallel wall's zones A 0.8 and B 3.2 hold their values between
    // the ticks: 0.510 + 0.2 = 0.71 and 0.3 more for the wider B; the three
    // walls share the rest of the frame's 14.6 at 80 k = 14.6 - 1.72: D is
    // 6.44 wide.
    Expect_Has(l, " 18 4 0.200 2.200 6.640 2.200 6.640 3.370 0.200 3.370");   // D's outline
    int found = 0;
    for (const std::string& line : l) {
        double x1, y1, x2, y2;
        int code;
        if (line.find(Utf8_To_Cp437("«2.00»")) == std::string::npos) continue;
        ASSERT_EQ(std::sscanf(line.c_str(), " 9 %lf %lf %lf %lf %d", &x1, &y1, &x2, &y2, &code), 5) << line;
        EXPECT_EQ(code, 210) << line;                          // along its line
        EXPECT_LE((y1 + y2) / 2 + 0.15, top) << line;          // the text's half height above its middle
        ++found;
    }
    EXPECT_EQ(found, 1);
}
