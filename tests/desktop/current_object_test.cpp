#include <gtest/gtest.h>

#include <string>

#include "quibwin.h"
#include "services_temp.h"
#include "vkd_internal.h"

struct Current_Object_Test : Temp_Folder_Test {
    void TearDown() override
    {
        Vkd_Reload_Current_Object();
        Temp_Folder_Test::TearDown();
    }
};

TEST_F(Current_Object_Test, LinesOfTheFileNamedByQuibobj)
{
    const std::string file = dir + "/object.txt";
    Write_File(file, "\\Projekte\\Halle 3\\Lasten\r\n\\Projekte\\Halle 3\r\nStatik Meier\r\nQ7-ZOLT\r\n/home/u/vkd/obj17\r\nrest\r\n");
    Scoped_Env named("QUIBOBJ", file.c_str());
    Vkd_Reload_Current_Object();
    EXPECT_STREQ(CurOb_Identification_(), "\\Projekte\\Halle 3\\Lasten");
    EXPECT_STREQ(CurOb_Rootpath_(), "\\Projekte\\Halle 3");
    EXPECT_STREQ(CurOb_Filername_(), "Statik Meier");
    EXPECT_STREQ(CurOb_Programname_(), "Q7-ZOLT");
    EXPECT_STREQ(CurOb_Privat_Datapath_(), "/home/u/vkd/obj17");

    // Read once per run: printing rewrites line 4 for a while.
    Write_File(file, "a\nb\nc\nANDERES\ne\n");
    EXPECT_STREQ(CurOb_Programname_(), "Q7-ZOLT");
}

TEST_F(Current_Object_Test, TempFallbackLongLinesAndNoFile)
{
    Scoped_Env named("QUIBOBJ", nullptr);
    Scoped_Env temp("TEMP", dir.c_str());
    // A line of 60 characters is read as two lines (48 bytes at most each),
    // as the print attribution reads and rewrites the file.
    const std::string long_line(60, 'x');
    Write_File(dir + "/#CURRENT.OBJ", "id\n" + long_line + "\nfiler\nprog\n");
    Vkd_Reload_Current_Object();
    EXPECT_STREQ(CurOb_Identification_(), "id");
    EXPECT_EQ(std::string(CurOb_Rootpath_()), std::string(48, 'x'));
    EXPECT_EQ(std::string(CurOb_Filername_()), std::string(12, 'x'));
    EXPECT_STREQ(CurOb_Programname_(), "filer");
    EXPECT_STREQ(CurOb_Privat_Datapath_(), "prog");

    std::filesystem::remove(dir + "/#CURRENT.OBJ");
    Vkd_Reload_Current_Object();
    for (const char* text : {CurOb_Identification_(), CurOb_Rootpath_(), CurOb_Filername_(),
                             CurOb_Programname_(), CurOb_Privat_Datapath_()}) {
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "");
    }
}
