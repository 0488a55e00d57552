// Linear interpolation and the coefficient of a loaded area.
#include <gtest/gtest.h>

#include <cmath>

#include "building/cpe_for_area.h"
#include "building/load_areas.h"
#include "building/interpolate_linear.h"

TEST(InterpolateLinear, PointsEqualEndsAndExtrapolation)
{
    struct Case { double x1, y1, x2, y2, x, expected; };
    const Case cases[] = {
        {1, 3, 1, 7, 10, 3},        // equal abscissae: the first ordinate, no division
        {1, 0, 5, -1, 3, -0.5},     // half-way
        {1, 0, 5, -1, 7, -1.5},     // beyond x2: extrapolated, not limited to -1
        {1, 0, 5, -1, -1, 0.5},     // before x1
        {1, 0, 5, -1, 1, 0},        // at x1
        {1, 0, 5, -1, 5, -1},       // at x2
        {1, -0.5, 0.25, -0.3, 0.5, -0.3666666666666667},  // falling keys (wall rows 1 and 0.25)
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x), c.expected, 1e-12) << c.x;
        EXPECT_NEAR(Interpolate_Linear(c.x2, c.y2, c.x1, c.y1, c.x), c.x1 == c.x2 ? c.y2 : c.expected, 1e-12)
            << "points swapped, x = " << c.x;
    }
}

TEST(CpeForArea, LogarithmicBetweenOneAndTenSquareMetres)
{
    // DIN EN 1991-1-4, 7.2.1 (Figure 7.2): cpe = cpe,1 - (cpe,1 - cpe,10)·log10 A
    // for 1 m² < A < 10 m².
    struct Case { double cpe10, cpe1, area, expected; };
    const Case cases[] = {
        {-1.2, -1.4, 5.0, -1.2602060},   // wall A: -1.4 + 0.2·log10 5 = -1.4 + 0.2·0.69897
        {-1.8, -2.5, 2.0, -2.2892790},   // flat roof F: -2.5 + 0.7·log10 2 = -2.5 + 0.7·0.30103
        {-1.8, -2.5, 5.0, -2.0107210},   // flat roof F: -2.5 + 0.7·0.69897
        {-1.2, -1.4, 1.0, -1.4},         // at 1 m² exactly cpe,1
        {-1.2, -1.4, 0.5, -1.4},         // below 1 m²: cpe,1
        {-1.2, -1.4, 10.0, -1.2},        // at 10 m² exactly cpe,10
        {-1.2, -1.4, 25.0, -1.2},        // above 10 m²: cpe,10
        {-1.2, -1.4, 3.16, -1.3000626},  // log10 3.16 = 0.49969: about the mean
        {0.8, 1.0, 5.0, 0.8602060},      // pressure D: 1.0 - 0.2·0.69897
        {-1.2, -1.4, NAN, -1.4},         // no area: the smallest area's value
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Compute_Cpe_For_Area(c.cpe10, c.cpe1, c.area), c.expected, 1e-6) << c.area;
    EXPECT_EQ(Compute_Cpe_For_Area(-1.2, -1.4, 1.0), -1.4);
    EXPECT_EQ(Compute_Cpe_For_Area(-1.2, -1.4, 10.0), -1.2);
}

TEST(LoadAreaCount, WholePartWithinTheArrays)
{
    struct Case { double count; int32_t expected; };
    const Case cases[] = {
        {0, 0}, {1, 1}, {2.5, 2}, {5, 5}, {9, 5}, {-3, 0}, {0.9, 0}, {1e300, 5}, {INFINITY, 5}, {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Load_Area_Count(c.count), c.expected) << c.count;
}
