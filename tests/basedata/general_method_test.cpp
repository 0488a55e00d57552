// Peak velocity pressure by the general methods, against hand calculations
// with v_b,0 = 25 m/s, c_dir = c_season = k_I = 1, rho = 1.25 kg/m³, flat
// terrain.
#include "gust_fixture.h"

using General_Method = Gust_Test;

struct Height_Case {
    int32_t column;   // terrain category (EN) or site profile (German annex)
    double z;
    double q;         // kN/m²
};

TEST_F(General_Method, EnMethodFollowsEquations4_3To4_8)
{
    Use_German_Rules(false);
    const Height_Case cases[] = {
        // II: k_r = 0.19 (4.5), c_r = 0.19 ln(10/0.05) = 1.006680 (4.4),
        // v_m = 25.1670 m/s (4.3), I_v = 0.19*25/25.167 = 0.188739 (4.7),
        // q_p = (1 + 7 I_v) * 0.5 * 1.25 * 25.167² = 0.918863 kN/m² (4.8)
        {2, 10.0, 0.9188632907102644},
        // III below and at z_min = 5 m: k_r = 0.19 (0.3/0.05)^0.07 = 0.215389,
        // c_r = k_r ln(5/0.3) = 0.605979, v_m = 15.1495, I_v = 0.355440,
        // q_p = 0.500336
        {3, 3.0, 0.5003357378378691},
        {3, 5.0, 0.5003357378378691},
        // IV: k_r = 0.19 (1.0/0.05)^0.07 = 0.234329, c_r = k_r ln(50/1) = 0.916700,
        // q_p = 0.915626
        {4, 50.0, 0.9156259844764353},
        // 0 at the top of the range: k_r = 0.19 (0.003/0.05)^0.07 = 0.156036,
        // c_r = k_r ln(200/0.003) = 1.733161, q_p = 1.912849
        {0, 200.0, 1.9128491689638136},
    };
    for (const Height_Case& c : cases) {
        CURRENT_PROJECT->terrain_category_en = c.column;
        EXPECT_TRUE(Near_Rel(Compute_Peak_Velocity_Pressure(c.z), c.q))
            << "category " << c.column << ", z " << c.z;
        EXPECT_EQ(NO_OROGRAPHY, 1);
    }
}

TEST_F(General_Method, EnMethodIgnoresTheAltitudeFactor)
{
    Use_German_Rules(false);
    CURRENT_PROJECT->altitude_factor = 1.2;
    EXPECT_TRUE(Near_Rel(Compute_Peak_Velocity_Pressure(10.0), 0.9188632907102644));
}

TEST_F(General_Method, GermanAnnexFollowsNaB9ToNaB11)
{
    const Height_Case cases[] = {
        // II at 10 m: v_m = 1.00*25*1^0.16 = 25, I_v = 0.19,
        // q_p = 0.5*1.25*25² (1 + 6*0.19) = 0.835938 kN/m²
        {2, 10.0, 0.8359375},
        // II at z_min = 4 m (lower range): v_m = 0.86*25 = 21.5, I_v = 0.22,
        // q_p = 0.5*1.25*21.5² * 2.32 = 0.670263
        {2, 4.0, 0.6702625},
        // II just above z_min: v_m = 25 * 0.401^0.16, I_v = 0.19 * 0.401^-0.16,
        // q_p = 0.676326
        {2, 4.01, 0.6763262797959391},
        // I at 300 m (top of the upper range): v_m = 1.18*25*30^0.12,
        // I_v = 0.14*30^-0.12, q_p = 1.917523
        {0, 300.0, 1.91752270649347},
        // column 1 at 50 m uses the middle rows: v_m = 1.10*25*5^0.20 = 37.9426,
        // I_v = 0.16*5^-0.20 = 0.115965, q_p = 1.525826
        {1, 50.0, 1.525826265859204},
        // and at 50.01 m the upper rows: v_m = 1.18*25*5.001^0.12 = 35.7856,
        // I_v = 0.14*5.001^-0.12 = 0.115409, q_p = 1.354613
        {1, 50.01, 1.3546128658154932},
    };
    for (const Height_Case& c : cases) {
        CURRENT_PROJECT->site_profile = c.column;
        EXPECT_TRUE(Near_Rel(Compute_Peak_Velocity_Pressure(c.z), c.q))
            << "site profile " << c.column << ", z " << c.z;
    }
}

