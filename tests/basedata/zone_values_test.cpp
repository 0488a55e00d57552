// The zone-derived values against the standards: q_ref and v_b,0 of DIN EN
// 1991-1-4/NA Table NA.A.1, s_k of DIN EN 1991-1-3/NA equations NA.1 to NA.3
// with the zone minimums, and the altitude factor of NA.A.2.
#include <gtest/gtest.h>

#include "record/zone_values.h"
#include "cp437.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"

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

// The zone table marks an unknown height below -100 m.  Without a height no
// s_k follows from the zones 1 to 3 (it stays 0, "not computed"), while the
// special zone's fixed 5.5 kN/m² does not need one; the altitude factor
// stays 1.0, the value of every site up to 800 m.
TEST(ZoneValues, AnUnknownHeightComputesNothingThatFollowsFromIt)
{
    Project_Record* r = CURRENT_PROJECT;
    r->altitude = ALTITUDE_UNKNOWN;
    r->auto_s_k = r->auto_altitude_factor = 1;
    for (int zone = 1; zone <= 5; ++zone) {
        r->snow_zone = zone;
        r->remark_no = 0;
        Compute_Ground_Snow_Load();
        EXPECT_EQ(r->s_k, 0.0) << "zone " << zone;
        EXPECT_TRUE(Snow_Load_Awaits_Altitude(r)) << "zone " << zone;
    }
    r->snow_zone = 6;
    r->remark_no = 5;
    Compute_Ground_Snow_Load();
    EXPECT_DOUBLE_EQ(r->s_k, 5.5);
    EXPECT_FALSE(Snow_Load_Awaits_Altitude(r));
    r->snow_zone = 4;
    r->auto_s_k = 0;   // a typed s_k needs no height
    EXPECT_FALSE(Snow_Load_Awaits_Altitude(r));
    Compute_Altitude_Factor();
    EXPECT_EQ(r->altitude_factor, 1.0);
    EXPECT_TRUE(Altitude_Factor_Awaits_Altitude(r));
    for (double known : {-100.0, 0.0, 708.0}) {
        r->altitude = known;
        EXPECT_TRUE(Is_Known_Altitude(known));
        EXPECT_FALSE(Altitude_Factor_Awaits_Altitude(r)) << known;
    }
    EXPECT_FALSE(Is_Known_Altitude(-100.5));
}

// Wind zones 3 and 4 reach the coast: with the inland profile the page and
// the print say that the coast and the islands have profiles of their own
// (DIN EN 1991-1-4/NA, NA.B); other zones and profiles say nothing.
TEST(ZoneValues, ACoastalWindZoneWithTheInlandProfileIsPointedOut)
{
    struct Case {
        int wind_zone, site_profile;
        bool note;
    } cases[] = {{3, 3, true}, {4, 3, true}, {2, 3, false}, {1, 3, false}, {0, 3, false},
                 {4, 0, false}, {4, 1, false}, {3, 4, false}};
    Project_Record* r = CURRENT_PROJECT;
    const int32_t german = GERMAN_RULES, kind = NORM_KIND;
    GERMAN_RULES = 1;
    NORM_KIND = NORM_EC1_1_4_NA;
    for (const Case& c : cases) {
        r->wind_zone = c.wind_zone;
        r->site_profile = c.site_profile;
        const char* note = Coast_Profile_Note(r);
        EXPECT_EQ(note != nullptr, c.note) << c.wind_zone << " " << c.site_profile;
    }
    r->wind_zone = 4;
    r->site_profile = 3;
    EXPECT_STREQ(Coast_Profile_Note(r),
                 "Lage prüfen: Küste / Inseln der Nordsee haben eigene Profile (DIN EN 1991-1-4/NA, NA.B)"_cp);
    GERMAN_RULES = 0;   // outside the German rules there is no site profile
    EXPECT_EQ(Coast_Profile_Note(r), nullptr);
    GERMAN_RULES = german;
    NORM_KIND = kind;
}

// Above the heights of the annexes' rules the values stand as computed and
// a note says they are to be fixed separately: the altitude factor of
// NA.A.2 holds from 800 m to 1100 m, the equations (NA.1) to (NA.3) up to
// 1500 m.  A checked site: zone 2a at 1500 m: factor 0.2 + 1.5 = 1.70,
// s_k = 1.25 (0.25 + 1.91 (1640/760)²) = 11.43, wind note only (1500 m is
// still within the snow equations).  Own cases: zone 3 at 1600 m, s_k =
// 0.31 + 2.91 (1740/760)² = 15.56 and both notes; 1100 m neither; a typed
// value has no note.
TEST(ZoneValues, HighSitesKeepTheirValuesWithANote)
{
    Project_Record* r = CURRENT_PROJECT;
    const int32_t saved_german = GERMAN_RULES, saved_kind = NORM_KIND;
    GERMAN_RULES = 1;
    NORM_KIND = NORM_EC1_1_4_NA;
    r->auto_s_k = r->auto_altitude_factor = 1;
    r->remark_no = 0;
    const struct {
        int32_t zone;
        double altitude, factor, s_k;
        bool wind_note, snow_note;
    } cases[] = {
        {4, 1500.0, 1.70, 11.43, true, false},
        {5, 1600.0, 1.80, 15.56, true, true},
        {5, 1100.0, 1.30, 8.06, false, false},
        {3, 1100.5, 1.3005, 5.34, true, false},
    };
    for (const auto& c : cases) {
        r->snow_zone = c.zone;
        r->altitude = c.altitude;
        Compute_Ground_Snow_Load();
        Compute_Altitude_Factor();
        EXPECT_NEAR(r->altitude_factor, c.factor, 1e-9) << c.altitude;
        EXPECT_NEAR(r->s_k, c.s_k, 0.005) << c.altitude;
        EXPECT_EQ(High_Site_Wind_Note(r) != nullptr, c.wind_note) << c.altitude;
        EXPECT_EQ(High_Site_Snow_Note(r) != nullptr, c.snow_note) << c.altitude;
    }
    EXPECT_STREQ(High_Site_Snow_Note(r), nullptr);
    r->snow_zone = 5;
    r->altitude = 1600.0;
    EXPECT_STREQ(High_Site_Wind_Note(r), "Über 1100 m ü. NN ist der Erhöhungsfaktor gesondert festzulegen (EC1-1-4/NA, NA.A.2)."_cp);
    EXPECT_STREQ(High_Site_Snow_Note(r), "Über 1500 m ü. NN ist die Schneelast gesondert festzulegen (DIN EN 1991-1-3/NA:2019-04, NDP zu 1.1(2))."_cp);
    r->auto_s_k = r->auto_altitude_factor = 0;   // typed values
    EXPECT_EQ(High_Site_Wind_Note(r), nullptr);
    EXPECT_EQ(High_Site_Snow_Note(r), nullptr);
    r->auto_s_k = r->auto_altitude_factor = 1;
    GERMAN_RULES = saved_german;
    NORM_KIND = saved_kind;
}
