// The EC1 definition and value files: how sets are found and applied, the
// switches, the annex type, and the checks that keep a table out of reach
// when its shape or its values are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "nad/ec1_tables.h"
#include "nad/nad_record.h"
#include "nad_test_support.h"

namespace {

std::string Def_Block(int number, int rows, int cols)
{
    return "#TAB " + std::to_string(number) + "\nTitel eins\nTitel zwei\n 1 2 3 4\n 5 6 7 8\n " +
           std::to_string(rows) + " " + std::to_string(cols) + " -\n";
}

std::string All_Defs()
{
    std::string text = "Kopfzeile\n";
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) text += Def_Block(i + 1, EC1_TABLE_ROWS[i], EC1_TABLE_COLS[i]);
    return text;
}

// A table entry whose every value is v (count values, or the full shape).
std::string Tab(int number, double v, int count = -1)
{
    const int n = count >= 0 ? count : EC1_TABLE_ROWS[number - 1] * EC1_TABLE_COLS[number - 1];
    std::string text = "~TAB " + std::to_string(number) + "\nQuelle " + std::to_string(number) + "\n";
    char buf[32];
    for (int i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, " %g", v);
        text += buf;
    }
    return text + "\n";
}

class Ec1Tables : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = Make_Test_Folders("ec1");
        std::memset(&block, 0, sizeof block);
        def_path = root + "/DATA/NAD/ZOLT-Tabs.def";
        val_path = root + "/DATA/NAD/ZOLT-Tabs.val";
    }
    void TearDown() override
    {
        for (NAD_Table_Def* def : block.tables)
            if (def) {
                std::free(def->title1); std::free(def->title2); std::free(def->set_name);
                std::free(def->unit); std::free(def->values); std::free(def);
            }
    }
    void Defs(const std::string& text)
    {
        Write_Text_File(def_path, text);
        defined = Read_EC1_Table_Defs(&block);
    }
    void Values(const std::string& text, const char* name)
    {
        Write_Text_File(val_path, text);
        Read_EC1_Value_Set(val_path.c_str(), name, &block);
    }
    double First(int index) const { return block.tables[index]->values[0]; }

    std::string root, def_path, val_path;
    NAD_EC1_Block block;
    int defined = 0;
};

TEST_F(Ec1Tables, DefinitionsTakeTheirShapeTitlesAndLayout)
{
    Defs(All_Defs() + Def_Block(3, 7, 24));   // a second block for 3 replaces the first
    EXPECT_EQ(10, defined);
    const NAD_Table_Def* walls = block.tables[EC1_TAB_WALLS];
    ASSERT_TRUE(walls);
    EXPECT_STREQ("Titel eins", walls->title1);
    EXPECT_STREQ("Titel zwei", walls->title2);
    EXPECT_STREQ("-", walls->unit);
    EXPECT_EQ(3, walls->rows);
    EXPECT_EQ(10, walls->cols);
    EXPECT_EQ(0, walls->loaded);
    EXPECT_EQ(4, walls->layout[4]);   // 5 - 1
    EXPECT_EQ(4, walls->layout[5]);   // 6 - 2
    EXPECT_EQ(7, walls->layout[6]);
}

TEST_F(Ec1Tables, DefinitionsThatDoNotFitCountAsNone)
{
    // Table 2 with a wrong shape is no definition; the rest still read.
    // Table 5 cut short ends the file: 6..10 are not defined.
    std::string text = Def_Block(1, 3, 10) + Def_Block(2, 9, 16) + Def_Block(0, 3, 10) + Def_Block(11, 3, 10) +
                       Def_Block(4, 7, 20) + "#TAB 5\nTitel\nTitel\n 1 2 3\n";
    for (int i = 6; i <= 10; ++i) text += Def_Block(i, EC1_TABLE_ROWS[i - 1], EC1_TABLE_COLS[i - 1]);
    Defs(text);
    EXPECT_EQ(2, defined);
    EXPECT_TRUE(block.tables[0]);
    EXPECT_FALSE(block.tables[1]);
    EXPECT_TRUE(block.tables[3]);
    EXPECT_FALSE(block.tables[4]);
    EXPECT_FALSE(block.tables[9]);
}

TEST_F(Ec1Tables, MissingDefinitionFileLeavesTheBlock)
{
    Defs(All_Defs());
    std::remove(def_path.c_str());
    EXPECT_EQ(0, Read_EC1_Table_Defs(&block));
    EXPECT_TRUE(block.tables[0]);
}

