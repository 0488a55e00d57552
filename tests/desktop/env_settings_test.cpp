#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cp437.h"
#include "quibwin.h"
#include "services_temp.h"
#include "vkd_internal.h"

TEST(Environment, UnsetIsNoneAndAnEarlierAnswerStaysValid)
{
    Scoped_Env unset("VKD_TEST_UNSET", nullptr);
    EXPECT_EQ(VKDGetEnv_("VKD_TEST_UNSET"), nullptr);

    Scoped_Env set("VKD_TEST_VALUE", "/home/user/dram");
    const char* first = VKDGetEnv_("VKD_TEST_VALUE");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "/home/user/dram");
    setenv("VKD_TEST_VALUE", "/elsewhere", 1);
    EXPECT_STREQ(VKDGetEnv_("VKD_TEST_VALUE"), "/elsewhere");   // read again at every call
    EXPECT_STREQ(first, "/home/user/dram");
}

struct Settings_Test : Temp_Folder_Test {};

TEST_F(Settings_Test, LinesOfTheSettingsFile)
{
    Scoped_Env config("XDG_CONFIG_HOME", dir.c_str());
    Write_File(dir + "/vkd/settings",
               "# sheet short keys\n"
               "UseSheetOkShortKey = Enter\n"
               "UseSheetBreakShortKey=Esc\r\n"
               "#UseSheetJumpShortKey=Tab\n"
               "usesheethelpshortkey=F1\n"
               "UseSheetHelpShortKey=F2\n"
               "Bearbeiter=Jürgen Groß\n"
               "Leer=\n"
               "Lang=abcdefghijklmnopqrstuvwxyz\n"
               "ohne Gleichheitszeichen\n"
               "Letzte=ohne Zeilenende");
    struct Case { const char* key; int size; int set; const char* text; };
    const Case cases[] = {
        {"UseSheetOkShortKey", 21, 1, "Enter"},           // blanks around '=' ignored
        {"UseSheetBreakShortKey", 21, 1, "Esc"},          // CRLF line end
        {"UseSheetJumpShortKey", 21, 0, nullptr},         // only in a comment
        {"UseSheetHelpShortKey", 21, 1, "F1"},            // any case, first line counts
        {"Bearbeiter", 21, 1, "Jürgen Groß"_cp},          // UTF-8 file, code page 437 value
        {"Leer", 21, 1, ""},
        {"Lang", 5, 1, "abcd"},                           // cut to size - 1
        {"ohne Gleichheitszeichen", 21, 0, nullptr},
        {"Letzte", 21, 1, "ohne Zeilenende"},
        {"Fehlt", 21, 0, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(VKDGetUserString_(c.key, buffer, c.size) != 0, c.set != 0) << c.key;
        if (c.text) {
            EXPECT_STREQ(buffer, c.text) << c.key;
        }
    }
}

TEST_F(Settings_Test, DefaultFileUnderHomeAndAbsentFile)
{
    Scoped_Env config("XDG_CONFIG_HOME", nullptr);
    Scoped_Env home("HOME", dir.c_str());
    char buffer[21];
    EXPECT_EQ(VKDGetUserString_("UseSheetOkShortKey", buffer, sizeof buffer), 0);
    Write_File(dir + "/.config/vkd/settings", "UseSheetOkShortKey=Space\n");
    EXPECT_NE(VKDGetUserString_("UseSheetOkShortKey", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "Space");
}

// The window's size is kept under its key: the key's first line is replaced
// (whatever its case), every other line stays, a missing file is made.
TEST_F(Settings_Test, WritingAKeyKeepsTheOtherLines)
{
    Scoped_Env config("XDG_CONFIG_HOME", dir.c_str());
    Vkd_Set_User_String("ZoltoWindowSize", "548x740");   // no folder, no file yet
    EXPECT_EQ(Read_File(dir + "/vkd/settings"), "ZoltoWindowSize=548x740\n");

    Write_File(dir + "/vkd/settings", "# Fenster\r\nzoltowindowsize = 548x1000\r\nBearbeiter=Jürgen Groß\n"
                                      "ZoltoWindowSize=1x1\nohne Zeilenende");
    ASSERT_TRUE(Vkd_Set_User_String("ZoltoWindowSize", "548x700"));
    EXPECT_EQ(Read_File(dir + "/vkd/settings"), "# Fenster\r\nZoltoWindowSize=548x700\nBearbeiter=Jürgen Groß\n"
                                                "ZoltoWindowSize=1x1\nohne Zeilenende\n");
    char value[32];
    ASSERT_EQ(VKDGetUserString_("ZoltoWindowSize", value, sizeof value), 1);
    EXPECT_STREQ(value, "548x700");
    ASSERT_TRUE(Vkd_Set_User_String("ZoltoDBWindowSize", "600x800"));
    ASSERT_EQ(VKDGetUserString_("ZoltoDBWindowSize", value, sizeof value), 1);
    EXPECT_STREQ(value, "600x800");
    EXPECT_FALSE(std::filesystem::exists(dir + "/vkd/settings.new"));
}
