// The package sheets: file names, the export into a folder and by mail, and
// a missing mail program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cp437.h"
#include "package_test_support.h"
#include "store/package_file.h"

namespace {

// The export sheet lies centred on the 640 x 480 test screen at (160, 110).
constexpr const char* CLICK_FILE_ONLY = "click 185 184\n";   // "nur Paketdatei erzeugen"
constexpr const char* CLICK_DOCUMENTS = "click 185 288\n";   // "Eigene Dateien"
constexpr const char* CLICK_OK = "click 449 353\n";

class Package_Sheet_Test : public Package_Test {
protected:
    void SetUp() override
    {
        Package_Test::SetUp();
        home = dram + "/home";
        std::filesystem::create_directories(home);
        old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", home.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("HOME", old_home.c_str(), 1);
        unsetenv("VKD_SHELL");
        Package_Test::TearDown();
    }
    std::string home;
    std::string old_home;
};

}  // namespace

TEST(Package_File_Name, ReplacesWhatAFileNameCanNotHold)
{
    struct Case { std::string text; int mode; std::string name; };
    const Case cases[] = {
        {"Halle 3: S\x81" "d/Nord", 1, "Halle_3__S\x81" "d_Nord.zpk" + std::string(78, ' ')},
        {"Halle_3__S\x81" "d_Nord.zpk   ", 2, "Halle_3__Süd_Nord.zpk"},           // UTF-8 on its way out
        {"a\\b*c\"d<e>f|g", 2, "a_b_c_d_e_f_g"},
        {std::string(97, 'n'), 1, std::string(95, 'n') + ".zpk"},
        {"", 1, ".zpk" + std::string(95, ' ')},
    };
    for (const Case& c : cases) EXPECT_EQ(Make_Package_File_Name(c.text.c_str(), c.mode), c.name) << c.text;
}

TEST_F(Package_Sheet_Test, FileOnlyIntoDocumentsReplacesTheOlderPackage)
{
    Make_Current_Sheet("Halle 3: Süd"_cp);
    const std::string target = home + "/Documents/Halle_3__Süd.zpk";
    std::filesystem::create_directories(home + "/Documents");
    Write_File(target, "alt");
    Script((std::string(CLICK_FILE_ONLY) + CLICK_DOCUMENTS + CLICK_OK).c_str());
    Run_Package_Export_Sheet(CURRENT_SHEET->name);
    const std::string saved = Read_File(target);
    EXPECT_EQ(saved.rfind("\nbegin 666 VKD-Postpack\n", 0), 0u);
    // The work file stays in the work folder.
    EXPECT_TRUE(File_Exists_For_Test(work_file));
    EXPECT_EQ(Messages(), "");
}

TEST_F(Package_Sheet_Test, MailSendsTheNamedPackageFromTheWorkFolder)
{
    Make_Current_Sheet("Silo");
    Script(CLICK_OK);
    Run_Package_Export_Sheet(CURRENT_SHEET->name);
    EXPECT_TRUE(File_Exists_For_Test(temp + "/Silo.zpk"));
    EXPECT_FALSE(File_Exists_For_Test(work_file));
    EXPECT_EQ(Messages(), "");
}

TEST_F(Package_Sheet_Test, WithoutAMailProgramTheUserIsToldWhereThePackageIs)
{
    Make_Current_Sheet("Silo");
    setenv("VKD_SHELL", "1", 1);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dram + "/no-programs").c_str(), 1);
    Script((std::string(CLICK_OK) + "key Enter\n").c_str());
    Run_Package_Export_Sheet(CURRENT_SHEET->name);
    setenv("PATH", old_path.c_str(), 1);
    const std::string messages = Messages();
    EXPECT_NE(messages.find("Sorry\n"), std::string::npos) << messages;
    EXPECT_NE(messages.find("Verschicken Sie die Datei\n" + temp + "/Silo.zpk\n"), std::string::npos) << messages;
}

// The load sheet lies centred on the test screen at (85, 25).
TEST_F(Package_Sheet_Test, LoadSheetImportsOnlyIntoACurrentFolder)
{
    Make_Current_Sheet("Halle");
    const std::string package = temp + "/halle.zpk";
    ASSERT_EQ(Write_Package("Halle", package.c_str()), 1);
    struct Case { const char* what; bool with_folder; int new_sheets; bool told; };
    const Case cases[] = {
        {"current folder", true, 1, false},
        {"no folder", false, 0, true},
    };
    for (const Case& c : cases) {
        CURRENT_FOLDER = c.with_folder ? FOLDER_LIST_HEAD : nullptr;
        const int before = Sheet_Count();
        // Browse (answered by the file line), OK, acknowledge a message, cancel.
        Script(("file " + package + "\nclick 445 97\nclick 535 432\nkey Enter\nkey Esc\n").c_str());
        Run_Package_Load_Sheet();
        EXPECT_EQ(Sheet_Count(), before + c.new_sheets) << c.what;
        const std::string messages = Messages();
        EXPECT_EQ(messages.find("Bitte legen Sie zuerst einen Ordner an.") != std::string::npos, c.told)
            << c.what << messages;
    }
    CURRENT_FOLDER = FOLDER_LIST_HEAD;
}
