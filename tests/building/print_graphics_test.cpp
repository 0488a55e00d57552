// The drawing commands of the print list's graphic blocks, line by line as
// each primitive writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/print_graphics.h"
#include "desktop/cp437.h"
#include "print_graphics_capture.h"

using Lines = std::vector<std::string>;

TEST(PrintGraphics, InterpolateColourTruncatesAndExtrapolates)
{
    struct Case { double a; RGB_Colour c1; double b; RGB_Colour c2; double v; RGB_Colour expected; };
    const Case cases[] = {
        {0, {0, 0, 0}, 1, {255, 255, 255}, 0.5, {127, 127, 127}},   // 127.5 truncated
        {2, {10, 20, 30}, 2, {99, 99, 99}, 7, {10, 20, 30}},         // a = b: c1
        {0, {0, 0, 0}, 1, {100, 50, 10}, 2, {200, 100, 20}},         // beyond b: no clamping
        {0, {10, 10, 10}, 3, {0, 0, 0}, 1, {6, 6, 6}},               // 10 - 3.33 = 6.67 -> 6
        {-1, {198, 28, 28}, 0, {242, 168, 168}, -0.5, {220, 98, 98}},
    };
    for (const Case& c : cases) {
        RGB_Colour r{-1, -1, -1};
        Interpolate_Print_Colour(c.a, c.c1, c.b, c.c2, c.v, &r);
        EXPECT_EQ(r.red, c.expected.red) << c.v;
        EXPECT_EQ(r.green, c.expected.green) << c.v;
        EXPECT_EQ(r.blue, c.expected.blue) << c.v;
    }
}

TEST(PrintGraphics, FilledQuadIsColourStyleAndFourCorners)
{
    const double x[2] = {1, 2}, y[2] = {3, 4};
    const Lines lines = Capture_Print_Lines([&](FILE* fp) { Print_Filled_Quad(fp, x, y, {1, 2, 3}); });
    const Lines expected = {"50 1 2 3", "20 10",
                            "18 4 1.000000 3.000000 2.000000 3.000000 2.000000 4.000000 1.000000 4.000000"};
    EXPECT_EQ(lines, expected);
}

TEST(PrintGraphics, ColourRampTenBandsWithSinglePrecisionStep)
{
    const double x[2] = {0, 1}, y[2] = {0, 10};
    const Lines up = Capture_Print_Lines([&](FILE* fp) { Print_Colour_Ramp(fp, x, y, {0, 0, 0}, {100, 100, 100}); });
    ASSERT_EQ(up.size(), 30u);
    for (int k = 0; k < 10; ++k) {
        const int v = 5 + 10 * k;   // 100·(k + 0.5)·0.1
        EXPECT_EQ(up[3 * k], "50 " + std::to_string(v) + " " + std::to_string(v) + " " + std::to_string(v));
        char quad[128];
        std::snprintf(quad, sizeof quad, "18 4 0.000000 %d.000000 1.000000 %d.000000 1.000000 %d.000000 0.000000 %d.000000",
                      k, k, k + 1, k + 1);
        EXPECT_EQ(up[3 * k + 2], quad);
    }
    // Downward the single-precision 0.1 (0.100000001490116) pushes the value
    // just below the integer: 100 - 5.0000000745 gives 94, 100 - 95.0000014 gives 4.
    const Lines down = Capture_Print_Lines([&](FILE* fp) { Print_Colour_Ramp(fp, x, y, {100, 100, 100}, {0, 0, 0}); });
    ASSERT_EQ(down.size(), 30u);
    EXPECT_EQ(down[0], "50 94 94 94");
    EXPECT_EQ(down[27], "50 4 4 4");
}

