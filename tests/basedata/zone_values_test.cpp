// The zone-derived values against the standards: q_ref and v_b,0 of DIN EN
// 1991-1-4/NA Table NA.A.1, s_k of DIN EN 1991-1-3/NA equations NA.1 to NA.3
// with the zone minimums, and the altitude factor of NA.A.2.
#include <gtest/gtest.h>

#include "basedata/zone_values.h"
#include "frame/project_record.h"

namespace {

struct Wind_Case {
    int zone;
    double q_ref, v_b0;
};

struct Snow_Case {
    const char* what;
    int zone;
    double altitude;
    int remark;
    double s_k;
};

}  // namespace

// Table NA.A.1; q_ref is 1.25/2 v² rounded, e.g. zone 1: 0.625 x 22.5² = 316 N/m² -> 0.32.
TEST(ZoneValues, WindZonesGiveTheReferenceValuesOfTableNAA1)
{
    const Wind_Case cases[] = {{1, 0.32, 22.5}, {2, 0.39, 25.0}, {3, 0.47, 27.5}, {4, 0.56, 30.0},
                               {0, 0.0, 0.0},   {5, 0.0, 0.0},   {-1, 0.0, 0.0}};
    for (const Wind_Case& c : cases) {
        CURRENT_PROJECT->wind_zone = c.zone;
        CURRENT_PROJECT->q_ref = CURRENT_PROJECT->v_b0 = -1.0;
        Set_Wind_Zone_Values();
        EXPECT_DOUBLE_EQ(CURRENT_PROJECT->q_ref, c.q_ref) << "zone " << c.zone;
        EXPECT_DOUBLE_EQ(CURRENT_PROJECT->v_b0, c.v_b0) << "zone " << c.zone;
    }
}

// s_k = a + b t², t = (A + 140) / 760, never below the zone's minimum:
// zone 1 (NA.1) 0.19 + 0.91 t² >= 0.65, zone 2 (NA.2) 0.25 + 1.91 t² >= 0.85,
// zone 3 (NA.3) 0.31 + 2.91 t² >= 1.10; the zones 1a and 2a are 1.25 times
// zones 1 and 2.  Hand calculation of each formula value in the comment.
TEST(ZoneValues, GroundSnowLoadFollowsEquationsNA1ToNA3WithTheMinimums)
{
    const Snow_Case cases[] = {
        {"zone 1 below 400 m: minimum", 1, 300.0, 0, 0.65},
        {"zone 1, 600 m: t = 740/760, 0.19 + 0.91 x 0.94806", 1, 600.0, 0, 1.052735},
        {"zone 1 just above 400 m: formula 0.64975 < minimum", 1, 400.2, 0, 0.65},
        {"zone 1a, 600 m: 1.25 x 1.052735", 2, 600.0, 0, 1.315919},
        {"zone 2 at the threshold 285 m", 3, 285.0, 0, 0.85},
        {"zone 2, 285.5 m: formula 0.84869 < minimum", 3, 285.5, 0, 0.85},
        {"zone 2a, 500 m: t = 640/760, (0.25 + 1.91 x 0.70914) x 1.25", 4, 500.0, 0, 2.005575},
        {"zone 2a below the threshold: 1.25 x 0.85", 4, 100.0, 0, 1.0625},
        {"zone 3, 255.5 m: formula 1.09806 < minimum", 5, 255.5, 0, 1.10},
        {"zone 3, 800 m: t = 940/760, 0.31 + 2.91 x 1.52978", 5, 800.0, 0, 4.761655},
        {"zone 3 raised (remark 9), 200 m: 1.25 x 1.10", 5, 200.0, 9, 1.375},
        {"zone 3 raised (remark 9), 1000 m: 1.25 x (0.31 + 2.91 x 2.25)", 5, 1000.0, 9, 8.571875},
        {"special zone with remark 5", 6, 300.0, 5, 5.5},
        {"special zone without its remark", 6, 300.0, 0, 0.0},
        {"unknown zone", 0, 300.0, 0, 0.0},
    };
    for (const Snow_Case& c : cases) {
        CURRENT_PROJECT->snow_zone = c.zone;
        CURRENT_PROJECT->altitude = c.altitude;
        CURRENT_PROJECT->remark_no = c.remark;
        Compute_Ground_Snow_Load();
        EXPECT_NEAR(CURRENT_PROJECT->s_k, c.s_k, 5e-6) << c.what;
    }
}

// NA.A.2: 1.0 up to 800 m, above it 0.2 + A/1000.
TEST(ZoneValues, AltitudeFactorRisesAbove800Metres)
{
    const double cases[][2] = {{0.0, 1.0}, {800.0, 1.0}, {801.0, 1.001}, {1000.0, 1.2}, {1100.0, 1.3}};
    for (const auto& c : cases) {
        CURRENT_PROJECT->altitude = c[0];
        Compute_Altitude_Factor();
        EXPECT_NEAR(CURRENT_PROJECT->altitude_factor, c[1], 1e-12) << c[0];
    }
}
