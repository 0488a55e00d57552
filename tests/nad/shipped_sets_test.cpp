// The parameter sets shipped in install/DATA/NAD, checked against the tables
// of the standards they hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nad/nad_list.h"
#include "nad/nad_record.h"
#include "nad_test_support.h"

namespace {

class ShippedSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Source_Dir().empty()) << "ZOLT_SOURCE_DIR not set";
        root = Make_Test_Folders("shipped");
        Copy_Shipped_NAD_Folder(root);
        Reset_NAD_State();
    }
    // Activates a set: "DIN" is the DIN 1055 set over the German annex.
    void Use(const char* name)
    {
        const bool din = std::string(name) == "DIN";
        Activate_NAD_By_Name(din ? "Deutschland" : name);
        if (din) Load_DIN_1055_Set();
        Refresh_Current_NAD();
    }
    static double At(int table, int row, int col)
    {
        const double* t = Get_NAD_Table(table);
        return t ? t[row * EC1_TABLE_COLS[table] + col] : NAN;
    }
    std::string root;
};

struct Value_Case {
    const char* set;
    int table, row, col;
    double expected;
    const char* source;
};

// One or two values of every table per set, read off the standards' tables.
const Value_Case VALUES[] = {
    // EN 1991-1-4 Table 7.1, h/d = 5: A cpe,10 -1.2, E -0.7; h/d <= 0.25: D cpe,10 +0.7, cpe,1 +1.0
    {"EC-Standardparameter", EC1_TAB_WALLS, 0, 0, -1.2, "EN 7.1 A h/d=5"},
    {"EC-Standardparameter", EC1_TAB_WALLS, 0, 8, -0.7, "EN 7.1 E h/d=5"},
    {"EC-Standardparameter", EC1_TAB_WALLS, 2, 6, 0.7, "EN 7.1 D h/d=0.25"},
    {"EC-Standardparameter", EC1_TAB_WALLS, 2, 7, 1.0, "EN 7.1 D cpe,1"},
    // EN Table 7.2: sharp eaves F -1.8/-2.5; hp/h = 0.05 G cpe,10 -0.9; mansard 60° H -0.5; zone I +0.2 alternative
    {"EC-Standardparameter", EC1_TAB_FLAT_ROOF, 0, 0, -1.8, "EN 7.2 F sharp"},
    {"EC-Standardparameter", EC1_TAB_FLAT_ROOF, 0, 1, -2.5, "EN 7.2 F sharp cpe,1"},
    {"EC-Standardparameter", EC1_TAB_FLAT_ROOF, 2, 2, -0.9, "EN 7.2 G hp/h=0.05"},
    {"EC-Standardparameter", EC1_TAB_FLAT_ROOF, 9, 4, -0.5, "EN 7.2 H mansard 60"},
    {"EC-Standardparameter", EC1_TAB_FLAT_ROOF, 0, 14, 0.2, "EN 7.2 I alternative"},
    // EN Table 7.3a: 15° F theta 0 -0.9, theta 180 F -2.5/-2.8; 30° theta 0 pressure F +0.7;
    // 10° F theta 0 = (-1.7 + -0.9)/2 = -1.3 by linear interpolation
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_0, 2, 0, -0.9, "EN 7.3a F 15"},
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_0, 2, 7, -2.8, "EN 7.3a F 180 15 cpe,1"},
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_0, 3, 12, 0.7, "EN 7.3a F 30 pressure"},
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_0, 1, 0, -1.3, "EN 7.3a F 10 interpolated"},
    // EN Table 7.3b: 45° Fup -1.5/-2.4; 75° I -0.5
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_90, 4, 0, -1.5, "EN 7.3b Fup 45"},
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_90, 4, 1, -2.4, "EN 7.3b Fup 45 cpe,1"},
    {"EC-Standardparameter", EC1_TAB_MONO_PITCH_90, 6, 8, -0.5, "EN 7.3b I 75"},
    // EN Table 7.4a: -15° F -2.5; 30° J -0.5; -5° I +0.2 alternative; 60° F +0.7
    {"EC-Standardparameter", EC1_TAB_DUO_PITCH_0, 2, 0, -2.5, "EN 7.4a F -15"},
    {"EC-Standardparameter", EC1_TAB_DUO_PITCH_0, 7, 8, -0.5, "EN 7.4a J 30"},
    {"EC-Standardparameter", EC1_TAB_DUO_PITCH_0, 3, 16, 0.2, "EN 7.4a I -5 alternative"},
    {"EC-Standardparameter", EC1_TAB_DUO_PITCH_0, 9, 10, 0.7, "EN 7.4a F 60"},
    // EN Table 7.4b: 30° G -1.4/-2.0; -45° F -1.4
    {"EC-Standardparameter", EC1_TAB_DUO_PITCH_90, 7, 2, -1.4, "EN 7.4b G 30"},
    {"EC-Standardparameter", EC1_TAB_DUO_PITCH_90, 0, 0, -1.4, "EN 7.4b F -45"},
    // EN Table 7.5: 15° K -1.2/-2.0; 30° F pressure +0.5; 45° L -1.3
    {"EC-Standardparameter", EC1_TAB_HIPPED, 1, 10, -1.2, "EN 7.5 K 15"},
    {"EC-Standardparameter", EC1_TAB_HIPPED, 2, 18, 0.5, "EN 7.5 F 30 pressure"},
    {"EC-Standardparameter", EC1_TAB_HIPPED, 3, 12, -1.3, "EN 7.5 L 45"},
    // EN Table 4.1: category II z0 0.05 m, z_min 2 m; category IV z0 1.0 m, z_min 10 m
    {"EC-Standardparameter", EC1_TAB_TERRAIN, 2, 0, 0.05, "EN 4.1 II z0"},
    {"EC-Standardparameter", EC1_TAB_TERRAIN, 4, 1, 10, "EN 4.1 IV zmin"},
    {"EC-Standardparameter", EC1_TAB_TERRAIN, 0, 0, 0.003, "EN 4.1 0 z0"},
    // EN 4.2 notes 2 and 3, 4.4(1), 4.5(1): c_dir = c_season = k_I = 1.0, rho = 1.25 kg/m3
    {"EC-Standardparameter", EC1_TAB_WIND_PARAMS, 0, 0, 1.0, "EN c_dir"},
    {"EC-Standardparameter", EC1_TAB_WIND_PARAMS, 0, 3, 1.25, "EN rho"},
    // DIN EN 1991-1-4/NA Table NA.1: h/d >= 5 A -1.4/-1.7, E cpe,10 -0.5
    {"Deutschland", EC1_TAB_WALLS, 0, 0, -1.4, "NA.1 A h/d=5"},
    {"Deutschland", EC1_TAB_WALLS, 0, 1, -1.7, "NA.1 A h/d=5 cpe,1"},
    {"Deutschland", EC1_TAB_WALLS, 0, 8, -0.5, "NA.1 E h/d=5"},
    {"Deutschland", EC1_TAB_WALLS, 1, 0, -1.2, "NA.1 A h/d=1"},
    {"Deutschland", EC1_TAB_DUO_PITCH_0, 6, 0, -0.9, "7.4a F 15 with NA"},
    // NA Table NA.B.2: category II v_m = 1.00 v_b (z/10)^0.16, I_v = 0.19 (z/10)^-0.16, z_min 4 m;
    // category IV z_min 16 m, v_m 0.56, exponent 0.30; category I below z_min I_v 0.17
    {"Deutschland", EC1_TAB_NA_PROFILE, 0, 2, 4, "NA.B.2 II zmin"},
    {"Deutschland", EC1_TAB_NA_PROFILE, 3, 2, 1.00, "NA.B.2 II vm"},
    {"Deutschland", EC1_TAB_NA_PROFILE, 10, 2, -0.16, "NA.B.2 II Iv exponent"},
    {"Deutschland", EC1_TAB_NA_PROFILE, 0, 5, 16, "NA.B.2 IV zmin"},
    {"Deutschland", EC1_TAB_NA_PROFILE, 4, 5, 0.30, "NA.B.2 IV vm exponent"},
    {"Deutschland", EC1_TAB_NA_PROFILE, 7, 0, 0.17, "NA.B.2 I Iv below zmin"},
    {"Deutschland", EC1_TAB_WIND_PARAMS, 0, 3, 1.25, "NA rho"},
    // DIN 1055-4:2005 Table 3 (walls) as NA.1; Table B.2 category III z_min 8 m
    {"DIN", EC1_TAB_WALLS, 0, 0, -1.4, "DIN 1055-4 Tab. 3 A h/d=5"},
    {"DIN", EC1_TAB_WALLS, 2, 9, -0.5, "DIN 1055-4 Tab. 3 E h/d=0.25 cpe,1"},
    {"DIN", EC1_TAB_NA_PROFILE, 0, 4, 8, "DIN 1055-4 B.2 III zmin"},
    {"DIN", EC1_TAB_HIPPED, 0, 12, -1.2, "DIN 1055-4 Tab. 7 L 5"},
};

