// The normative profiles of the German rules (DIN EN 1991-1-4/NA NA.B.3.3
// and Tabelle NA.B.2; DIN 1055-4:2005 10.3 and Anhang B), through the entry
// point, at and just above every break height; q_ref = 0.39 kN/m² (zone 2).
#include "gust_fixture.h"

using Normative_Profile = Gust_Test;

struct Profile_Case {
    int32_t site_profile;
    double z;
    double q;   // kN/m²
};

TEST_F(Normative_Profile, BreakHeightsOfEveryProfile)
{
    const Profile_Case cases[] = {
        // North Sea islands, in kN/m² (NA.B.7, NA.B.8): 1.1; 1.5 (z/10)^0.19
        {0, 2.0, 1.1},
        {0, 2.01, 1.1058558251910118},   // 1.5 * 0.201^0.19
        {0, 10.0, 1.5},
        // coast: 1.8 q_ref; 2.3 q_ref (z/10)^0.27; 2.6 q_ref (z/10)^0.19
        {1, 4.0, 0.702},                 // 1.8 * 0.39
        {1, 4.01, 0.7008763790868509},   // 2.3 * 0.401^0.27 * 0.39
        {1, 50.0, 1.3852059368244145},   // 2.3 * 5^0.27 * 0.39
        {1, 50.01, 1.3767616412573114},  // 2.6 * 5.001^0.19 * 0.39
        // category II: 1.7 q_ref; 2.1 q_ref (z/10)^0.24
        {2, 4.0, 0.663},
        {2, 4.01, 0.6577162185187306},   // 2.1 * 0.401^0.24 * 0.39
        {2, 100.0, 1.4232588787457385},  // 2.1 * 10^0.24 * 0.39
        // inland: 1.5 q_ref; 1.7 q_ref (z/10)^0.37; 2.1 q_ref (z/10)^0.24
        {3, 7.0, 0.585},
        {3, 7.01, 0.5813386463748152},   // 1.7 * 0.701^0.37 * 0.39
        {3, 50.0, 1.2026310986531754},   // 1.7 * 5^0.37 * 0.39
        {3, 50.01, 1.2051956260740988},  // 2.1 * 5.001^0.24 * 0.39
        // category III: 1.5 q_ref; 1.6 q_ref (z/10)^0.31
        {4, 8.0, 0.585},
        {4, 8.01, 0.5825197704066476},   // 1.6 * 0.801^0.31 * 0.39
        // category IV: 1.3 q_ref; 1.1 q_ref (z/10)^0.40
        {5, 16.0, 0.507},
        {5, 16.01, 0.5178617384973773},  // 1.1 * 1.601^0.40 * 0.39
    };
    for (const Profile_Case& c : cases) {
        CURRENT_PROJECT->site_profile = c.site_profile;
        EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(c.z), c.q)) << "site profile " << c.site_profile << ", z " << c.z;
        CURRENT_PROJECT->altitude_factor = 1.2;
        EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(c.z), 1.2 * c.q)) << "raised, site profile " << c.site_profile;
        CURRENT_PROJECT->altitude_factor = 1.0;
    }
}

TEST_F(Normative_Profile, NorthSeaIslandsNeedNoReferencePressure)
{
    // NA.B.8 at 10 m is 1.5 kN/m² whatever the wind zone's q_ref.
    CURRENT_PROJECT->site_profile = 0;
    CURRENT_PROJECT->q_ref = 0.0;
    EXPECT_EQ(Compute_Gust_Pressure(10.0), 1.5);
}

TEST_F(Normative_Profile, NoProfileGivesTheMarker)
{
    const int32_t site_profiles[] = {-1, 6};
    for (int32_t sp : site_profiles) {
        CURRENT_PROJECT->site_profile = sp;
        EXPECT_EQ(Compute_Gust_Pressure(10.0), -999.0) << sp;
    }
    // The profiles end at 300 m.
    CURRENT_PROJECT->site_profile = 2;
    EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(300.0), 2.1 * 0.39 * std::pow(30.0, 0.24)));
    EXPECT_EQ(Compute_Gust_Pressure(300.01), -999.0);
    // Wind zone unknown: no reference pressure, no profile.
    CURRENT_PROJECT->site_profile = 3;
    CURRENT_PROJECT->q_ref = 0.0;
    EXPECT_EQ(Compute_Gust_Pressure(10.0), -999.0);
    CURRENT_PROJECT->altitude_factor = 1.2;
    EXPECT_EQ(Compute_Gust_Pressure(10.0), -999.0);   // the marker is not raised
}

TEST_F(Normative_Profile, ProfileNeedsNoNadTable)
{
    // The profile path still runs the peak velocity pressure first; without
    // its tables that one is invalid, the profile is not.
    Drop_Table(EC1_TAB_WIND_PARAMS);
    Drop_Table(EC1_TAB_NA_PROFILE);
    CURRENT_PROJECT->site_profile = 2;
    EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(4.0), 0.663));
}
