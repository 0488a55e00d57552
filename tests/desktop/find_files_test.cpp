#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quibwin.h"
#include "services_temp.h"

struct Find_Files_Test : Temp_Folder_Test {
    void SetUp() override
    {
        Temp_Folder_Test::SetUp();
        Write_File(dir + "/Nads/2.nad", "22");
        Write_File(dir + "/Nads/1.NAD", "1");
        Write_File(dir + "/Nads/readme.txt", "");
        Write_File(dir + "/Nads/A.NAD.bak", "");
        Write_File(dir + "/Nads/Sub.NAD/inner.nad", "");
    }
    std::vector<std::string> Names(const std::string& pattern)
    {
        std::vector<std::string> names;
        DOS_Find_Data data{};
        for (int r = DOSFindFirstFile_(pattern.c_str(), &data); r == 0; r = DOSFindNext_(&data))
            names.push_back(data.name);
        DOSFindClose_(&data);
        EXPECT_EQ(data.handle, nullptr);
        return names;
    }
};

TEST_F(Find_Files_Test, PatternsMatchWithoutRegardToCase)
{
    using Names_List = std::vector<std::string>;
    struct Case { std::string pattern; Names_List expected; };
    const Case cases[] = {
        {dir + "/Nads/*.NAD", {"1.NAD", "2.nad", "Sub.NAD"}},
        {dir + "\\nads\\*.nad", {"1.NAD", "2.nad", "Sub.NAD"}},   // '\' and the folder in any case
        {dir + "/Nads/*.*", {"1.NAD", "2.nad", "A.NAD.bak", "readme.txt", "Sub.NAD"}},
        {dir + "/Nads/?.nad", {"1.NAD", "2.nad"}},
        {dir + "/Nads/*.NAD*", {"1.NAD", "2.nad", "A.NAD.bak", "Sub.NAD"}},
        {dir + "/Nads/READ*", {"readme.txt"}},
        {dir + "/Nads/*.xyz", {}},
        {dir + "/Missing/*.*", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.pattern), c.expected) << c.pattern;
}

TEST_F(Find_Files_Test, FolderFlagAndSize)
{
    DOS_Find_Data data{};
    ASSERT_EQ(DOSFindFirstFile_((dir + "/Nads/*.nad").c_str(), &data), 0);
    EXPECT_STREQ(data.name, "1.NAD");
    EXPECT_EQ(data.is_folder, 0);
    EXPECT_EQ(data.size, 1);
    ASSERT_EQ(DOSFindNext_(&data), 0);
    EXPECT_EQ(data.size, 2);
    ASSERT_EQ(DOSFindNext_(&data), 0);
    EXPECT_STREQ(data.name, "Sub.NAD");
    EXPECT_EQ(data.is_folder, 1);
    EXPECT_NE(DOSFindNext_(&data), 0);
    DOSFindClose_(&data);
    DOSFindClose_(&data);   // a second close is harmless
}
