// The layout check over the load areas of the closed building on "Wind(1)"
// ("Ausgabe erhöhter Windlasten"), in one run with the check's console
// switch, as a user fills them: the page at its end with the one wall and
// one roof area of a new sheet; five wall areas; then seven roof areas typed
// (held at five); the fifth area of each list typed as 10 and as 12.5 (held
// at 10), so that both columns stand at their capacity with their widest
// values.  No finding may be reported.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

// Window pixels at 548 x 1000, with the page turned to its end (the load
// areas are its last section but the five closed load-case bars, so these
// places do not move with the sketches above): the count fields of the
// walls at (208, 788) while one row is listed, of the roofs at (375, 700)
// once five wall rows are listed; the area rows 22 pixels apart, the fifth
// at 817, its fields at x 155 (walls) and 315 (roofs).
const std::string FIND_LOCATION = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\n";
const std::string OPEN_BUILDING = "click 374 32\nclick 77 92\n";
const std::string TO_THE_END = "move 270 500\nwheel -400\n";
constexpr int FIFTH_ROW = 817, WALL_FIELD = 155, ROOF_FIELD = 315;

// A number field cleared and typed, then a click beside it ends the input.
std::string Type_Field(int x, int y, const char* value)
{
    std::string s = "click " + std::to_string(x) + " " + std::to_string(y) + "\nkey End\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "type " + value + "\nclick 480 660\n";
}

// Dark pixels (the frame and digits of a field) in a box of a shot.
int Dark_Pixels(const Picture& shot, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2 && y < shot.height; ++y)
        for (int x = x1; x <= x2 && x < shot.width; ++x) {
            int r, g, b;
            shot.At(x, y, &r, &g, &b);
            n += r < 100 && g < 100 && b < 100;
        }
    return n;
}

}  // namespace

TEST(Layout_Load_Areas, OneAreaAndFiveOfEachHaveNoFinding)
{
    std::string script = FIND_LOCATION + OPEN_BUILDING + TO_THE_END + "shot one.png\n";
    script += Type_Field(208, 788, "5") + TO_THE_END;
    script += Type_Field(375, 700, "7") + TO_THE_END;
    script += Type_Field(WALL_FIELD, FIFTH_ROW, "10") + Type_Field(ROOF_FIELD, FIFTH_ROW, "12.5");
    script += TO_THE_END + "shot five.png\nclose\nkey Enter\n";

    Program_Run run = New_Program_Run("layout-load-areas");
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
    // Both lists stand at five rows: a field in each row of each column.
    const Picture five = Read_Picture(run.folder + "/five.png");
    ASSERT_FALSE(five.rgb.empty());
    for (int row = 0; row < 5; ++row) {
        const int y = FIFTH_ROW - 22 * (4 - row);
        EXPECT_GT(Dark_Pixels(five, WALL_FIELD - 30, y - 9, WALL_FIELD + 25, y + 9), 20) << "wall row " << row + 1;
        EXPECT_GT(Dark_Pixels(five, ROOF_FIELD - 30, y - 9, ROOF_FIELD + 25, y + 9), 20) << "roof row " << row + 1;
    }
}
