// Runs of Q7-ZOLT through its main sheet: the tabs, "Ende", the window's
// close request, a resize, and a start without its folders.
#include <gtest/gtest.h>

#include "program_run.h"

namespace {

// Window pixels of the main sheet at the default size 548 x 1000: the tab
// members lie in the register's tab row, the six buttons at y 8..32.
constexpr const char* CLICK_TAB_BASE = "click 296 32\n";
constexpr const char* CLICK_TAB_WIND1 = "click 374 32\n";
constexpr const char* CLICK_TAB_WIND2 = "click 443 32\n";
constexpr const char* CLICK_TAB_SNOW = "click 510 32\n";
constexpr const char* CLICK_END = "click 186 20\n";

}  // namespace

TEST(MainSheet, EveryTabThenEndeEndsWithStatusZero)
{
    Program_Run run = New_Program_Run("tabs");
    std::string script;
    script += CLICK_TAB_WIND1;
    script += CLICK_TAB_WIND2;
    script += CLICK_TAB_SNOW;
    script += CLICK_TAB_BASE;
    script += "shot tabs.png\n";
    script += CLICK_END;
    script += "shot after-end.png\n";  // never reached: "Ende" ends the program
    Run_Program(&run, Q7_ZOLT_PATH, script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(File_Exists(run.folder + "/tabs.png"));
    EXPECT_FALSE(File_Exists(run.folder + "/after-end.png"));
}

TEST(MainSheet, CloseRequestEndsTheProgram)
{
    Program_Run run = New_Program_Run("close");
    Run_Program(&run, Q7_ZOLT_PATH, std::string(CLICK_TAB_SNOW) + "close\nshot after-close.png\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(File_Exists(run.folder + "/after-close.png"));
}

TEST(MainSheet, ResizeKeepsTheChosenTab)
{
    Program_Run run = New_Program_Run("resize");
    std::string script;
    script += "shot base.png\n";
    script += CLICK_TAB_WIND1;
    script += "shot wind1.png\n";
    script += "resize 548 800\n";
    script += "shot resized.png\n";
    Run_Program(&run, Q7_ZOLT_PATH, script);
    EXPECT_EQ(run.status, 0) << run.output;
    // The chosen tab carries the selection bar at its top edge, also after the resize.
    const long base = Shot_Pixel(run.folder + "/base.png", 360, 20);
    const long wind1 = Shot_Pixel(run.folder + "/wind1.png", 360, 20);
    const long resized = Shot_Pixel(run.folder + "/resized.png", 360, 20);
    ASSERT_NE(wind1, -1);
    EXPECT_NE(base, wind1);
    EXPECT_EQ(resized, wind1);
}

TEST(MainSheet, MissingFolderEndsSilentlyWithoutWindow)
{
    Program_Run run = New_Program_Run("nodram");
    Run_Program(&run, Q7_ZOLT_PATH, "shot opened.png\n", {{"DRAM", "-"}});
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(File_Exists(run.folder + "/opened.png"));
    EXPECT_EQ(run.output, "");
}
