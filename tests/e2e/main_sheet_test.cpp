// Runs of Q7-ZOLT through its main sheet: the tabs, "Ende", the window's
// close request, a resize, and a start without its folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The "Schnee" page takes the building's roof over into the record; that
    // is no change of the user's: "Ende" asks nothing.
    script += "shot after-end.png\n";  // never reached: "Ende" ends the program
    Run_Program(&run, Q7_ZOLT_PATH, script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(File_Exists(run.folder + "/tabs.png"));
    EXPECT_FALSE(File_Exists(run.folder + "/after-end.png"));
    EXPECT_EQ(run.output.find("Datenzustand"), std::string::npos) << run.output;
}

// Saved, then "Schnee" viewed (it takes the building's plan dimension over
// into the snow roof), then "Neu" and "Ende": nothing changed since the
// save, so neither asks to save.
TEST(MainSheet, NothingChangedSinceTheSaveAsksNothing)
{
    Program_Run run = New_Program_Run("saved-unchanged");
    std::string script = "click 84 20\ntype Probe\nkey Enter\nclick 395 670\n";   // save as "Probe"
    script += CLICK_TAB_SNOW;
    script += "click 20 20\n";   // "Neu"
    script += CLICK_TAB_SNOW;
    script += CLICK_END;
    script += "shot after-end.png\n";
    Run_Program(&run, Q7_ZOLT_PATH, script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(File_Exists(run.dram + "/Q7-ZOLT.DAT")) << run.output;
    EXPECT_FALSE(File_Exists(run.folder + "/after-end.png")) << run.output;
    EXPECT_EQ(run.output.find("Soll der aktuelle Datenzustand gesichert werden?"), std::string::npos) << run.output;
}

TEST(MainSheet, CloseRequestEndsTheProgram)
{
    Program_Run run = New_Program_Run("close");
    Run_Program(&run, Q7_ZOLT_PATH, std::string(CLICK_TAB_SNOW) + "close\nkey Esc\nshot after-close.png\n");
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

namespace {

// A sample of the page's pixels in a shot: every 8th pixel of x 20..500,
// y 60..880 (inside the view area also at the smaller window size).
std::vector<long> Shot_Page(const std::string& png)
{
    std::vector<long> page;
    for (int y = 60; y <= 880; y += 8)
        for (int x = 20; x <= 500; x += 8) page.push_back(Shot_Pixel(png, x, y));
    return page;
}

}  // namespace

TEST(MainSheet, ResizeOnWind1KeepsTheScrollPosition)
{
    Program_Run run = New_Program_Run("resize-scroll");
    std::string script;
    script += "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\n";  // a location, so the page has loads
    script += CLICK_TAB_WIND1;
    script += "click 77 92\n";                 // the closed building on: a long page
    script += "shot top.png\n";
    script += "move 270 500\nwheel -6\n";      // scroll down over the page
    script += "shot scrolled.png\n";
    script += "resize 548 900\n";
    script += "shot resized.png\n";
    Run_Program(&run, Q7_ZOLT_PATH, script);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string folder = run.folder + "/";
    // Still "Wind(1)", still scrolled: the page rows stand where they stood.
    EXPECT_EQ(Shot_Pixel(folder + "resized.png", 360, 20), Shot_Pixel(folder + "scrolled.png", 360, 20));
    EXPECT_NE(Shot_Page(folder + "top.png"), Shot_Page(folder + "scrolled.png"));
    EXPECT_TRUE(Shot_Page(folder + "resized.png") == Shot_Page(folder + "scrolled.png"));
}

TEST(MainSheet, CloseRequestAsksToSaveAChangedSheet)
{
    Program_Run run = New_Program_Run("close-changed");
    // A change of the record (a location), then the window's close request:
    // the close callback asks "Datenzustand sichern?" before the program ends;
    // "Nein" (the key n) ends it, once asked.
    Run_Program(&run, Q7_ZOLT_PATH,
                "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\nclose\ntype n\nshot never.png\n");
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t asked = run.output.find("Datenzustand sichern?");
    EXPECT_NE(asked, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Datenzustand sichern?", asked + 1), std::string::npos) << run.output;
    EXPECT_FALSE(File_Exists(run.folder + "/never.png"));
}

// A missing desktop folder ends the program before any window, with a line
// that names it and a failure status (no silent success).
TEST(MainSheet, MissingFolderEndsWithoutWindowAndSaysWhich)
{
    Program_Run run = New_Program_Run("nodram");
    Run_Program(&run, Q7_ZOLT_PATH, "shot opened.png\n", {{"DRAM", "-"}});
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(File_Exists(run.folder + "/opened.png"));
    EXPECT_EQ(run.output, "Q7-ZOLT: the desktop folder DRAM is not set; start the program with tools/run.sh\n");
}
