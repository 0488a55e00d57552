// Damaged NAD, definition and value files: nothing crashes, and what cannot
// be read leaves the defaults in force.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "nad/nad_list.h"
#include "nad/nad_record.h"
#include "nad_test_support.h"

namespace {

std::string Binary(std::size_t size, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

class BadInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = Make_Test_Folders("bad");
        Copy_Shipped_NAD_Folder(root);
        Reset_NAD_State();
        nad = root + "/DATA/NAD/";
    }
    void Activate_Germany()
    {
        Reset_NAD_State();
        Activate_NAD_By_Name("Deutschland");
        Refresh_Current_NAD();
    }
    std::string root, nad;
};

TEST_F(BadInput, DamagedFilesNeverCrashAndLeaveDefaults)
{
    const std::string def = Read_Text_File(nad + "ZOLT-Tabs.def");
    const std::string val = Read_Text_File(nad + "ZOLT-Tabs.val");
    const std::string germany = Read_Text_File(nad + "Deutschland.NAD");
    std::string long_line(100000, 'x');
    std::string oversized;
    for (int i = 0; i < 2000; ++i) oversized += "#NAD\nDeutschland\n 2\n~TAB 1\nName\n 1e308 -1e308 nan inf\n~TAB 99\n 99999 0\n";
    struct Case {
        const char* file;
        std::string content;
        bool german_rules;   // the German annex still in force
        bool walls;          // its wall table still reachable
    };
    const Case cases[] = {
        {"Deutschland.NAD", "", false, true},
        {"Deutschland.NAD", Binary(5000, 1), false, true},
        {"Deutschland.NAD", germany.substr(0, 30), false, true},         // header cut: the annex flag is lost
        {"Deutschland.NAD", germany.substr(0, germany.size() / 2), true, true},
        {"Deutschland.NAD", "NAD/Version 1\n\n 18 «" + long_line + "\n", false, true},
        {"ZOLT-Tabs.def", "", true, false},
        {"ZOLT-Tabs.def", Binary(20000, 2), true, false},
        {"ZOLT-Tabs.def", def.substr(0, def.size() / 3), true, true},
        {"ZOLT-Tabs.def", "#TAB 1\n" + long_line + "\n" + long_line + "\n 1 2 3 4\n 1 2 3 4\n 3 10 " + long_line + "\n", true, true},
        {"ZOLT-Tabs.def", "#TAB 1\nT\nT\n 1 2 3 4\n 1 2 3 4\n 2147483647 2147483647 x\n", true, false},
        {"ZOLT-Tabs.val", "", true, false},
        {"ZOLT-Tabs.val", Binary(20000, 3), true, false},
        {"ZOLT-Tabs.val", val.substr(0, val.size() / 2), true, true},
        {"ZOLT-Tabs.val", oversized, true, false},   // table 1 never in full, not finite
    };
    int n = 0;
    for (const Case& c : cases) {
        SetUp();
        Write_Text_File(nad + c.file, c.content);
        Activate_Germany();
        SCOPED_TRACE(std::string(c.file) + " case " + std::to_string(n++));
        EXPECT_STREQ("Deutschland", ACTIVE_NAD_NAME);
        ASSERT_NE(nullptr, Get_NAD_Switches());
        EXPECT_EQ(c.german_rules ? 1 : 0, GERMAN_RULES);
        EXPECT_EQ(c.walls, Get_NAD_Table(EC1_TAB_WALLS) != nullptr);
        for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
            const double* t = Get_NAD_Table(i);
            if (!t) continue;
            double sum = 0;   // every value of a reachable table can be read
            for (int k = 0; k < EC1_TABLE_ROWS[i] * EC1_TABLE_COLS[i]; ++k) sum += t[k];
            (void)sum;
        }
        EXPECT_LE(std::string(ACTIVE_NAD.name).size(), 25u);
    }
}

TEST_F(BadInput, DamagedUserFilesInTheList)
{
    Make_Folder(root + "/DRAM/NADS");
    Write_Text_File(root + "/DRAM/NADS/1.NAD", "");
    Write_Text_File(root + "/DRAM/NADS/2.NAD", Binary(3000, 4));
    Write_Text_File(root + "/DRAM/NADS/3.NAD", "NAD/Version 1\n\n 5 «" + std::string(500, 'n') + "» 1\n");
    Build_NAD_List();
    ASSERT_EQ(5, NAD_COUNT);
    EXPECT_LE(std::string(NAD_NAMES[4]).size(), 99u);
    for (int i = 2; i < 5; ++i) {
        Activate_NAD_By_Name(NAD_NAMES[i]);
        Refresh_Current_NAD();
        EXPECT_NE(nullptr, Get_NAD_Switches());
    }
}

}  // namespace
