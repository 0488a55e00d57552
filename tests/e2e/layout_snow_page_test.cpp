// The layout check over the "Schnee" page with every section open, every
// roof form (mono-pitch and duo-pitch in a row, the duo-pitch roof
// unsymmetrical, the barrel roof), a flat upper roof at the height jump,
// in the North German Plain (Kiel: the accidental situation of the roof,
// the height jump and the racks), under the German annex and DIN 1055, and
// the printed snow chapter of each: one program run, no finding.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

// A view area records what it draws, and it draws what shows: the window is
// as tall as the longest page (548 x 3000), so that every build is checked
// whole.  Window pixels from the top (view area from (13, 54)).  Kiel,
// Landeshauptstadt: snow-load zone 2, North German Plain; its height is
// typed.
const std::string FIND_KIEL =
    "click 140 152\ntype Kiel\nkey Enter\nkey Esc\nclick 416 154\nclick 210 350\ntype 10\nkey Enter\nkey Esc\n";
const std::string TYPE_HEIGHT = "click 210 350\ntype 10\nkey Enter\nkey Esc\n";
const std::string TAB_SNOW = "click 510 32\n";
const std::string TAB_BASE = "click 296 32\n";
const std::string TAKEOVER_OFF = "click 149 96\n";
const std::string CHOOSE_DIN_1055 = "click 188 83\nclick 150 99\n";
// The section bars of the flat roof in the North German Plain, opened from
// the bottom up: racks, drift, height jump, overhang.
const std::string OPEN_SECTIONS = "click 38 592\nclick 38 566\nclick 38 540\nclick 38 514\n";
// The upper pitch of the height jump set to 0 (its field is then at y 821),
// the page scrolled back to its top.
const std::string FLAT_UPPER_ROOF = "click 90 821\ntype 0\nkey Enter\nkey Esc\nmove 270 300\nwheel 40\n";
std::string Form(int form) { return "click 150 119\nclick 140 " + std::to_string(137 + 13 * form) + "\n"; }
// Mono-pitch: "aneinandergereiht" ticked, the snow-guard bar opened;
// duo-pitch (still in a row): "symmetrisch" cleared; then trough, hipped,
// barrel and flat again.
const std::string EVERY_FORM = Form(1) + "click 21 170\nclick 40 909\n" + Form(2) + "click 21 146\n" + Form(3) +
                               Form(4) + Form(5) + Form(0);
// The print-selection sheet stands in the middle of the window.
const std::string PRINT_TO_SCREEN = "click 120 20\nclick 373 1731\nkey Enter\n";

// True when no pixel of rows y1..y2 between x1 and x2 is white.
bool No_White(const Picture& p, int x1, int x2, int y1, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int r, g, b;
            p.At(x, y, &r, &g, &b);
            if (r == 255 && g == 255 && b == 255) return false;
        }
    return true;
}

// How many pixels of rows y1..y2 between x1 and x2 are not the page's
// ground (255,251,240).
int Ink(const Picture& p, int x1, int x2, int y1, int y2)
{
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int r, g, b;
            p.At(x, y, &r, &g, &b);
            if (r != 255 || g != 251 || b != 240) ++count;
        }
    return count;
}

}  // namespace

TEST(Layout_Snow_Page, EverySectionAndRoofFormUnderBothNormsHasNoFinding)
{
    Program_Run run = New_Program_Run("layout-snow");
    const std::string script = FIND_KIEL + TAB_SNOW + TAKEOVER_OFF + OPEN_SECTIONS + "shot bars.png\n" +
                               FLAT_UPPER_ROOF + EVERY_FORM + PRINT_TO_SCREEN + TAB_BASE + CHOOSE_DIN_1055 +
                               TYPE_HEIGHT + TAB_SNOW + EVERY_FORM + PRINT_TO_SCREEN + "close\nkey Esc\n";
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}, {"VKD_WINDOW_SIZE", "548x3000"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
    EXPECT_NE(run.output.find("Q7-ZOLT.pdf"), std::string::npos) << "nothing printed\n" << run.output;

    // The white check box of the bar "Dachüberstand" (y 502..519 from x 30)
    // lies wholly on the bar: nothing white left of it, its frame on it.
    const Picture bars = Read_Picture(run.folder + "/bars.png");
    ASSERT_FALSE(bars.rgb.empty());
    EXPECT_TRUE(No_White(bars, 14, 29, 503, 518));
    EXPECT_FALSE(No_White(bars, 30, 46, 503, 518));
    // The height jump's result sketch (from y 920): "0.8 sk" stands on the
    // uniform load band (its top at y 1008) right of the drift's end, not
    // below the sketch's ground at the left (y 1099..1112).
    EXPECT_GT(Ink(bars, 170, 205, 999, 1006), 60);
    EXPECT_EQ(Ink(bars, 36, 70, 1099, 1112), 0);
}
