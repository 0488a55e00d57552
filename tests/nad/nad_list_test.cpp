// The NAD list and the activation by name with its fallbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nad/nad_list.h"
#include "nad/nad_record.h"
#include "nad_test_support.h"

namespace {

class NadList : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = Make_Test_Folders("list");
        Copy_Shipped_NAD_Folder(root);
        Reset_NAD_State();
    }
    std::string root;
};

TEST_F(NadList, BuiltInsThenUserFilesUpToTheFirstGap)
{
    Write_User_NAD(root, 1, 3, "Nordland", 0);
    Write_User_NAD(root, 2, 4, "Südland mit einem sehr langen Namen über fünfundzwanzig", 1);
    Write_User_NAD(root, 4, 5, "Hinter der Lücke", 0);
    Build_NAD_List();
    ASSERT_EQ(4, NAD_COUNT);
    EXPECT_STREQ("EC-Standardparameter", NAD_NAMES[0]);
    EXPECT_EQ(19, NAD_CODES[0]);
    EXPECT_STREQ("Deutschland", NAD_NAMES[1]);
    EXPECT_EQ(18, NAD_CODES[1]);
    EXPECT_STREQ("Nordland", NAD_NAMES[2]);
    EXPECT_EQ(1, NAD_FILE_NUMBERS[2]);
    EXPECT_EQ(4, NAD_CODES[3]);
    EXPECT_EQ(2, NAD_FILE_NUMBERS[3]);
    EXPECT_GT(std::strlen(NAD_NAMES[3]), 25u);   // the list keeps long names whole
    EXPECT_STREQ("Deutschland", ACTIVE_NAD_NAME);
    Build_NAD_List();                             // a rebuild does not grow the list
    EXPECT_EQ(4, NAD_COUNT);
}

TEST_F(NadList, ActivationByNameAndItsFallbacks)
{
    Write_User_NAD(root, 1, 3, "Nordland", 0);
    struct Case { const char* asked; const char* active; int code; int warnings; };
    const Case cases[] = {
        {"Nordland", "Nordland", 3, 0},
        {nullptr, "Deutschland", 18, 0},
        {"lokale Definitionen", "Deutschland", 18, 0},
        {"EC-Standardparameter", "EC-Standardparameter", 19, 0},
        {"Atlantis", "Deutschland", 18, 1},
        {"nordland", "Deutschland", 18, 1},   // names compare with their case
    };
    for (const Case& c : cases) {
        WARNING_COUNT = 0;
        Activate_NAD_By_Name(c.asked);
        EXPECT_STREQ(c.active, ACTIVE_NAD_NAME) << (c.asked ? c.asked : "none");
        EXPECT_EQ(c.code, ACTIVE_NAD_CODE) << (c.asked ? c.asked : "none");
        EXPECT_EQ(c.warnings, WARNING_COUNT) << (c.asked ? c.asked : "none");
    }
    EXPECT_EQ("nordland", LAST_WARNING_REQUESTED);
    EXPECT_EQ("Deutschland", LAST_WARNING_TAKEN);
}

// The annex type decides the norm kind and the German rules: the German
// annex and DIN 1055 compute by the German methods, the EN type does not.
TEST_F(NadList, AnnexTypeGivesNormKindAndGermanRules)
{
    Write_User_NAD(root, 1, 3, "EN-Typ", 0);
    struct Case { const char* name; bool din_set; int kind; int german; };
    const Case cases[] = {
        {"Deutschland", false, NORM_EC1_1_4_NA, 1},
        {"EC-Standardparameter", false, NORM_EC1_1_4, 0},
        {"EN-Typ", false, NORM_EC1_1_4, 0},
        {"EC-Standardparameter", true, NORM_DIN_1055_4, 1},
        {"Deutschland", true, NORM_DIN_1055_4, 1},
    };
    for (const Case& c : cases) {
        Activate_NAD_By_Name(c.name);
        if (c.din_set) Load_DIN_1055_Set();
        Refresh_Current_NAD();
        EXPECT_EQ(c.kind, NORM_KIND) << c.name << c.din_set;
        EXPECT_EQ(c.german, GERMAN_RULES) << c.name << c.din_set;
        EXPECT_EQ(&ACTIVE_NAD.ec1, CURRENT_EC1_BLOCK);
        // The method in force always finds its tables: 7 and 9 for the
        // German methods, 8 and 9 for the EN method.
        EXPECT_NE(nullptr, Get_NAD_Table(EC1_TAB_WIND_PARAMS)) << c.name;
        EXPECT_EQ(c.german == 1, Get_NAD_Table(EC1_TAB_NA_PROFILE) != nullptr) << c.name;
        if (!c.din_set) {
            EXPECT_EQ(c.german == 0, Get_NAD_Table(EC1_TAB_TERRAIN) != nullptr) << c.name;
        }
    }
}

// A user NAD whose value set lacks tables does not inherit those of the NAD
// active before it.
TEST_F(NadList, NothingOfThePreviousNadStandsIn)
{
    Write_User_NAD(root, 1, 4, "DE-Typ", 1);
    Activate_NAD_By_Name("Deutschland");
    Refresh_Current_NAD();
    ASSERT_NE(nullptr, Get_NAD_Table(EC1_TAB_NA_PROFILE));
    ASSERT_EQ(2, Get_NAD_Switches()[5]);
    Activate_NAD_By_Name("DE-Typ");
    Refresh_Current_NAD();
    EXPECT_EQ(nullptr, Get_NAD_Table(EC1_TAB_NA_PROFILE));
    EXPECT_EQ(0, Get_NAD_Switches()[5]);
}

TEST_F(NadList, MissingFilesLeaveTheEcStandardParameters)
{
    std::remove((root + "/DATA/NAD/Deutschland.NAD").c_str());
    Activate_NAD_By_Name("Deutschland");
    Refresh_Current_NAD();
    EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
    EXPECT_EQ(NORM_EC1_1_4, NORM_KIND);
    EXPECT_NE(nullptr, Get_NAD_Table(EC1_TAB_TERRAIN));
    unsetenv("DATA");
    Reset_NAD_State();
    Activate_NAD_By_Name("Deutschland");
    Refresh_Current_NAD();
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) EXPECT_EQ(nullptr, Get_NAD_Table(i)) << i;
    ASSERT_NE(nullptr, Get_NAD_Switches());
}

}  // namespace
