// The layout check over the lists of the program as a user fills them, in
// one run with the layout check's console switch: the points of the
// user-defined gust-pressure profile on "Basisdaten" (3, then 6), and on
// "Wind(2)" the opening areas of the four walls, the facade elements at one
// row and at their capacity of 33, the sharp-edged sections from one row to
// their capacity of 20 and the polygonal sections from one row to their
// capacity of 10 (rows appended with "neue Position"), each list looked at
// from its top to its end, and the lattice with round members.  No finding
// may be reported.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_run.h"

namespace {

// Window pixels at 548 x 1000: a location on "Basisdaten", the tab
// "Wind(2)"; the section check boxes 25 pixels apart while the sections
// above them are off.
const std::string FIND_LOCATION_ON_BASE_PAGE = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\n";
constexpr int PERMEABILITY_BOX = 92, FACADE_BOX = 167, EDGED_BOX = 292, POLYGON_BOX = 317, LATTICE_BOX = 342;
// The wheel over the page: to its end, back to its top.
const std::string TO_THE_END = "move 270 500\nwheel -400\n";
const std::string TO_THE_TOP = "move 270 500\nwheel 400\n";

std::string Section(int box) { return "click 33 " + std::to_string(box) + "\n"; }

// A number field cleared and typed, then a click beside it ends the input.
std::string Type_Field(int x, int y, const char* value)
{
    std::string s = "click " + std::to_string(x) + " " + std::to_string(y) + "\nkey End\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "type " + value + "\nclick 480 64\n";
}

// The list looked at from its top down, 5 wheel steps (240 pixels) a look.
std::string Look_Down(int looks)
{
    std::string s = TO_THE_TOP;
    for (int i = 0; i < looks; ++i) s += "wheel -5\n";
    return s;
}

// Rows appended with "neue Position": its button below the last row, at
// first_y while the page still fits the window, then at end_y with the page
// turned to its end.
std::string Append_Rows(int rows, int first_y, int second_y, int end_y)
{
    std::string s;
    for (int i = 0; i < rows; ++i) {
        if (i == 0) s += "click 39 " + std::to_string(first_y) + "\n";
        else if (i == 1 && second_y > 0) s += "click 39 " + std::to_string(second_y) + "\n";
        else s += TO_THE_END + "click 39 " + std::to_string(end_y) + "\n";
    }
    return s;
}

}  // namespace

TEST(Layout_Lists, ListsAtOneRowAndAtCapacityHaveNoFinding)
{
    std::string script = FIND_LOCATION_ON_BASE_PAGE;
    // The user-defined gust-pressure profile on "Basisdaten": 3 points, then 6.
    script += "click 41 536\nshot profile3.png\n" + Type_Field(231, 556, "6") + "shot profile6.png\n";
    script += "click 440 32\n";
    // Opening areas of the four walls (rows 22 pixels apart).
    script += Section(PERMEABILITY_BOX);
    script += Type_Field(150, 254, "2") + Type_Field(150, 276, "1.5") + Type_Field(150, 298, "3.25") +
              Type_Field(150, 320, "0.75") + "shot openings.png\n";
    script += Section(PERMEABILITY_BOX);
    // Facade elements: one, then 33.
    script += Section(FACADE_BOX) + "shot facade1.png\n";
    script += Type_Field(320, 539, "33") + Look_Down(6) + "shot facade33.png\n";
    script += TO_THE_TOP + Section(FACADE_BOX);
    // Sharp-edged sections: one, then 20.
    script += Section(EDGED_BOX) + "shot edged1.png\n";
    script += Append_Rows(19, 703, 0, 923) + Look_Down(34) + "shot edged20.png\n";
    script += TO_THE_TOP + Section(EDGED_BOX);
    // Polygonal sections: one, then 10.
    script += Section(POLYGON_BOX) + "shot polygon1.png\n";
    script += Append_Rows(9, 566, 791, 948) + Look_Down(10) + "shot polygon10.png\n";
    script += TO_THE_TOP + Section(POLYGON_BOX);
    // The lattice with round members.
    script += Section(LATTICE_BOX) + "click 158 398\nshot lattice.png\n";
    script += "close\nkey Esc\n";

    Program_Run run = New_Program_Run("layout-lists");
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}});
    ASSERT_EQ(run.status, 0) << run.output;
    // The lists reached their capacity: "neue Position" is inactive there.
    EXPECT_NE(Shot_Pixel(run.folder + "/edged20.png", 39, 923), Shot_Pixel(run.folder + "/edged1.png", 39, 703));
    EXPECT_NE(Shot_Pixel(run.folder + "/polygon10.png", 39, 948), Shot_Pixel(run.folder + "/polygon1.png", 39, 566));
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
}