TEST_F(Ec1Tables, SwitchesTablesAndDataOfAMatchingSet)
{
    Defs(All_Defs());
    Values("#NAD\nAndere\n 0\n" + Tab(1, 9) +
           "#NAD\nNordland\n 2\n~DATA\n 7 3 4\n~TAB 99\n 12 0\n 1 2 3 4 5 6 7 8 9 10 11 12\n" +
           Tab(1, 0.5) + Tab(0, 1, 30) + Tab(11, 1, 30) + Tab(98, 1, 30) + Tab(4, -0.25),
           "Nordland");
    EXPECT_EQ(2, block.kind);
    EXPECT_EQ(3, block.data_a);
    EXPECT_EQ(4, block.data_b);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 1, block.switches[i]);
    EXPECT_DOUBLE_EQ(0.5, First(0));
    EXPECT_STREQ("Quelle 1", block.tables[0]->set_name);
    EXPECT_DOUBLE_EQ(-0.25, First(3));
    EXPECT_EQ(0, block.tables[1]->loaded);
}

// The body of a matching set consumes the "#NAD" line of the next set, so a
// set right after a match is not examined; one set further on is.
TEST_F(Ec1Tables, SetsFoundByTheBeginningOfTheirName)
{
    Defs(All_Defs());
    const std::string first = "#NAD\nDeutschland\n 2\n" + Tab(1, 1);
    const std::string longer = "#NAD\nDeutschland Küste\n 2\n" + Tab(1, 2) + Tab(2, 2);
    const std::string other = "#NAD\nFrankreich\n 1\n" + Tab(2, 3);
    Values(first + longer, "Deutschland");
    EXPECT_DOUBLE_EQ(1, First(0));
    EXPECT_EQ(0, block.tables[1]->loaded);
    Values(first + other + longer, "Deutschland");
    EXPECT_DOUBLE_EQ(2, First(0));
    EXPECT_DOUBLE_EQ(2, First(1));
}

TEST_F(Ec1Tables, ATableTheSetDoesNotSupplyInFullIsNotLoaded)
{
    Defs(All_Defs());
    Values("#NAD\nA\n 1\n" + Tab(10, 1.25), "A");
    ASSERT_EQ(1, block.tables[9]->loaded);
    Values("#NAD\nA\n 1\n" + Tab(10, 2.0, 3) + "~TAB 1\n", "A");
    EXPECT_EQ(0, block.tables[9]->loaded);
    EXPECT_EQ(nullptr, block.tables[9]->set_name);
    EXPECT_DOUBLE_EQ(1.25, First(9));   // the values of the last full supply stay
}

TEST_F(Ec1Tables, TheAnnexTypeUnloadsTheTableOfTheOtherMethod)
{
    Defs(All_Defs());
    Values("#NAD\nA\n 0\n" + Tab(8, 1) + Tab(9, 1), "A");
    NAD_EC1_Block saved = block;
    Apply_EC1_Annex_Type(&block, 0);
    EXPECT_EQ(NORM_EC1_1_4, block.kind);
    EXPECT_EQ(0, block.tables[EC1_TAB_NA_PROFILE]->loaded);
    EXPECT_EQ(1, block.tables[EC1_TAB_TERRAIN]->loaded);
    Values("#NAD\nA\n 0\n" + Tab(8, 1) + Tab(9, 1), "A");
    Apply_EC1_Annex_Type(&block, 5);
    EXPECT_EQ(NORM_EC1_1_4_NA, block.kind);
    EXPECT_EQ(1, block.tables[EC1_TAB_NA_PROFILE]->loaded);
    EXPECT_EQ(0, block.tables[EC1_TAB_TERRAIN]->loaded);
    (void)saved;
}

TEST_F(Ec1Tables, TheAccessorsReachOnlyLoadedTablesOfTheCurrentBlock)
{
    Defs(All_Defs());
    Values("#NAD\nA\n 0\n" + Tab(1, 0.75) + "~TAB 99\n 2 0\n 4 5\n", "A");
    NAD_EC1_Block* saved = CURRENT_EC1_BLOCK;
    CURRENT_EC1_BLOCK = &block;
    EXPECT_EQ(block.tables[0]->values, Get_NAD_Table(EC1_TAB_WALLS));
    for (int index : {-1, 1, 9, 10}) EXPECT_EQ(nullptr, Get_NAD_Table(index)) << index;
    EXPECT_EQ(4, Get_NAD_Switches()[0]);
    EXPECT_EQ(5, Get_NAD_Switches()[1]);
    EXPECT_EQ(0, Get_NAD_Switches()[2]);
    CURRENT_EC1_BLOCK = saved;
}

}  // namespace
