// The sheet short keys from the user settings, and the busy animation.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <sys/stat.h>

#include "sheet_test_support.h"
#include "sheetlib/busy_animation.h"

TEST(Short_Keys, SettingsThatReadAsOneIntegerAreTaken)
{
    std::string pattern = testing::TempDir() + "sheetlib_config_XXXXXX";
    const std::string folder = mkdtemp(pattern.data());
    mkdir((folder + "/vkd").c_str(), 0700);
    std::ofstream(folder + "/vkd/settings") << "UseSheetBreakShortKey = 1\n"
                                               "UseSheetOkShortKey = 2x\n"
                                               "UseSheetHelpShortKey = 3\n";
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    SHORT_KEY_BREAK = SHORT_KEY_OK = SHORT_KEY_HELP = SHORT_KEY_JUMP = 0;
    Read_Sheet_Short_Keys();
    EXPECT_EQ(SHORT_KEY_BREAK, 1);
    EXPECT_EQ(SHORT_KEY_OK, 0);       // not one integer
    EXPECT_EQ(SHORT_KEY_HELP, 3);
    EXPECT_EQ(SHORT_KEY_JUMP, 0);     // not set
    SHORT_KEY_BREAK = SHORT_KEY_HELP = 0;
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Sheet_Test, EscOverAButtonEndsTheHoverPhaseWhenTheBreakKeyIsSet)
{
    Open_Area(20, 40, 420, 340, 0, 0, 1);
    int32_t value = 0, on = 1;
    Add_Bitmap_Button(area, 100, 100, 40, 20, "none.bmp", 0, 1, 0, "Tipp", 4, &value, &on);
    Finish_View_Area(area);
    SHORT_KEY_BREAK = 1;
    EXPECT_EQ(Page_Event("move 130 150\nkey Esc\nmove 131 150"), 0);
    EXPECT_EQ(hitkey_(), 27);                // left for the sheet
    getkey_();
    SHORT_KEY_BREAK = 0;
}

TEST_F(Sheet_Test, BusyAnimationCentresRunsAndRestoresTheScreen)
{
    std::string pattern = testing::TempDir() + "sheetlib_anima_XXXXXX";
    const std::string folder = mkdtemp(pattern.data());
    // 12 frames of 84 x 84 at x = 1 + 85 f: blue, yellow transparent around.
    Write_Bmp(folder + "/Anima2.bmp", 1021, 86, [](int x, int y) {
        return (x % 85 == 0 || y == 0 || y == 85) ? Rgb(255, 255, 0) : Rgb(0, 0, 255);
    });
    Set_VKD_Data_Path_(folder.c_str());
    Stop_Busy_Animation();                               // none runs: returns at once
    pxFgc_(Colour(10, 20, 30));
    pxRect_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
    Start_Busy_Animation(-1, 0);
    EXPECT_EQ(BUSY_ANIMATION_X, _NPIXEL_X / 2 - 41);
    EXPECT_EQ(BUSY_ANIMATION_Y, _NPIXEL_Y / 2 - 41);
    EXPECT_EQ(BUSY_ANIMATION_ON.load(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Stop_Busy_Animation();
    EXPECT_EQ(BUSY_ANIMATION_ON.load(), 0);
    // The thread has ended and put the screen back.
    EXPECT_EQ(Count_Pixels(BUSY_ANIMATION_X, BUSY_ANIMATION_Y, BUSY_ANIMATION_X + 83, BUSY_ANIMATION_Y + 83,
                           Rgb(10, 20, 30)),
              84 * 84);
    Start_Busy_Animation(300, 200);
    EXPECT_EQ(BUSY_ANIMATION_X, 300);
    EXPECT_EQ(BUSY_ANIMATION_Y, 200);
    Stop_Busy_Animation();
}
