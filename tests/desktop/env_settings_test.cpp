#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cp437.h"
#include "quibwin.h"
#include "services_temp.h"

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