TEST_F(ShippedSets, TablesHoldTheStandardsValues)
{
    const char* current = "";
    for (const Value_Case& c : VALUES) {
        if (std::string(current) != c.set) {
            Use(c.set);
            current = c.set;
        }
        EXPECT_NEAR(c.expected, At(c.table, c.row, c.col), 1e-9) << c.set << ": " << c.source;
    }
}

// The peak velocity pressure of the German profile, from the table values
// as the German method combines them: q_p = rho/2 v_m^2 (1 + 6 I_v).  Checked
// against the q_p formulas of NA.B.3.3 (NA.B.2 and NA.B.5, NA.B.3) at 10 m:
// inland 1.7 q_b, coast 2.3 q_b, category II 2.1 q_b, within rounding.
TEST_F(ShippedSets, GermanProfilesGiveTheAnnexPeakPressures)
{
    Use("Deutschland");
    struct Case { int column; double z; double factor; };
    const Case cases[] = {
        {3, 10, 1.7}, {3, 30, 1.7 * std::pow(3.0, 0.37)}, {3, 5, 1.5}, {3, 100, 2.1 * std::pow(10.0, 0.24)},
        {1, 10, 2.3}, {1, 3, 1.8}, {1, 100, 2.6 * std::pow(10.0, 0.19)},
        {2, 10, 2.1}, {0, 10, 2.6}, {5, 20, 1.1 * std::pow(2.0, 0.40)},
    };
    for (const Case& c : cases) {
        const double zmin = At(EC1_TAB_NA_PROFILE, 0, c.column);
        const int row = c.z <= zmin ? 1 : c.z <= 50 ? 3 : 5;
        const double vm = At(EC1_TAB_NA_PROFILE, row, c.column) * std::pow(c.z / 10, At(EC1_TAB_NA_PROFILE, row + 1, c.column));
        const double iv = At(EC1_TAB_NA_PROFILE, row + 6, c.column) *
                          std::pow(c.z / 10, At(EC1_TAB_NA_PROFILE, row + 7, c.column));
        EXPECT_NEAR(c.factor, vm * vm * (1 + 6 * iv), 0.035 * c.factor) << c.column << " z=" << c.z;
    }
}

