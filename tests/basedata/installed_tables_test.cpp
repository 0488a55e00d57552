// The gust pressure methods on the EC1 tables of the installation
// (install/DATA/NAD): the German set reproduces the normative profiles of
// DIN EN 1991-1-4/NA through the annex method, the EC set the values of
// EN 1991-1-4.  Skipped when the installation files are not there.
#include "gust_fixture.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

std::string Nad_Folder()
{
    const char* source = std::getenv("ZOLT_SOURCE_DIR");
#ifdef ZOLT_TEST_SOURCE_DIR
    if (source == nullptr) source = ZOLT_TEST_SOURCE_DIR;
#endif
    return std::string(source ? source : ".") + "/install/DATA/NAD";
}

bool File_Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The definitions live for the whole run, as in the program; each read
// replaces those of the previous one.
NAD_EC1_Block INSTALLED{};

}  // namespace

class Installed_Tables : public Gust_Test {
protected:
    NAD_EC1_Block& installed = INSTALLED;

    // The activation order of a NAD: the EC standard set, the NAD's own set,
    // then the annex type.
    bool Load(const char* set_name, int annex, const char* over = nullptr)
    {
        const std::string defs = Nad_Folder() + "/ZOLT-Tabs.def";
        const std::string values = Nad_Folder() + "/ZOLT-Tabs.val";
        if (!File_Exists(defs) || !File_Exists(values)) return false;
        if (Read_EC1_Table_Defs_From(defs.c_str(), &installed) != EC1_TABLE_COUNT) return false;
        Read_EC1_Value_Set(values.c_str(), "EC-Standardparameter", &installed);
        Read_EC1_Value_Set(values.c_str(), set_name, &installed);
        Apply_EC1_Annex_Type(&installed, annex);
        // The DIN 1055 set is applied over the active NAD.
        if (over) Read_EC1_Value_Set(values.c_str(), over, &installed);
        CURRENT_EC1_BLOCK = &installed;
        Use_German_Rules(annex != 0);
        NORM_KIND = installed.kind;
        return true;
    }
};

// The same for DIN 1055-4:2005 (Anhang B, Tabellen B.2 and B.3, profiles of
// 10.3), whose set is applied over the German NAD.
class German_Sets : public Installed_Tables, public ::testing::WithParamInterface<const char*> {};

TEST_P(German_Sets, GermanMethodFollowsTheNormativeProfiles)
{
    const char* over = GetParam()[0] ? GetParam() : nullptr;
    if (!Load("Deutschland", 1, over)) GTEST_SKIP() << "no EC1 tables under " << Nad_Folder();
    EXPECT_EQ(NORM_KIND, over ? NORM_DIN_1055_4 : NORM_EC1_1_4_NA);
    // v_b,0 = 25 m/s: q_b,0 = 0.5 * 1.25 * 25² = 0.390625 kN/m².  The annex
    // method, 0.5 rho v_m² (1 + 6 I_v) with the coefficients of Tabelle
    // NA.B.2 / NA.B.4, and the profiles (NA.B.1 to NA.B.8), rounded to two
    // digits in the standard, agree within 5 % up to 100 m; above, the single
    // power law of category IV falls behind by up to 9 % at 300 m.
    CURRENT_PROJECT->q_ref = 0.390625;
    const double heights[] = {1.0, 2.0, 4.0, 7.0, 8.0, 10.0, 16.0, 25.0, 50.0, 50.01, 100.0, 300.0};
    for (int32_t sp = 0; sp < 6; ++sp) {
        CURRENT_PROJECT->site_profile = sp;
        for (double z : heights) {
            const double annex = Compute_Peak_Velocity_Pressure(z);
            double profile = Compute_Normative_Profile_Pressure(z);
            // The North Sea island profile is written for zone 4 (q_b = 0.56):
            // scale it to this v_b,0.
            if (sp == 0) profile *= 0.390625 / 0.5625;
            EXPECT_NEAR(annex / profile, 1.0, z <= 100.0 ? 0.05 : 0.09) << "site profile " << sp << ", z " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, German_Sets, ::testing::Values("", "DIN 1055-(4+5)"));

TEST_F(Installed_Tables, EnSetHoldsTheRecommendedValues)
{
    if (!Load("EC-Standardparameter", 0)) GTEST_SKIP() << "no EC1 tables under " << Nad_Folder();
    ASSERT_EQ(Get_NAD_Table(EC1_TAB_NA_PROFILE), nullptr);
    // Category II at 10 m with v_b,0 = 25 m/s: 0.918863 kN/m² (see the EN test).
    CURRENT_PROJECT->terrain_category_en = 2;
    EXPECT_NEAR(Compute_Gust_Pressure(10.0), 0.918863, 5e-6);
    // Category IV at 50 m: 0.915626.
    CURRENT_PROJECT->terrain_category_en = 4;
    EXPECT_NEAR(Compute_Gust_Pressure(50.0), 0.915626, 5e-6);
}
