// The layout check over the topography sketches of "Basisdaten", each case
// chosen from its picture menu as a user does: the label "H" of the height
// stands in the strip left of its dimension line, where the page lays the
// field of H; no letter of the sketch there may lie under that field.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "program_run.h"

namespace {

// Window pixels at 548 x 1000: the picture menu's button at (140, 650), its
// cells "Hang", "Steilhang/Klippe", "Hügel" at y 790, 850, 910.
const std::string FIND_LOCATION = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\n";

// The findings of a case whose first mark ends left of x_max (content
// pixels): the strip of the H field.
std::string Findings_Left_Of(const std::string& lines, double x_max)
{
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find('[');
        double x1 = 0, y1 = 0, x2 = 0;
        if (open == std::string::npos || std::sscanf(line.c_str() + open, "[%lf %lf %lf", &x1, &y1, &x2) != 3 ||
            x2 < x_max)
            out += line + "\n";
    }
    return out;
}

}  // namespace

// The fields of Lu, Ld and X clear of every dimension line and of the
// letters of the sketch (the field of X stood across the line of Lu, and
// the hill's "X" under its field's corner): the three sketches chosen one
// after the other in one run, no finding at all.
TEST(Layout_Topography, FieldsOfLuLdAndXStandClearOfTheLinesAndLetters)
{
    std::string script = FIND_LOCATION;
    for (int cell_y : {790, 850, 910}) script += "click 140 650\nclick 90 " + std::to_string(cell_y) + "\n";
    Program_Run run = New_Program_Run("layout-topography-fields");
    Run_Program(&run, Q7_ZOLT_PATH, script + "close\nkey Esc\n", {{"VKD_LAYOUT_CHECK", "1"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
}

TEST(Layout_Topography, LabelHOfEachSketchIsClearOfItsField)
{
    // The menu cell and the x of the sketch's H dimension line (its area's
    // left edge + 62).
    const struct {
        const char* name;
        int cell_y;
        double h_line_x;
    } cases[] = {{"upwind", 790, 262}, {"cliff", 850, 222}, {"hill", 910, 222}};
    for (const auto& c : cases) {
        Program_Run run = New_Program_Run(std::string("layout-topography-") + c.name);
        const std::string script =
            FIND_LOCATION + "click 140 650\nclick 90 " + std::to_string(c.cell_y) + "\nshot topography.png\nclose\nkey Esc\n";
        Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Findings_Left_Of(Layout_Finding_Lines(run.output), c.h_line_x), "") << c.name;
    }
}
