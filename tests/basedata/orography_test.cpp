// Orography factor of EN 1991-1-4 Annex A.3 for the three topography cases,
// against the location factors (A.5), (A.6), (A.7) and c_o by (A.2), (A.3)
// worked out by hand.
#include "gust_fixture.h"

#include "desktop/cp437.h"

using Orography = Gust_Test;

struct Orography_Case {
    const char* what;
    int32_t topo_case;
    double lu, ld, h, x, z;
    double s;     // expected location factor
    double c_o;   // expected orography factor
};

TEST_F(Orography, LocationAndOrographyFactors)
{
    const Orography_Case cases[] = {
        // Upwind slope, Lu = 800, H = 80: Phi = 0.1, Le = Lu = 800; z = 10: u = 0.0125,
        // A = 0.1552u^4 - 0.8575u^3 + 1.8133u^2 - 1.9115u + 1.0124 = 0.988788,
        // B = 0.3542u^2 - 1.0577u + 2.6456 = 2.632434,
        // s = A exp(-B X/Lu) = 0.988788 exp(-0.329054) = 0.711536, c_o = 1 + 2 s Phi
        {"upwind", TOPO_UPWIND, 800, 800, 80, 100, 10, 0.7115357021975459, 1.142307140439509},
        // Phi = 0.3 and X = Lu/2 exactly, both bounds inclusive: Le = H/0.3 = 800,
        // s = A(0.0125) exp(-B * 400/800) = 0.265141, c_o = 1 + 2 s 0.3
        {"upwind at both bounds", TOPO_UPWIND, 800, 800, 240, 400, 10, 0.2651412783803174, 1.1590847670281905},
        // A.3: upwind slope steeper than 0.3, Lu = 100, H = 40: Phi = 0.4,
        // Le = H/0.3 = 133.33; X = 50 (X/Lu = -0.5), z = 8: u = z/Le = 0.06,
        // A = 0.904055, B = 2.583413, s = A exp(-0.5 B) = 0.248436,
        // c_o = 1 + 0.6 s = 1.149061 (A.3)
        {"steep upwind", TOPO_UPWIND, 100, 100, 40, 50, 8, 0.24843550528304606, 1.1490613031698276},
        // Lu = 200, H = 100: Phi = 0.5, Le = 333.33; X = 150 lies beyond Lu/2
        // but within the range of (A.5), X/Lu = -0.75 >= -1.5; z = 20: u = 0.06,
        // s = A exp(-0.75 B) = 0.130234, c_o = 1.078140
        {"steep upwind beyond Lu/2", TOPO_UPWIND, 200, 200, 100, 150, 20, 0.13023363057486326, 1.078140178344918},
        {"steep upwind X > 1.5 Lu", TOPO_UPWIND, 200, 200, 100, 300.01, 20, 0.0, 1.0},
        // Phi = 0.05: let through by the selection, but (A.5) needs Phi > 0.05
        {"upwind Phi = 0.05", TOPO_UPWIND, 800, 800, 40, 100, 10, 0.0, 1.0},
        {"upwind X > Lu/2", TOPO_UPWIND, 800, 800, 80, 400.01, 10, 0.0, 1.0},
        {"upwind z > 2 Le", TOPO_UPWIND, 800, 800, 80, 100, 1600.01, 0.0, 1.0},
        // Cliff, Lu = 800, H = 80, Le = 800; z = 10 < 0.1 Le is raised to 80:
        // v = log10(0.1) = -1, A = -0.0202, B = -0.5213, C = 0.3550;
        // X = 100: w = log10(0.125) = -0.903090, s = A w² + B w + C = 0.809306
        {"cliff", TOPO_CLIFF, 800, 800, 80, 100, 10, 0.8093062654218769, 1.1618612530843753},
        {"cliff at 0.1 Le", TOPO_CLIFF, 800, 800, 80, 100, 80, 0.8093062654218769, 1.1618612530843753},
        // z = 200: v = log10(0.25) = -0.602060, s = 0.674959
        {"cliff z = 200", TOPO_CLIFF, 800, 800, 80, 100, 200, 0.674958801129934, 1.134991760225987},
        // X = 0: the upwind value at the crest, (A.5) with u = 0.1: s = A = 0.838541
        {"cliff at the crest", TOPO_CLIFF, 800, 800, 80, 0, 10, 0.83854102, 1.167708204},
        // X = 40 < 0.1 Le: the straight line between s0 = 0.838541 (crest) and
        // s1 = A - B + C = 0.8561 (w = -1, X = 80): s = s0 + 0.5 (s1 - s0)
        {"cliff below 0.1 Le", TOPO_CLIFF, 800, 800, 80, 40, 10, 0.84732051, 1.169464102},
        // Steep cliff, Lu = 200, H = 100: Phi = 0.5, Le = H/0.3 = 333.33, z raised to
        // 33.33, w = log10(50/333.33) = -0.823909; s = 0.770791, c_o = 1 + 0.6 s
        {"steep cliff", TOPO_CLIFF, 200, 200, 100, 50, 30, 0.7707913492635033, 1.462474809558102},
        {"steep cliff X = 5 H", TOPO_CLIFF, 800, 800, 320, 1600, 10, 0.0, 1.0},
        {"cliff X > 1.5 Le", TOPO_CLIFF, 800, 800, 80, 1200.01, 10, 0.0, 1.0},
        // Hill with Lu = Ld: (A.5) as for the upwind case, 0.711536; (A.7):
        // B = -0.3056u^2 + 1.0212u - 1.7637 = -1.750983, s = A exp(B X/Ld) = 0.794416;
        // the larger counts
        {"hill", TOPO_HILL, 800, 800, 80, 100, 10, 0.7944158089417693, 1.158883161788354},
        // Steep hill Lu = 200, Ld = 300, H = 100: Phi_d = 0.333 >= 0.3 and X <= 1.6 H;
        // (A.5) 0.451297, (A.7) 0.646387; c_o = 1 + 0.6 s
        {"steep hill", TOPO_HILL, 200, 300, 100, 50, 30, 0.6463874831947112, 1.3878324899168266},
        {"hill beyond both slopes", TOPO_HILL, 800, 800, 80, 500, 10, 0.0, 1.0},
        {"hill too flat", TOPO_HILL, 2000, 2000, 80, 100, 10, 0.0, 1.0},
        {"no hill height", TOPO_HILL, 800, 800, 0, 100, 10, 0.0, 1.0},
        {"Lu = 0 upwind", TOPO_UPWIND, 0, 800, 80, 100, 10, 0.0, 1.0},
        {"Lu = 0 cliff", TOPO_CLIFF, 0, 800, 80, 100, 10, 0.0, 1.0},
        {"Lu = 0 hill", TOPO_HILL, 0, 800, 80, 100, 10, 0.0, 1.0},
        {"Ld = 0 hill", TOPO_HILL, 800, 0, 80, 100, 10, 0.0, 1.0},
        {"Regelfall", TOPO_NONE, 800, 800, 80, 100, 10, 0.0, 1.0},
        {"unknown case", 4, 800, 800, 80, 100, 10, 0.0, 1.0},
    };
    for (const Orography_Case& c : cases) {
        Set_Topography(c.topo_case, c.lu, c.ld, c.h, c.x);
        double s = -1.0, c_o = -1.0;
        Compute_Orography_Factor(c.z, &s, &c_o);
        EXPECT_NEAR(s, c.s, 1e-8) << c.what;
        EXPECT_NEAR(c_o, c.c_o, 1e-8) << c.what;
        // The peak velocity pressure leaves them for its height.
        Compute_Peak_Velocity_Pressure(c.z);
        EXPECT_EQ(LAST_OROGRAPHY_S, s) << c.what;
        EXPECT_EQ(LAST_OROGRAPHY_CO, c_o) << c.what;
        EXPECT_EQ(NO_OROGRAPHY, c_o == 1.0 ? 1 : 0) << c.what;
        if (c.s == 0.0) {
            EXPECT_EQ(c_o, 1.0) << c.what << ": exactly 1";
        }
    }
}