TEST(PrintGraphics, ZoneQuadBySuctionAndPressure)
{
    // Suction -1 dark .. 0 light, pressure +1 dark .. 0 light.  s = -0.5: half
    // way, (220, 98, 98); p = 0.3: 0.7 of the way to light, (136.7, 174.7, 213.1).
    const Zone_Colour_Scale scale = {-1, 0, 1, 0};
    const double x[2] = {0, 1}, y[2] = {0, 1};
    const std::string quad = " 18 4 0.000 0.000 1.000 0.000 1.000 1.000 0.000 1.000";
    struct Case { double s, p; Lines expected; };
    const Case cases[] = {
        {-0.5, 0, {" 61", " 20 55", " 20 55", " 50 220 98 98", quad, " 50 0 0 0", " 60"}},
        {0, 0.3, {" 61", " 20 55", " 20 55", " 50 136 174 213", quad, " 50 0 0 0", " 60"}},
        {-0.5, 0.3, {" 61", " 20 55", " 20 35", " 50 136 174 213", " 51 220 98 98", quad, " 20 55",
                     " 51 255 255 255", " 50 0 0 0", " 60"}},
        {0, 0, {" 61", " 20 55", " 50 0 0 0", " 60"}},
        {0.4, -0.2, {" 61", " 20 55", " 50 0 0 0", " 60"}},   // pressure only from the alternative value
    };
    for (const Case& c : cases)
        EXPECT_EQ(Capture_Print_Lines([&](FILE* fp) { Print_Zone_Quad(fp, x, y, scale, c.s, c.p); }), c.expected)
            << c.s << " " << c.p;
}

TEST(PrintGraphics, VerticalDimensionAlwaysWritten)
{
    const Lines lines = Capture_Print_Lines([](FILE* fp) { Print_Dimension_Line_Vertical(fp, 5, 1, 3, 0); });
    const Lines expected = {" 4 1", " 1 5.000 0.900 5.000 3.100", " 1 4.600 1.000 5.400 1.000",
                            " 1 4.600 3.000 5.400 3.000", "34 5.000000 1.000000 ML_DOT", "34 5.000000 3.000000 ML_DOT",
                            " 20 0", "  7 3", " 23 1 15", " 9 4.800 3.000 5.200 1.000 210 «0.00»"_cp};
    EXPECT_EQ(lines, expected);
}

TEST(PrintGraphics, HorizontalDimensionOnlyForPositiveValue)
{
    const Lines lines = Capture_Print_Lines([](FILE* fp) { Print_Dimension_Line_Horizontal(fp, 0.2, 1, 4, 3); });
    const Lines expected = {" 4 1", " 1 0.900 0.200 4.100 0.200", " 1 1.000 0.100 1.000 0.600",
                            " 1 4.000 0.100 4.000 0.600", "34 1.000000 0.200000 ML_DOT", "34 4.000000 0.200000 ML_DOT",
                            " 20 0", "  7 3", " 23 1 15", " 9 1.000 0.200 4.000 0.200 210 «3.00»"_cp};
    EXPECT_EQ(lines, expected);
    for (double v : {0.0, -0.0, -2.0})
        EXPECT_TRUE(Capture_Print_Lines([&](FILE* fp) { Print_Dimension_Line_Horizontal(fp, 0.2, 1, 4, v); }).empty());
}

