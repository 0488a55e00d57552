// The layout check over the notes and messages under the building inputs of
// "Wind(1)", run as a user meets them: a flat roof wider than deep (b 14,
// d 10) with an overhang in front, as tall as the gust profile no longer
// covers (h 350 under the German annex, h 250 under DIN 1055), so that the
// overhang note, the height warning and "Empfehlung: Wählen Sie d > b"
// stand one under the other.  No finding may be reported on these lines
// (the page's content above y 420; the sketches of this building below them
// are the business of the shape sweep).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "program_run.h"

namespace {

// Window pixels at 548 x 1000: the fields h, b, d at 144, 168, 192, the
// overhang "vorne" at (168, 312).  An edit ends with a click beside the fields.
const std::string FIND_LOCATION = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\n";
const std::string CHOOSE_DIN_1055 = "click 185 82\nclick 170 100\n";
const std::string OPEN_BUILDING = "click 374 32\nclick 77 92\n";

std::string Field(int x, int y, const std::string& value)
{
    std::string s = "click " + std::to_string(x) + " " + std::to_string(y) + "\nkey End\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "type " + value + "\nclick 470 250\n";
}

// The findings whose first mark lies above the wind directions' sketches.
std::string Findings_Above_Sketches(const std::string& lines)
{
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find('[');
        double x1 = 0, y1 = 0;
        if (open == std::string::npos || std::sscanf(line.c_str() + open, "[%lf %lf", &x1, &y1) != 2 || y1 < 420)
            out += line + "\n";
    }
    return out;
}

std::string Notes_Run(const char* name, const std::string& norm, const char* h)
{
    Program_Run run = New_Program_Run(name);
    const std::string script = FIND_LOCATION + norm + OPEN_BUILDING + Field(120, 144, h) + Field(120, 168, "14") +
                               Field(120, 192, "10") + Field(168, 312, "1.5") + "shot notes.png\nclose\nkey Enter\n";
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}});
    EXPECT_EQ(run.status, 0) << run.output;
    return Findings_Above_Sketches(Layout_Finding_Lines(run.output));
}

}  // namespace

TEST(Layout_Wind1_Notes, OverhangNoteHeightWarningAndRecommendationHaveNoFinding)
{
    EXPECT_EQ(Notes_Run("layout-wind1-notes-annex", "", "350"), "");
    EXPECT_EQ(Notes_Run("layout-wind1-notes-din", CHOOSE_DIN_1055, "250"), "");
}