TEST_F(General_Method, GermanAnnexRaisedByTheAltitudeFactor)
{
    // 1.2 * 0.8359375 (category II, 10 m)
    CURRENT_PROJECT->site_profile = 2;
    CURRENT_PROJECT->altitude_factor = 1.2;
    EXPECT_TRUE(Near_Rel(Compute_Peak_Velocity_Pressure(10.0), 1.2 * 0.8359375));
}

TEST_F(General_Method, MeanVelocityAndTurbulenceOutsideTheMethod)
{
    CURRENT_PROJECT->site_profile = 2;
    EXPECT_TRUE(Near_Rel(Compute_NA_Mean_Velocity(300.0), 25.0 * std::pow(30.0, 0.16)));
    EXPECT_EQ(Compute_NA_Mean_Velocity(300.01), -999.0);
    EXPECT_EQ(Compute_NA_Turbulence_Intensity(300.01), -999.0);
    Drop_Table(EC1_TAB_NA_PROFILE);
    EXPECT_EQ(Compute_NA_Mean_Velocity(10.0), -999.0);
    EXPECT_EQ(Compute_NA_Turbulence_Intensity(10.0), -999.0);
    Use_German_Rules(false);
    EXPECT_EQ(Compute_NA_Mean_Velocity(10.0), -999.0);
}

// Every input that leaves a method without a pressure gives the marker, never
// a NaN or a huge number.
TEST_F(General_Method, InvalidInputsGiveTheMarker)
{
    struct Invalid_Case {
        const char* what;
        bool german;
        double v_b0;
        double z;
        int dropped_table;   // -1: none
        int32_t column;
    };
    const Invalid_Case cases[] = {
        {"EN without v_b,0", false, 0.0, 10.0, -1, 2},
        {"EN with a negative v_b,0", false, -5.0, 10.0, -1, 2},
        {"EN above 200 m", false, 25.0, 200.01, -1, 2},
        {"EN without the terrain table", false, 25.0, 10.0, EC1_TAB_TERRAIN, 2},
        {"EN without the wind parameters", false, 25.0, 10.0, EC1_TAB_WIND_PARAMS, 2},
        {"EN with a category outside 0..4", false, 25.0, 10.0, -1, 5},
        {"annex without v_b,0", true, 0.0, 10.0, -1, 2},
        {"annex above 300 m", true, 25.0, 300.01, -1, 2},
        {"annex without the profile table", true, 25.0, 10.0, EC1_TAB_NA_PROFILE, 2},
        {"annex without the wind parameters", true, 25.0, 10.0, EC1_TAB_WIND_PARAMS, 2},
        {"annex with a site profile outside 0..5", true, 25.0, 10.0, -1, 6},
        // z = 0 m: (0.1 z)^-0.12 of a lower range with a nonzero exponent
        // would be infinite; here the lower range is constant, so this one
        // is a real pressure and is checked separately below.
    };
    for (const Invalid_Case& c : cases) {
        Reset_Case();
        Use_German_Rules(c.german);
        CURRENT_PROJECT->v_b0 = c.v_b0;
        CURRENT_PROJECT->terrain_category_en = c.german ? 2 : c.column;
        CURRENT_PROJECT->site_profile = c.german ? c.column : 2;
        if (c.dropped_table >= 0) Drop_Table(c.dropped_table);
        const double q = Compute_Peak_Velocity_Pressure(c.z);
        EXPECT_EQ(q, -999.0) << c.what;
        EXPECT_FALSE(Is_Valid_Gust_Pressure(q)) << c.what;
    }
}

TEST_F(General_Method, GroundLevelAndNegativeHeightsStayFinite)
{
    // A profile column whose lower range is a power law with a negative
    // exponent: z = 0 makes I_v infinite, which is no pressure.
    set.na_profile[8 * 6 + 2] = -0.16;
    CURRENT_PROJECT->site_profile = 2;
    EXPECT_EQ(Compute_Peak_Velocity_Pressure(0.0), -999.0);
    EXPECT_EQ(Compute_Peak_Velocity_Pressure(-1.0), -999.0);
    // EN: below z_min the value of z_min, whatever the height.
    Use_German_Rules(false);
    EXPECT_TRUE(Near_Rel(Compute_Peak_Velocity_Pressure(-3.0), Compute_Peak_Velocity_Pressure(2.0)));
}
