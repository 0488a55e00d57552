#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sheet_fixture.h"

namespace fs = std::filesystem;

class File_Dialog : public Sheet_Test {
protected:
    fs::path dir;
    char path[260] = "";
    void SetUp() override
    {
        Sheet_Test::SetUp();
        dir = fs::temp_directory_path() / ("sheets_file_dialog_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sub");
        std::ofstream(dir / "a.zpk") << "x";
        std::ofstream(dir / "b.txt") << "x";
        std::snprintf(path, sizeof path, "%s/Versand.zpk", dir.c_str());
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        Sheet_Test::TearDown();
    }
};

TEST_F(File_Dialog, ScriptAnswerIsTakenAtOnce)
{
    Script("file /tmp/paket.zpk");
    InitVKDGetFileNameEx_(0x200c, "Paket-Dateiname", path, "quib-Paketdateien (*.zpk)", 260);
    EXPECT_EQ(VKDGetFileNameEx_(), 0);
    EXPECT_STREQ(path, "/tmp/paket.zpk");
}

// The 460 x 380 dialog is centred in the 640 x 480 window: (90, 50)-(549, 429).
// Its list starts at (102, 102) with rows of 16 pixels: "..", "sub", then
// the files of the filter ("a.zpk"; "b.txt" is not listed).  OK lies at
// (503, 393), cancel at (104, 393).
TEST_F(File_Dialog, ClickedFileAndOkGiveItsPath)
{
    Script("click 150 140\nclick 515 400");
    InitVKDGetFileNameEx_(0x1009, "Paket-Dateiname", path, "quib-Paketdateien (*.zpk)", 260);
    EXPECT_EQ(VKDGetFileNameEx_(), 0);
    EXPECT_EQ(fs::path(path), dir / "a.zpk");
}

TEST_F(File_Dialog, OpenModeRefusesAMissingFileAndCancelGivesNothing)
{
    // The start name "Versand.zpk" does not exist: OK shows a message.
    Script("click 515 400\nkey Enter\nclick 110 400");
    InitVKDGetFileNameEx_(0x1009, "Paket-Dateiname", path, "quib-Paketdateien (*.zpk)", 260);
    EXPECT_NE(VKDGetFileNameEx_(), 0);
    EXPECT_EQ(fs::path(path), dir / "Versand.zpk");
}

TEST_F(File_Dialog, SaveModeTakesTheTypedNameInTheShownFolder)
{
    // A double click enters "sub" once; then OK with the name "Versand.zpk".
    Script("dclick 150 124\nclick 515 400");
    InitVKDGetFileNameEx_(0x200c, "Paket-Dateiname", path, "quib-Paketdateien (*.zpk)", 260);
    EXPECT_EQ(VKDGetFileNameEx_(), 0);
    EXPECT_EQ(fs::path(path), dir / "sub" / "Versand.zpk");
}

TEST_F(File_Dialog, CloseOverAnotherSheetCancels)
{
    Define_Prop_Sheet_(0, 0, 639, 479, 0, 0, "", 100, -2);
    Script("close");
    InitVKDGetFileNameEx_(0x200c, "Paket-Dateiname", path, "quib-Paketdateien (*.zpk)", 260);
    EXPECT_NE(VKDGetFileNameEx_(), 0);
    EXPECT_EQ(CLOSE_CALLS, 0);
}