TEST(PrintGraphics, ShortDimensionsPutTheirValueBeside)
{
    struct Case { int vertical; double a, b; std::string value_line; };
    const Case cases[] = {
        {1, 0, 0.19, " 9 4.600 0.390 4.900 0.290 212 «0.19»"_cp},   // under 0.5: beside
        {1, 0, 0.49, " 9 4.600 0.690 4.900 0.590 212 «0.49»"_cp},
        {1, 0, 0.5, " 9 4.800 0.500 5.200 0.000 210 «0.50»"_cp},
        // "2.50" is 2.226 em · 6.5/28.35 = 0.510 wide: on the line from 0.81
        // on; raised between the ticks, in their middle, from 0.71 (0.1 clear
        // of each); above the ticks (0.4 high) on a shorter line.
        {0, 1, 1.6, " 9 1.000 0.720 1.555 0.720 212 «2.50»"_cp},    // 0.6: above the ticks
        {0, 0, 0.8, " 9 0.000 0.500 0.655 0.500 212 «2.50»"_cp},    // 0.8: between the ticks
        {0, 0, 0.82, " 9 0.000 0.200 0.820 0.200 210 «2.50»"_cp},
    };
    for (const Case& c : cases) {
        const Lines lines = Capture_Print_Lines([&](FILE* fp) {
            if (c.vertical)
                Print_Dimension_Line_Vertical(fp, 5, c.a, c.b, c.b - c.a);
            else
                Print_Dimension_Line_Horizontal(fp, 0.2, c.a, c.b, 2.5);
        });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.value_line);
    }
}

TEST(PrintGraphics, NeighbouringShortDimensionsKeepTheirValuesApart)
{
    // A chain of lines 0.3 long, each too short for "2.50" (0.510 wide)
    // between its ticks: the first centred above the ticks from -0.105 to
    // 0.405, each next beside the one before, a blank (0.1) to its right.
    const Lines lines = Capture_Print_Lines([](FILE* fp) {
        for (double a : {0.0, 0.3, 0.6}) Print_Dimension_Line_Horizontal(fp, 0.2, a, a + 0.3, 2.5);
    });
    std::vector<std::string> values;
    for (const std::string& l : lines)
        if (l.rfind(" 9 ", 0) == 0) values.push_back(l);
    const Lines expected = {" 9 0.000 0.720 0.405 0.720 212 «2.50»"_cp, " 9 0.300 0.720 1.016 0.720 212 «2.50»"_cp,
                            " 9 0.600 0.720 1.626 0.720 212 «2.50»"_cp};
    EXPECT_EQ(values, expected);
}

TEST(PrintGraphics, ZoneBoxNameSuffixAndValues)
{
    const double x[2] = {1, 3}, y[2] = {2, 4};
    const Lines outline = {" 4 1", " 1 1.000 2.000 3.000 2.000", " 1 3.000 2.000 3.000 4.000",
                           " 1 3.000 4.000 1.000 4.000", " 1 1.000 4.000 1.000 2.000"};
    const Lines mark = {" 1 3.000 2.000 1.000 4.000", "34 2.000000 3.000000 KRINGEL", " 7 4"};
    struct Case { const char* name; const char* suffix; double main_value, alt_value; Lines tail; };
    const Case cases[] = {
        // Each value on a white ground of its own (23) over the diagonal.
        {"F", nullptr, -0.56, -0.56, {" 2 1.900 2.890 «F»"_cp, "  7 3", " 23 1 15", " 2 1.700 2.500 «-0.56»"_cp}},
        {"F", "u", -0.56, 0.20,
         {" 2 1.800 2.890 «F»"_cp, " 7 3", " 2 2.030 2.840 «u»"_cp, "  7 3", " 23 1 15", " 2 1.700 2.500 «-0.56»"_cp,
          " 23 1 15", " 2 1.600 2.250 «(+0.20)»"_cp}},
        // The first set 0 (Table 7.4a at 45°: G -0.0 / +0.7): its pressure alone, named.
        {"G", nullptr, -0.0, 0.5, {" 2 1.900 2.890 «G»"_cp, "  7 3", " 23 1 15", " 2 1.700 2.500 «(+0.50)»"_cp}},
        {"G", nullptr, 0.0, 0.0, {" 2 1.900 2.890 «G»"_cp}},   // no value at all
        {"H", nullptr, 0.3, 0, {" 2 1.900 2.890 «H»"_cp, "  7 3", " 23 1 15", " 2 1.700 2.500 «+0.30»"_cp}},
    };
    for (const Case& c : cases) {
        Lines expected = outline;
        expected.insert(expected.end(), mark.begin(), mark.end());
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Capture_Print_Lines([&](FILE* fp) { Print_Zone_Box(fp, x, y, c.name, c.suffix, c.main_value, c.alt_value); }),
                  expected) << c.name << c.main_value;
    }
    // A box too low for the value below its ring (the top strip of a wall):
    // 0.4 below the centre (3, 2.4) < 0.58, and 5 − 3.32 = 1.68 wide enough
    // on the right: the value beside the ring, on its middle.
    const double wide_x[2] = {1, 5}, low_y[2] = {2, 2.8};
    const Lines low = Capture_Print_Lines([&](FILE* fp) { Print_Zone_Box(fp, wide_x, low_y, "D", "o", 0.63, 0); });
    ASSERT_FALSE(low.empty());
    EXPECT_EQ(low.back(), " 2 3.320 2.320 «+0.63»"_cp);
    Lines varying = outline;
    varying.push_back(" 1 1.000 2.000 2.000 4.000");
    varying.push_back(" 1 2.000 4.000 3.000 2.000");
    EXPECT_EQ(Capture_Print_Lines([&](FILE* fp) { Print_Zone_Box(fp, x, y, nullptr, nullptr, -0.7, 0); }), varying);
}