// The snow switches of each set (DIN EN 1991-1-3 5.3.6 recommended values;
// DIN EN 1991-1-3/NA NA.9 to NA.11; DIN 1055-5:2005 4.2.7).
TEST_F(ShippedSets, SnowSwitchesPerSet)
{
    struct Case { const char* set; int switches[10]; };
    const Case cases[] = {
        {"EC-Standardparameter", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        {"Deutschland", {0, 1, 1, 0, 0, 2, 1, 1, 1, 0}},
        {"DIN", {1, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Use(c.set);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(c.switches[i], Get_NAD_Switches()[i]) << c.set << " switch " << i;
    }
}

TEST_F(ShippedSets, EveryTableOfTheMethodInForceIsThere)
{
    struct Case { const char* set; int kind; bool profile, terrain; };
    const Case cases[] = {
        {"EC-Standardparameter", NORM_EC1_1_4, false, true},
        {"Deutschland", NORM_EC1_1_4_NA, true, false},
        {"DIN", NORM_DIN_1055_4, true, false},
    };
    for (const Case& c : cases) {
        Use(c.set);
        EXPECT_EQ(c.kind, NORM_KIND) << c.set;
        for (int i = 0; i <= EC1_TAB_HIPPED; ++i) EXPECT_NE(nullptr, Get_NAD_Table(i)) << c.set << " " << i;
        EXPECT_EQ(c.profile, Get_NAD_Table(EC1_TAB_NA_PROFILE) != nullptr) << c.set;
        EXPECT_EQ(c.terrain, Get_NAD_Table(EC1_TAB_TERRAIN) != nullptr) << c.set;
        EXPECT_NE(nullptr, Get_NAD_Table(EC1_TAB_WIND_PARAMS)) << c.set;
    }
    Use("Deutschland");
    EXPECT_EQ(1, ACTIVE_NAD.german_annex);
    EXPECT_EQ(18, ACTIVE_NAD.code);
}

}  // namespace