TEST_F(Orography, EnMethodScalesTheMeanVelocity)
{
    // EN category II at 10 m on the upwind slope above: v_m = c_r c_o v_b,
    // I_v = k_r v_b k_I / v_m; with c_r = 1.006680, c_o = 1.142307:
    // v_m = 28.748452, I_v = 0.165226, q_p = (1 + 7 I_v) 0.5 * 1.25 * v_m² = 1.113975
    Use_German_Rules(false);
    Set_Topography(TOPO_UPWIND, 800, 800, 80, 100);
    const double c_r = 0.19 * std::log(200.0);
    const double v_m = c_r * 1.142307140439509 * 25.0;
    const double i_v = 0.19 * 25.0 / v_m;
    EXPECT_TRUE(Near_Rel(Compute_Peak_Velocity_Pressure(10.0), (1.0 + 7.0 * i_v) * 0.5 * 1.25 * v_m * v_m * 0.001, 1e-8));
    EXPECT_NEAR(Compute_Peak_Velocity_Pressure(10.0), 1.113975, 5e-7);
}

// Negative entries are computed as given (the Part clamps none), but never
// give NaN: a runaway factor ends as the invalid marker.
TEST_F(Orography, NegativeInputsGiveNoNaN)
{
    struct Negative_Case {
        const char* what;
        int32_t topo_case;
        double lu, ld, h, x, z;
    };
    const Negative_Case cases[] = {
        {"negative X upwind", TOPO_UPWIND, 800, 800, 80, -100, 10},
        {"huge negative X upwind", TOPO_UPWIND, 800, 800, 80, -1e7, 10},
        {"negative X cliff", TOPO_CLIFF, 800, 800, 80, -100, 10},
        {"huge negative X cliff", TOPO_CLIFF, 800, 800, 80, -1e300, 10},
        {"negative X hill", TOPO_HILL, 800, 800, 80, -100, 10},
        {"huge negative X hill", TOPO_HILL, 800, 800, 80, -1e7, 10},
        {"negative H", TOPO_HILL, 800, 800, -80, 100, 10},
        {"negative Lu", TOPO_CLIFF, -800, 800, 80, 100, 10},
        {"negative Ld", TOPO_HILL, 800, -800, 80, 100, 10},
        {"negative z", TOPO_UPWIND, 800, 800, 80, 100, -10},
        {"negative z cliff", TOPO_CLIFF, 800, 800, 80, 100, -10},
    };
    for (int german = 0; german < 2; ++german) {
        Use_German_Rules(german != 0);
        for (const Negative_Case& c : cases) {
            Set_Topography(c.topo_case, c.lu, c.ld, c.h, c.x);
            const double q = Compute_Gust_Pressure(c.z);
            EXPECT_FALSE(std::isnan(q)) << c.what;
            EXPECT_TRUE(Is_Valid_Gust_Pressure(q) || q == -999.0) << c.what << ": " << q;
            EXPECT_FALSE(std::isnan(LAST_OROGRAPHY_S)) << c.what;
            EXPECT_FALSE(std::isnan(LAST_OROGRAPHY_CO)) << c.what;
        }
    }
    // A site upwind of the crest by a negative distance, as given: (A.5) with
    // exp(+B X/Lu) = 0.988788 exp(0.329054) = 1.374072.
    Set_Topography(TOPO_UPWIND, 800, 800, 80, -100);
    double s, c_o;
    Compute_Orography_Factor(10.0, &s, &c_o);
    EXPECT_NEAR(s, 1.374072, 1e-6);
    EXPECT_NEAR(c_o, 1.0 + 2.0 * 1.374072 * 0.1, 1e-6);
}