TEST(PrintGraphics, DashBands)
{
    // 0.1 long: one long dash per edge from x_left - 0.1, cut at x_right + 0.1.
    EXPECT_EQ(Capture_Print_Lines([](FILE* fp) { Print_Dash_Band_Horizontal(fp, 2, 0, 0.1); }),
              (Lines{" 20 0", " 18 4 -0.050 1.950 -0.050 2.050 0.150 2.050 0.150 1.950", " 4 2",
                     " 1 -0.100 1.950 0.200 1.950", " 1 -0.100 2.050 0.200 2.050"}));
    // 1.0 long upright: long [-0.1, 0.3], short [0.4, 0.42], long [0.52, 0.92], short [1.02, 1.04].
    EXPECT_EQ(Capture_Print_Lines([](FILE* fp) { Print_Dash_Band_Vertical(fp, 2, 0, 1); }),
              (Lines{" 20 0", " 18 4 1.950 1.050 2.050 1.050 2.050 -0.050 1.950 -0.050", " 4 2",
                     " 1 1.950 -0.100 1.950 0.300", " 1 2.050 -0.100 2.050 0.300",
                     " 1 1.950 0.400 1.950 0.420", " 1 2.050 0.400 2.050 0.420",
                     " 1 1.950 0.520 1.950 0.920", " 1 2.050 0.520 2.050 0.920",
                     " 1 1.950 1.020 1.950 1.040", " 1 2.050 1.020 2.050 1.040"}));
}

TEST(PrintGraphics, OutlinedPolygonClosesToFirstVertex)
{
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    const Lines outline = {" 1 0.000 0.000 1.000 0.000", " 1 1.000 0.000 0.000 1.000", " 1 0.000 1.000 0.000 0.000"};
    Lines grouped = {" 4 2", " 61", " 59", " 20 1", " 18 3 0.000 0.000 1.000 0.000 0.000 1.000", " 60"};
    grouped.insert(grouped.end(), outline.begin(), outline.end());
    EXPECT_EQ(Capture_Print_Lines([&](FILE* fp) { Print_Outlined_Polygon(fp, 3, x, y, 0); }), grouped);
    Lines mark = {" 4 2", " 20 2", " 18 3 0.000 0.000 1.000 0.000 0.000 1.000"};
    mark.insert(mark.end(), outline.begin(), outline.end());
    EXPECT_EQ(Capture_Print_Lines([&](FILE* fp) { Print_Outlined_Polygon(fp, 3, x, y, 1); }), mark);
    EXPECT_TRUE(Capture_Print_Lines([&](FILE* fp) { Print_Outlined_Polygon(fp, 0, x, y, 0); }).empty());
}
