// Rows of zones and plan axes drawn in proportion: a zone narrower than its
// mark needs is widened, the zones beside it widened with it up to the
// factor kept, and where the room does not hold that, the long zones (or
// the stretches of a long plan) are drawn shorter under break bands while
// everything outside the bands keeps one scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "building/plan_axis_cuts.h"
#include "building/print_drawn_widths.h"

TEST(Drawn_Proportion, RowKeepsItsZonesWithinTheFactorAndBreaksTheLongOnes)
{
    struct Case {
        const char* name;
        std::vector<double> t, least;   // m, units
        double s, room;
        std::vector<double> widths;     // by hand
        std::vector<int32_t> broken;
    };
    // Step 0.3 and band room 0.3 as the print plans have them.
    const Case cases[] = {
        // At its own scale the row fits: 0.8 units per metre.
        {"fits at scale", {4, 6, 4}, {1, 1, 1}, 0.8, 12, {3.2, 4.8, 3.2}, {0, 0, 0}},
        // The 1 m zone needs 2 units: the 5 m zone beside it is drawn at
        // 2 / 1.8 per metre, 5.556, the room left unused.
        {"widened with its neighbour", {1, 5}, {2, 2}, 0.5, 12, {2.0, 5.0 * 2.0 / 1.8}, {0, 0}},
        // F 1, G 38, F 1 in 12 units, each F needing 1: G at 1 / 1.8 per
        // metre would be 21.1 long, so G is broken and takes what the two
        // F leave, 12 - 2 = 10.
        {"long middle broken", {1, 38, 1}, {1, 1, 1}, 0.3, 12, {1.0, 10.0, 1.0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const int32_t n = static_cast<int32_t>(c.t.size());
        std::vector<double> w(n);
        std::vector<int32_t> broken(n);
        Fit_Drawn_Row(c.t.data(), c.least.data(), n, c.s, c.room, 0.3, 0.3, w.data(), broken.data());
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_NEAR(w[i], c.widths[i], 1e-6) << c.name << ", zone " << i;
            EXPECT_EQ(broken[i], c.broken[i]) << c.name << ", zone " << i;
        }
        // The zones outside bands within the factor of each other.
        double lo = 1e30, hi = 0;
        for (int32_t i = 0; i < n; ++i)
            if (!broken[i]) lo = std::min(lo, w[i] / c.t[i]), hi = std::max(hi, w[i] / c.t[i]);
        EXPECT_LE(hi / lo, DRAWN_RATIO + 1e-9) << c.name;
    }
}

TEST(Drawn_Proportion, LongAxisIsCutBetweenWhatItMustShowAndKeepsItsScaleElsewhere)
{
    // A hipped roof 60 m long drawn at 0.6 units per metre (6 units across
    // its 10 m) into 12 units: its hip ends, the ridge's middle and the
    // zone borders 1 m and 2 m from the ends must show.
    const double keys[] = {1, 2, 30, 58, 59};
    const Plan_Axis a = Plan_Axis_With_Cuts(60, 0.6, 12, keys, 5, 0.1, 0.5);
    EXPECT_TRUE(Plan_Axis_Is_Cut(a));
    EXPECT_NEAR(Plan_Axis_Length(a), 12.0, 1e-6);
    EXPECT_EQ(a.m[0], 0.0);
    EXPECT_EQ(a.m[a.n], 60.0);
    for (int32_t i = 0; i < a.n; ++i) {
        if (a.cut[i]) EXPECT_NEAR(a.p[i + 1] - a.p[i], 0.1, 1e-9) << "piece " << i;
        else EXPECT_NEAR(a.p[i + 1] - a.p[i], 0.6 * (a.m[i + 1] - a.m[i]), 1e-9) << "piece " << i;
    }
    // Every key and both ends outside the cut pieces.
    for (const double k : {0.0, 1.0, 2.0, 30.0, 58.0, 59.0, 60.0}) {
        bool shown = false;
        for (int32_t i = 0; i < a.n; ++i) shown = shown || (!a.cut[i] && a.m[i] <= k && k <= a.m[i + 1]);
        EXPECT_TRUE(shown) << k << " m";
    }
    // The axis that fits is drawn whole.
    const Plan_Axis whole = Plan_Axis_With_Cuts(15, 0.6, 12, keys, 2, 0.1, 0.5);
    EXPECT_FALSE(Plan_Axis_Is_Cut(whole));
    EXPECT_NEAR(Plan_Axis_Length(whole), 9.0, 1e-9);

    // A hip from (0, 0) to (28.4, 5) crossing the cuts is split where it
    // crosses each bound, so that each piece maps true: every point of the
    // split line lies on the hip.
    const Plan_Axis across = Plan_Axis_At_Scale(10, 0.6);
    const double hx[2] = {0, 28.4}, hy[2] = {0, 5};
    double sx[24], sy[24];
    const int32_t n = Split_Plan_Polygon(a, across, 2, hx, hy, sx, sy, 24);
    int32_t crossed = 0;   // inner bounds the hip crosses, each once either way round
    for (int32_t k = 1; k < a.n; ++k) crossed += a.m[k] > 0 && a.m[k] < 28.4;
    EXPECT_GT(crossed, 0);
    EXPECT_EQ(n, 2 + 2 * crossed);
    for (int32_t i = 0; i < n; ++i) EXPECT_NEAR(sy[i], sx[i] * 5 / 28.4, 1e-9) << i;
}
