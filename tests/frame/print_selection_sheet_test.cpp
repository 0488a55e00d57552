// The print selection sheet driven by script on a 548 x 1000 window: the
// sheet (320 x 500) stands centred at (114, 250)-(433, 749), its buttons on
// the row y 721, its tree from (124, 315).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/print_driver.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "tests/desktop/sheet_fixture.h"

namespace {

constexpr const char* CLICK_CANCEL = "click 138 731\n";
constexpr const char* CLICK_PRINT = "click 403 731\n";
constexpr const char* CLICK_SCREEN = "click 373 731\n";
constexpr const char* CLICK_PROJECT = "click 343 731\n";
constexpr const char* CLICK_PRINT_SHEET_CANCEL = "click 138 731\n";

// The check box of the tree row at row_y (rows 16 apart from 25) and indent.
std::string Click_Row(int indent, int row_y)
{
    return "click " + std::to_string(124 + indent - 10) + " " + std::to_string(315 + row_y - 4) + "\n";
}

class Print_Selection : public Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        Vkd_Resize_Frame(548, 1000);
        pxView_(0, 0, 547, 999);
        Project_Record fresh;
        Reset_Project_Record(&fresh);
        *CURRENT_PROJECT = fresh;
        CURRENT_PROJECT->building_enabled = 0;
        CURRENT_PROJECT->remark_no = 0;
        PRINT_OPT_BASE_DATA = PRINT_OPT_WIND = PRINT_OPT_SNOW = PRINT_OPT_GUST_PRESSURE = 1;
        PRINT_OPT_SNOW_BASE = PRINT_OPT_REMARKS = 1;
    }
};

}  // namespace

TEST_F(Print_Selection, EachButtonGivesItsMode)
{
    struct Case { const char* script; int mode; } cases[] = {
        {CLICK_CANCEL, PRINT_MODE_CANCEL}, {CLICK_PRINT, PRINT_MODE_PRINT},
        {CLICK_SCREEN, PRINT_MODE_VIEW},   {CLICK_PROJECT, PRINT_MODE_PROJECT},
        {"close\n", PRINT_MODE_CANCEL},
    };
    for (const Case& c : cases) {
        Script(c.script);
        EXPECT_EQ(Run_Print_Selection_Sheet(), c.mode) << c.script;
    }
}

TEST_F(Print_Selection, RowsToggleTheirOptionsAndStayForTheNextRequest)
{
    // No load case enabled and no remark: Basisdaten 25, Windlasten 41,
    // Böengeschwindigkeitsdruck 57, Schneelasten 73, Grundbelastung 89.
    struct Case { int indent, row_y; int32_t* flag; } cases[] = {
        {40, 25, &PRINT_OPT_BASE_DATA}, {40, 41, &PRINT_OPT_WIND}, {60, 57, &PRINT_OPT_GUST_PRESSURE},
        {40, 73, &PRINT_OPT_SNOW},      {60, 89, &PRINT_OPT_SNOW_BASE},
    };
    for (const Case& c : cases) {
        *c.flag = 1;
        Script((Click_Row(c.indent, c.row_y) + CLICK_CANCEL).c_str());
        EXPECT_EQ(Run_Print_Selection_Sheet(), PRINT_MODE_CANCEL);
        EXPECT_EQ(*c.flag, 0) << c.row_y;   // cancelled, but the choice stays
        Script((Click_Row(c.indent, c.row_y) + CLICK_PRINT).c_str());
        EXPECT_EQ(Run_Print_Selection_Sheet(), PRINT_MODE_PRINT);
        EXPECT_EQ(*c.flag, 1) << c.row_y;
    }
}

TEST_F(Print_Selection, ClearedWindGreysItsRowsAndKeepsTheirFlags)
{
    // "Windlasten" off, then a click on "Böengeschwindigkeitsdruck" changes nothing.
    Script((Click_Row(40, 41) + Click_Row(60, 57) + CLICK_PRINT).c_str());
    EXPECT_EQ(Run_Print_Selection_Sheet(), PRINT_MODE_PRINT);
    EXPECT_EQ(PRINT_OPT_WIND, 0);
    EXPECT_EQ(PRINT_OPT_GUST_PRESSURE, 1);
    // Wind on again: the row is active again.
    Script((Click_Row(40, 41) + Click_Row(60, 57) + CLICK_PRINT).c_str());
    EXPECT_EQ(Run_Print_Selection_Sheet(), PRINT_MODE_PRINT);
    EXPECT_EQ(PRINT_OPT_WIND, 1);
    EXPECT_EQ(PRINT_OPT_GUST_PRESSURE, 0);
}

TEST_F(Print_Selection, RemarkRowIsShownOnlyWithARemark)
{
    // With a remark, row 2 is "inklusive wichtige Anmerkungen" and the rows
    // after it move down by 18.
    CURRENT_PROJECT->remark_no = 3;
    Script((Click_Row(60, 41) + Click_Row(40, 59) + CLICK_PRINT).c_str());
    EXPECT_EQ(Run_Print_Selection_Sheet(), PRINT_MODE_PRINT);
    EXPECT_EQ(PRINT_OPT_REMARKS, 0);
    EXPECT_EQ(PRINT_OPT_WIND, 0);
}

TEST_F(Print_Selection, LeftWindRowsFollowTheRoof)
{
    // Closed building rows: Windlasten 41, Böen 57, geschlossenes 73,
    // Gebäudemodell 89, vorne 105 (+2 rows), rechts 153 (+2 rows), links 201.
    CURRENT_PROJECT->building_enabled = 1;
    struct Case { int32_t roof_form, symmetric; bool left_shown; } cases[] = {
        {2, 1, false}, {2, 0, true}, {1, 1, true}, {0, 1, false},
    };
    for (const Case& c : cases) {
        CURRENT_PROJECT->roof_form = c.roof_form;
        CURRENT_PROJECT->duo_pitch_symmetric = c.symmetric;
        PRINT_OPT_LEFT = 1;
        Script((Click_Row(80, 201) + CLICK_PRINT).c_str());
        EXPECT_EQ(Run_Print_Selection_Sheet(), PRINT_MODE_PRINT);
        EXPECT_EQ(PRINT_OPT_LEFT, c.left_shown ? 0 : 1) << c.roof_form << " " << c.symmetric;
    }
}

TEST_F(Print_Selection, DriverWritesNothingOnCancelAndReportsAnUnwritableList)
{
    const std::string temp = testing::TempDir() + "print_driver_" + std::to_string(getpid());
    std::filesystem::create_directories(temp);
    std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", temp.c_str());
    Script((std::string(CLICK_PRINT_SHEET_CANCEL)).c_str());
    Print_Data_Sheet();
    EXPECT_FALSE(std::filesystem::exists(temp + "/Q7-ZOLT.NUV"));

    std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s/fehlt", temp.c_str());
    setenv("VKD_LOG_MESSAGES", "1", 1);
    Script((std::string(CLICK_SCREEN) + "key Enter\n").c_str());
    testing::internal::CaptureStderr();
    Print_Data_Sheet();
    const std::string messages = testing::internal::GetCapturedStderr();
    unsetenv("VKD_LOG_MESSAGES");
    EXPECT_NE(messages.find("message: Dateieröffnungsfehler in Datei\n"), std::string::npos) << messages;
    EXPECT_NE(messages.find("message: Die Position kann nicht gedruckt werden\n"), std::string::npos);
}
