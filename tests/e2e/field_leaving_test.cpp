// Leaving a field in the whole programs: a value typed and left by Enter,
// Tab or Shift+Tab shows the same page as the value left by a click beside
// the field (and, after Enter and Tab, a click into the next field).  The
// shots are taken while the program waits for the user.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

// The shot of each script run on the program from a fresh start.
std::vector<Picture> Shots_Of(const char* program, const std::string& start, const std::vector<std::string>& scripts)
{
    std::vector<Picture> shots;
    int n = 0;
    for (const std::string& s : scripts) {
        Program_Run run = New_Program_Run("field-leaving-" + std::to_string(++n));
        Run_Program(&run, program, start + s + "shot " + run.folder + "/shot.png\n");
        EXPECT_EQ(run.status, 0) << run.output;
        shots.push_back(Read_Picture(run.folder + "/shot.png"));
        EXPECT_FALSE(shots.back().rgb.empty()) << s;
    }
    return shots;
}

}  // namespace

// "Wind(1)" with Köln and the building on: h 16 -> 20.  After Enter or Tab
// the editor of b is open on the page of h = 20 (q(h), the tables and the
// load-distribution drawings of 20 m); after Shift+Tab no editor is open.
TEST(Field_Leaving, Q7ZoltWind1HeightLeftEveryWay)
{
    const std::string start = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\nclick 374 32\nclick 77 92\n"
                              "click 130 143\ntype 20\n";
    const std::vector<Picture> shots = Shots_Of(
        Q7_ZOLT_PATH, start,
        {"click 300 115\nclick 130 167\n", "key Enter\n", "key Tab\n", "click 300 115\n", "key ShiftTab\n"});
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_TRUE(shots[1].rgb == shots[0].rgb) << "Enter";
    EXPECT_TRUE(shots[2].rgb == shots[0].rgb) << "Tab";
    EXPECT_TRUE(shots[4].rgb == shots[3].rgb) << "Shift+Tab";
    EXPECT_FALSE(shots[3].rgb == shots[0].rgb);   // the editor of b is open only after the click into it
}

// ZOLT-DB's surroundings of Helgoland: the number of neighbours 18 -> 5,
// left by Enter, Tab, Shift+Tab and a click beside it: the same map.
TEST(Field_Leaving, ZoltDbSurroundingsCountLeftEveryWay)
{
    std::string start = "click 114 12\nclick 352 280\nclick 524 282\n";
    for (int i = 0; i < 14; ++i) start += "key Backspace\n";
    start += "type Helgo*\nkey Enter\nclick 722 556\nclick 100 61\nclick 894 12\nclick 875 185\ntype 5\n";
    const std::vector<Picture> shots =
        Shots_Of(ZOLT_DB_PATH, start, {"click 820 640\n", "key Enter\n", "key Tab\n", "key ShiftTab\n", "key Esc\n"});
    ASSERT_EQ(shots.size(), 5u);
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(shots[i].rgb == shots[0].rgb) << i;
    EXPECT_FALSE(shots[4].rgb == shots[0].rgb);   // Esc keeps 18 neighbours
}

// A value typed and not yet left: a click on "drucken" or on "speichern"
// takes it first, so the print list and the store hold it (h 16 -> 23.5).
TEST(Field_Leaving, PrintAndSaveTakeTheValueBeingTyped)
{
    const std::string start = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\nclick 374 32\nclick 77 92\n"
                              "click 130 143\ntype 23.5\n";
    Program_Run printed = New_Program_Run("field-leaving-print");
    Run_Program(&printed, Q7_ZOLT_PATH, start + "click 120 20\nclick 373 731\nkey Enter\n");
    EXPECT_EQ(printed.status, 0) << printed.output;
    std::ifstream list_file(printed.temp + "/Q7-ZOLT.NUV", std::ios::binary);
    const std::string list((std::istreambuf_iterator<char>(list_file)), std::istreambuf_iterator<char>());
    EXPECT_NE(list.find("h = 23.50 m"), std::string::npos);
    EXPECT_NE(list.find("q(23.50)"), std::string::npos);   // q(h) of the height typed

    Program_Run saved = New_Program_Run("field-leaving-save");
    Run_Program(&saved, Q7_ZOLT_PATH, start + "click 84 20\ntype Spaet\nkey Enter\nclick 395 670\n");
    EXPECT_EQ(saved.status, 0) << saved.output;
    std::ifstream store_file(saved.dram + "/Q7-ZOLT.DAT", std::ios::binary);
    const std::string store((std::istreambuf_iterator<char>(store_file)), std::istreambuf_iterator<char>());
    EXPECT_NE(store.find(" 23.50 10.00 14"), std::string::npos);   // h, b, d of the building
}