// The hand case of a checking engineer: wind zone 2 inland (DIN EN 1991-1-4/NA Table NA.B.4,
// mixed profile inland: z_min 7, v_m = 0.86 v_b (z/10)^0.25, I_v = 0.22
// (z/10)^-0.25), upwind slope Phi = 0.4, X = 50 m, h = 8 m: c_o = 1.149061,
// v_m = 1.149061 * 0.86 * 25 * 0.8^0.25 = 23.364374, I_v = 0.232616 / c_o =
// 0.202445, q_p = 0.5 * 1.25 * v_m² (1 + 6 I_v) = 0.755609 kN/m² (NA.B.11);
// flat it is 0.619 (the normative profile 1.7 * 0.39 * 0.8^0.37 = 0.611).
TEST_F(Orography, SteepUpwindSlopeRaisesThePeakPressure)
{
    static constexpr double INLAND[13] = {7, 0.86, 0, 0.86, 0.25, 1.0, 0.16, 0.24, 0, 0.22, -0.25, 0.19, -0.16};
    for (int row = 0; row < 13; ++row) set.na_profile[row * 6 + 3] = INLAND[row];
    CURRENT_PROJECT->site_profile = 3;
    Set_Topography(TOPO_UPWIND, 100, 100, 40, 50);
    EXPECT_NEAR(Compute_Gust_Pressure(8.0), 0.755609, 5e-6);
    EXPECT_EQ(NO_OROGRAPHY, 0);
    char text[128] = "";
    EXPECT_EQ(Topography_Without_Effect_Reason(8.0, text, sizeof text), 0);
}

