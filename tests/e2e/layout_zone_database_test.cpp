// The layout check over ZOLT-DB's pages as a user meets them at the size it
// opens with (no window size set): the main sheet with its list, header and
// details of a municipality without height, the filter sheet and the list
// filtered, the list sorted by a header click and by the sort sheet, the
// region tree, the map in the wind zones and in a scheme without data with
// its legend, the neighbour filter and the surroundings sheet: one program
// run, no finding.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

// Window pixels at ZOLT-DB's own size, 1098 x 750.  Buttons along the top:
// sort 35, region 68, filter 114, filter off 147, neighbours 812,
// surroundings 891; the map's scheme list at (860, 333), its rows 14 pixels
// apart from y 350; the legend button at (945, 333).
const std::string FIRST_ROW = "click 100 61\n";
const std::string FILTER_KIEL =
    "click 114 12\nclick 352 280\nclick 524 282\nkey End\nkey Backspace\ntype Kiel*\nkey Enter\nclick 722 556\n";
const std::string SORT_BY_NAME_TWICE = "click 150 38\nclick 150 38\n";
const std::string SORT_SHEET = "click 35 12\nkey Esc\n";
const std::string REGION_SHEET = "click 68 12\nkey Esc\n";
const std::string FILTER_OFF = "click 147 12\n";
std::string Scheme(int s) { return "click 860 333\nclick 860 " + std::to_string(350 + 14 * s) + "\n"; }
const std::string LEGEND = "click 945 333\nkey Esc\n";
const std::string NEIGHBOURS_SHEET = "click 812 12\nkey Esc\n";
const std::string SURROUNDINGS_SHEET = "click 891 12\nkey Esc\n";

// True when the list's second row (its letters from y 74 to the baseline
// at 84) holds ink of a text.
bool Second_Row_Written(const std::string& png)
{
    const Picture p = Read_Picture(png);
    for (int y = 74; y <= 84 && !p.rgb.empty(); ++y)
        for (int x = 10; x < 300; ++x) {
            int r, g, b;
            p.At(x, y, &r, &g, &b);
            if (r + g + b < 200) return true;
        }
    return false;
}

}  // namespace

TEST(Layout_Zone_Database, PagesAndSheetsHaveNoFinding)
{
    Program_Run run = New_Program_Run("layout-zonedb");
    const std::string script = FIRST_ROW + FILTER_KIEL + "shot filtered.png\n" + SORT_BY_NAME_TWICE + SORT_SHEET +
                               REGION_SHEET + FILTER_OFF + FIRST_ROW + Scheme(2) + LEGEND + Scheme(4) + LEGEND +
                               NEIGHBOURS_SHEET + SURROUNDINGS_SHEET + "shot end.png\n";
    Run_Program(&run, ZOLT_DB_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
    // The run went where the script says: the filter left one row, and
    // the list is whole again at the end.
    ASSERT_TRUE(File_Exists(run.folder + "/filtered.png"));
    EXPECT_FALSE(Second_Row_Written(run.folder + "/filtered.png"));
    EXPECT_TRUE(Second_Row_Written(run.folder + "/end.png"));
}
