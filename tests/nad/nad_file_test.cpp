// NAD files: sections in any order, header-only files, versions, the annex
// flag, the spooling helper and the user files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cp437.h"
#include "nad/nad_record.h"
#include "nad_test_support.h"

namespace {

NAD_Record RECORD;

std::string Nad_Text(const NAD_Record& record)
{
    FILE* f = std::tmpfile();
    Write_NAD_File(f, &record);
    std::rewind(f);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

void Fill_Defaults(NAD_Record* r)
{
    std::memset(r, 0, sizeof *r);
    Default_EC0_Params(&r->ec0);
    Default_EC2_Params(&r->ec2);
    Default_EC3_Params(&r->ec3);
    Default_EC5_Params(&r->ec5);
    Default_EC6_Params(&r->ec6);
    Default_EC9_Params(&r->ec9);
}

std::string Section(const std::string& text, const char* key)
{
    const auto at = text.find(std::string("#") + key);
    auto end = text.find("\n\n#", at + 1);
    if (end == std::string::npos) end = text.size();
    return text.substr(at, end - at) + "\n";
}

TEST(NadFile, SectionsInAnyOrderLoadAlike)
{
    static NAD_Record source, in_order, reversed;
    Fill_Defaults(&source);
    source.code = 7;
    source.german_annex = 0;
    std::strcpy(source.name, "Testland");
    source.ec0.m[0][2] = 0.45;
    source.ec9.reals[4] = 1.35;
    const std::string text = Nad_Text(source);
    FILE* f = Text_Stream(text);
    ASSERT_EQ(1, Read_NAD_File(f, &in_order));
    std::fclose(f);
    const std::string head = text.substr(0, text.find("\n\n#EC0"));
    const std::string swapped = head + "\n\n" + Section(text, "EC9") + "\n" + Section(text, "EC5") +
                                "\n" + Section(text, "EC0") + "\n" + Section(text, "EC3") + "\n" +
                                Section(text, "EC2") + "\n" + Section(text, "EC6");
    f = Text_Stream(swapped);
    ASSERT_EQ(1, Read_NAD_File(f, &reversed));
    std::fclose(f);
    EXPECT_EQ(7, reversed.code);
    EXPECT_STREQ("Testland", reversed.name);
    EXPECT_DOUBLE_EQ(0.45, reversed.ec0.m[0][2]);
    EXPECT_DOUBLE_EQ(1.35, reversed.ec9.reals[4]);
    EXPECT_EQ(0, std::memcmp(&in_order, &reversed, sizeof in_order));
}

TEST(NadFile, HeaderLinesAndVersions)
{
    struct Case { const char* text; int result; int code; const char* name; int annex; };
    const Case cases[] = {
        {"NAD/Version 1\n\n 5 «Nord» 0\n"_cp, 1, 5, "Nord", 0},
        {"NAD/Version 7\r\n\r\n 6 «Sieben» 1\r\n"_cp, 1, 6, "Sieben", 1},          // any version, CRLF
        {"NAD/Version 1\n\n 9 «ABCDEFGHIJKLMNOPQRSTUVWXYZ0123» 2\n"_cp, 1, 9, "ABCDEFGHIJKLMNOPQRSTUVWXY", 2},
        {"NAD/Version x\n 5 «Nord» 0\n"_cp, 0, -1, "", -1},
        {"NAD 1\n", 0, -1, "", -1},
        {"", 0, -1, "", -1},
    };
    for (const Case& c : cases) {
        NAD_Record r{};
        r.code = -1;
        r.german_annex = -1;
        r.ec6.reals[0] = 4.5;
        FILE* f = Text_Stream(c.text);
        EXPECT_EQ(c.result, Read_NAD_File(f, &r)) << c.text;
        std::fclose(f);
        EXPECT_EQ(c.code, r.code) << c.text;
        EXPECT_STREQ(c.name, r.name) << c.text;
        EXPECT_EQ(c.annex, r.german_annex) << c.text;
        EXPECT_DOUBLE_EQ(4.5, r.ec6.reals[0]) << c.text;   // no section: the block stays
    }
}

TEST(NadFile, SpoolStopsAtTheStopKeyAndStaysPut)
{
    FILE* f = Text_Stream("one\n#NAD\n EC5 Parameter\nafter\n");
    EXPECT_EQ(2, NAD_Spool_To_Key(f, " EC5 Parameter", "#NAD", nullptr));
    EXPECT_EQ(2, NAD_Spool_To_Key(f, " EC5 Parameter", "#NAD", nullptr));
    int32_t number = -5;
    EXPECT_EQ(1, NAD_Spool_To_Key(f, "one", "#NAD", &number));
    EXPECT_EQ(-5, number);
    EXPECT_EQ(0, NAD_Spool_To_Key(f, "missing", nullptr, nullptr));
    char line[64];
    ASSERT_TRUE(std::fgets(line, sizeof line, f));
    EXPECT_STREQ("#NAD\n", line);
    std::fclose(f);
    f = Text_Stream(" Lastfaktoren 3\n");
    EXPECT_EQ(1, NAD_Spool_To_Key(f, " Lastfaktoren", "#NAD", &number));
    EXPECT_EQ(3, number);
    std::fclose(f);
}

class NadUserFile : public ::testing::Test {
protected:
    void SetUp() override { root = Make_Test_Folders("user"); }
    std::string root;
};

// A user NAD with annex flag 3 gets EC1 kind 2 and the flag as the first word
// of its EC2, EC3, EC5, EC6 and EC9 blocks.
TEST_F(NadUserFile, SavedAndLoadedWithItsAnnexFlag)
{
    Make_Folder(root + "/DRAM/NADS");
    Fill_Defaults(&RECORD);
    RECORD.code = 4;
    RECORD.german_annex = 3;
    std::strcpy(RECORD.name, "Annex drei");
    Save_User_NAD(2, &RECORD);
    ASSERT_TRUE(File_Exists(root + "/DRAM/NADS/2.NAD"));
    static NAD_Record loaded;
    std::memset(&loaded, 0, sizeof loaded);
    ASSERT_EQ(1, Load_NAD(2, nullptr, &loaded));
    EXPECT_EQ(1, loaded.user_file);
    EXPECT_EQ(NORM_EC1_1_4_NA, loaded.ec1.kind);
    for (int32_t word : {loaded.ec2.annex, loaded.ec3.annex, loaded.ec5.annex, loaded.ec6.annex, loaded.ec9.annex})
        EXPECT_EQ(3, word);
    Save_User_NAD(2, nullptr);
    EXPECT_FALSE(File_Exists(root + "/DRAM/NADS/2.NAD"));
    EXPECT_EQ(0, Load_NAD(2, nullptr, &loaded));
}

TEST_F(NadUserFile, NothingWithoutTheFolderVariables)
{
    unsetenv("DRAM");
    Fill_Defaults(&RECORD);
    Save_User_NAD(1, &RECORD);
    EXPECT_FALSE(File_Exists(root + "/DRAM/NADS/1.NAD"));
    EXPECT_EQ(0, Load_NAD(1, nullptr, &RECORD));
    unsetenv("DATA");
    EXPECT_EQ(0, Load_NAD(0, "Deutschland", &RECORD));
}

}  // namespace