// A chosen terrain without effect names the bound its site lies outside
// (EN 1991-1-4 A.3 (1), (A.5) to (A.7)); "Regelfall" and a terrain in force
// name none.
TEST_F(Orography, TerrainWithoutEffectNamesItsBound)
{
    const struct {
        int32_t topo_case;
        double lu, ld, h, x, z;
        const char* reason;   // nullptr: none
    } cases[] = {
        {TOPO_NONE, 800, 800, 80, 100, 10, nullptr},
        {TOPO_UPWIND, 100, 100, 40, 50, 8, nullptr},
        {TOPO_UPWIND, 800, 800, 32, 100, 10, "ohne Einfluss: Ñ = 0.040 ≤ 0.05"},
        {TOPO_UPWIND, 800, 800, 80, 500, 10, "ohne Einfluss: X = 500.00 m außerhalb Lu/2 = 400.00 m"},
        {TOPO_UPWIND, 200, 200, 100, 301, 10, "ohne Einfluss: X = 301.00 m außerhalb 1.5*Lu = 300.00 m"},
        {TOPO_UPWIND, 800, 800, 80, 100, 1700, "ohne Einfluss: z = 1700.00 m außerhalb 2*Le = 1600.00 m"},
        {TOPO_CLIFF, 800, 800, 80, 1300, 10, "ohne Einfluss: X = 1300.00 m außerhalb 1.5*Le = 1200.00 m"},
        {TOPO_CLIFF, 800, 800, 320, 1700, 10, "ohne Einfluss: X = 1700.00 m außerhalb 5*H = 1600.00 m"},
        {TOPO_HILL, 800, 800, 80, 500, 10, "ohne Einfluss: X = 500.00 m außerhalb Lu/2, Ld/2 und 1.6*H = 128.00 m"},
        {TOPO_UPWIND, 0, 800, 80, 100, 10, "ohne Einfluss: keine Hanglänge L angegeben"},
    };
    for (const auto& c : cases) {
        Set_Topography(c.topo_case, c.lu, c.ld, c.h, c.x);
        char text[128] = "";
        const int has = Topography_Without_Effect_Reason(c.z, text, sizeof text);
        EXPECT_EQ(has, c.reason ? 1 : 0) << c.topo_case << " " << c.x;
        if (c.reason) {
            EXPECT_EQ(Cp437_To_Utf8(text), c.reason);
        }
    }
}
