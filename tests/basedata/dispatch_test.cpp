// Which method the entry point takes, and what it leaves in the orography
// globals.
#include "gust_fixture.h"

#include <cstdlib>
#include <cstring>

#include "nad/nad_list.h"

using Gust_Dispatch = Gust_Test;

TEST_F(Gust_Dispatch, SimplifiedPathLeavesTheOrographyGlobals)
{
    NO_OROGRAPHY = 0;
    LAST_OROGRAPHY_S = 0.5;
    LAST_OROGRAPHY_CO = 1.1;
    CURRENT_PROJECT->simplified_q = 1;
    CURRENT_PROJECT->wind_zone = 2;
    CURRENT_PROJECT->simplified_building_height = 10.0;
    EXPECT_DOUBLE_EQ(Compute_Gust_Pressure(10.0), 0.65);   // NA.B.3, zone 2 inland
    EXPECT_EQ(NO_OROGRAPHY, 0);
    EXPECT_EQ(LAST_OROGRAPHY_S, 0.5);
    EXPECT_EQ(LAST_OROGRAPHY_CO, 1.1);
}

TEST_F(Gust_Dispatch, UserProfileOverridesTheSimplifiedMethod)
{
    CURRENT_PROJECT->user_profile = 1;
    CURRENT_PROJECT->simplified_q = 1;
    LAST_OROGRAPHY_S = 0.25;
    LAST_OROGRAPHY_CO = 1.05;
    NO_OROGRAPHY = 0;
    // The default points (2, 0.7), (10, 1.0), (40, 1.4): at a node the
    // spline passes through the point.
    EXPECT_NEAR(Compute_Gust_Pressure(10.0), 1.0, 1e-12);
    EXPECT_EQ(NO_OROGRAPHY, 1);
    EXPECT_EQ(LAST_OROGRAPHY_S, 0.25);
    EXPECT_EQ(LAST_OROGRAPHY_CO, 1.05);
    // No altitude factor and no orography on the user's own values.
    CURRENT_PROJECT->altitude_factor = 1.2;
    Set_Topography(TOPO_UPWIND, 800, 800, 80, 100);
    EXPECT_NEAR(Compute_Gust_Pressure(10.0), 1.0, 1e-12);
}

TEST_F(Gust_Dispatch, OrographySwitchesGermanRulesToTheAnnexMethod)
{
    CURRENT_PROJECT->site_profile = 2;
    // Flat: the normative profile 2.1 q_ref at 10 m.
    EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(10.0), 2.1 * 0.39));
    EXPECT_EQ(NO_OROGRAPHY, 1);
    EXPECT_EQ(LAST_OROGRAPHY_CO, 1.0);
    EXPECT_EQ(LAST_OROGRAPHY_S, 0.0);
    // On the upwind slope the annex method with c_o of this height:
    // q_p = 0.5 rho (v_m c_o)² (1 + 6 I_v / c_o) with v_m = 25, I_v = 0.19.
    Set_Topography(TOPO_UPWIND, 100, 100, 10, 20);
    const double q = Compute_Gust_Pressure(10.0);
    const double c_o = LAST_OROGRAPHY_CO;
    EXPECT_EQ(NO_OROGRAPHY, 0);
    EXPECT_GT(c_o, 1.0);
    EXPECT_TRUE(Near_Rel(q, 0.5 * 1.25 * 625.0 * c_o * c_o * (1.0 + 6.0 * 0.19 / c_o) * 0.001));
    // Above 2 Le = 200 m there is no orography and the profile is back.
    EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(250.0), 2.1 * 0.39 * std::pow(25.0, 0.24)));
    EXPECT_EQ(NO_OROGRAPHY, 1);
}

TEST_F(Gust_Dispatch, EnRulesTakeTheGeneralMethodEverywhere)
{
    Use_German_Rules(false);
    EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(10.0), 0.9188632907102644));   // category II, see the EN test
}

TEST_F(Gust_Dispatch, PreviewTestsTheNadName)
{
    char* saved = ACTIVE_NAD_NAME;
    char other[] = "Deutschland-Nord";
    char germany[] = "Deutschland";
    CURRENT_PROJECT->site_profile = 2;
    ACTIVE_NAD_NAME = germany;
    EXPECT_TRUE(Near_Rel(Compute_Preview_Gust_Pressure(10.0), 2.1 * 0.39));
    // German rules under another name: the preview shows the annex method's
    // value (0.5 * 1.25 * 25² * 2.14), the load cases the profile.
    ACTIVE_NAD_NAME = other;
    EXPECT_TRUE(Near_Rel(Compute_Preview_Gust_Pressure(10.0), 0.8359375));
    EXPECT_TRUE(Near_Rel(Compute_Gust_Pressure(10.0), 2.1 * 0.39));
    ACTIVE_NAD_NAME = saved;
}

TEST_F(Gust_Dispatch, ValidityOfResults)
{
    const struct {
        double q;
        bool valid;
    } cases[] = {
        {0.0, true}, {0.85, true}, {-0.1, true}, {99.9, false}, {999.0, false}, {-999.0, false},
        {std::nan(""), false}, {HUGE_VAL, false}, {-HUGE_VAL, false}, {-3.7e6, false}, {1.0e6, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Is_Valid_Gust_Pressure(c.q), c.valid) << c.q;
}
