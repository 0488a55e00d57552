// The program information sheet: the version read from the installation's
// version file, the links and the help entry of the sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/frame_calls.h"
#include "record/program_folders.h"
#include "record/version_file.h"
#include "quibwin.h"
#include "vkd_internal.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under /tmp with a Q7-ZOLT subfolder, and EXEC_DIR points at it
// before the body runs. EXEC_DIR is a global that keeps its value after a test, so a test that
// writes version files has to go through this set-up.
class Program_Info_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/program-info-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        exec = pattern;
        fs::create_directories(exec + "/Q7-ZOLT");
        std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", exec.c_str());
    }
    void TearDown() override
    {
        // With an error code argument remove_all reports a failure there instead of throwing out
        // of the tear-down.
        std::error_code ignored;
        fs::remove_all(exec, ignored);
    }
    void Write_Version(const std::string& name, const std::string& text)
    {
        // Binary mode keeps "\r\n" and "\n" exactly as the case gives them. The temporary stream
        // closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(exec + "/Q7-ZOLT/" + name, std::ios::binary) << text;
    }
    std::string exec;
};

}  // namespace

TEST_F(Program_Info_Test, VersionComesFromTheFirstLineAndTheLastUpdate)
{
    struct Case { const char* what; const char* file; std::string text; const char* version; };
    const Case cases[] = {
        {"no file", nullptr, "", "????"},
        {"first line only", "VERSION", "Programmversion: 1.00\n", "1.00"},
        {"CRLF, lower-case name", "version", "Programmversion: 1.00\r\nStand\r\n", "1.00"},
        {"last update wins", "VERSION",
         "Programmversion: 1.00\nStand\naktualisiert <07\nanderes <99\naktualisiert am 3.1. <12\n", "1.12"},
        {"update in the second line is skipped", "VERSION", "Programmversion: 1.00\naktualisiert <12\n", "1.00"},
        {"'<' at the end", "VERSION", "Programmversion: 1.00\nStand\naktualisiert <\n", "1.00"},
        {"first line shorter than the label", "VERSION", "Version\nStand\naktualisiert <12\n", ""},
    };
    for (const Case& c : cases) {
        // Both spellings are removed, as they are two separate files on a case-sensitive file
        // system and one left by an earlier row would be read in the next.
        fs::remove(exec + "/Q7-ZOLT/VERSION");
        fs::remove(exec + "/Q7-ZOLT/version");
        if (c.file != nullptr) Write_Version(c.file, c.text);
        EXPECT_STREQ(Read_Program_Version(), c.version) << c.what;
    }
}

TEST_F(Program_Info_Test, InstalledVersionFileGivesVersionOne)
{
    const char* source = std::getenv("ZOLT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // This replaces the temporary folder for this test only; the next SetUp sets EXEC_DIR again.
    std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s/install", source);
    EXPECT_STREQ(Read_Program_Version(), "1.0");
}

TEST_F(Program_Info_Test, SheetOpensLinksAndHelpAndClosesOnBreak)
{
    Init_Grafik_Mode_();
    Init_RFont_();
    Vkd_Resize_Frame(640, 480);
    pxView_(0, 0, 639, 479);
    Init_Prop_Sheets_();
    Write_Version("ZOLT.HLP", "<html></html>\n");
    Init_Helpview_((exec + "/Q7-ZOLT").c_str(), "ZOLT.HLP");
    // The sheet lies centred at (82, 5); its view area starts 5, 35 further.
    Vkd_Load_Script_Text("click 120 215\nclick 120 280\nclick 110 345\nclick 480 100\nkey Esc\nshot never.png\n");
    testing::internal::CaptureStderr();
    Show_Program_Info();
    // The capture ends before the sheets are shut down, so only output written while the sheet was
    // shown is searched. Each line may stand anywhere in it; their order is not checked.
    const std::string log = testing::internal::GetCapturedStderr();
    Exit_Prop_Sheets_();
    EXPECT_NE(log.find("open: https://www.destatis.de\n"), std::string::npos) << log;
    EXPECT_NE(log.find("open: https://www.bkg.bund.de\n"), std::string::npos) << log;
    EXPECT_NE(log.find("open: https://www.dibt.de\n"), std::string::npos) << log;
    EXPECT_NE(log.find("help: Index\n"), std::string::npos) << log;
}
