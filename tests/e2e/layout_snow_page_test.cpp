// The layout check over the "Schnee" page with every section open, every
// roof form (mono-pitch and duo-pitch in a row, the duo-pitch roof
// unsymmetrical, the barrel roof), a flat upper roof at the height jump,
// in the North German Plain (Kiel: the accidental situation of the roof,
// the height jump, the drift, the snow guards and the racks; under the
// recommended values the note that the plain has none), under the German
// annex, DIN 1055 and the recommended values ("EC-Standardparameter"), and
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
// Mono-pitch: "aneinandergereiht" ticked (under DIN 1055 cleared again:
// the annex's pass left it ticked), the snow-guard bar opened at guard_bar
// (below the saw-tooth valley's note and the North German Plain's block);
// duo-pitch (still in a row): "symmetrisch" cleared; then trough (its
// guards), hipped, barrel and flat again.
std::string Every_Form(int guard_bar)
{
    return Form(1) + "click 21 170\nclick 40 " + std::to_string(guard_bar) + "\n" + Form(2) + "click 21 146\n" + Form(3) +
           Form(4) + Form(5) + Form(0);
}
constexpr int GUARD_BAR_ROW_ANNEX = 981, GUARD_BAR_SINGLE_DIN = 727, GUARD_BAR_ROW_EN = 961;
// The print-selection sheet stands in the middle of the window.
const std::string PRINT_TO_SCREEN = "click 120 20\nclick 373 1731\nkey Enter\n";

// The sweep of the sections' values.  A field is typed as the user does:
// click, type, Enter, Esc.
std::string Field(int x, int y, const std::string& value)
{
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\ntype " + value + "\nkey Enter\nkey Esc\n";
}
// The flat roof with every section bar closed has its bars at fixed places:
// overhang 514, height jump 540, drift 566, racks 592.  A section is opened
// alone, its fields typed and closed again, from the bottom up, so that no
// bar moves while the fields are typed; then every bar is opened from the
// bottom up (and closed from the top down).
constexpr int BAR_OVERHANG = 514, BAR_JUMP = 540, BAR_DRIFT = 566, BAR_RACKS = 592;
std::string Bar(int y) { return "click 38 " + std::to_string(y) + "\n"; }
struct Section_Values {
    std::string jump[5];     // h, b1, b2, b3, alpha of the height jump ("" keeps it)
    std::string parapet_h;   // drift at a parapet
    std::string rack_h, rack_l;
};
std::string Type_Sections(const Section_Values& v)
{
    std::string s;
    if (!v.rack_h.empty())
        s += Bar(BAR_RACKS) + Field(330, BAR_RACKS + 60, v.rack_h) + Field(340, BAR_RACKS + 84, v.rack_l) + Bar(BAR_RACKS);
    if (!v.parapet_h.empty()) s += Bar(BAR_DRIFT) + Field(330, BAR_DRIFT + 51, v.parapet_h) + Bar(BAR_DRIFT);
    s += Bar(BAR_JUMP);
    for (int i = 0; i < 5; ++i)
        if (!v.jump[i].empty()) s += Field(90, BAR_JUMP + 32 + 24 * i, v.jump[i]);
    return s + Bar(BAR_JUMP);
}
const std::string OPEN_ALL = Bar(BAR_RACKS) + Bar(BAR_DRIFT) + Bar(BAR_JUMP) + Bar(BAR_OVERHANG);
const std::string CLOSE_ALL = Bar(BAR_OVERHANG) + Bar(BAR_JUMP) + Bar(BAR_DRIFT) + Bar(BAR_RACKS);
// s_k typed on the base page (its automatic flag cleared), or the flag set
// again; "kleinste Grundrissabmessung" b_min on the snow page.
const std::string S_K_FLAG = "click 348 424\n";
std::string Type_S_K(const std::string& s_k) { return TAB_BASE + S_K_FLAG + Field(410, 424, s_k) + TAB_SNOW; }
std::string Type_B_Min(const std::string& b) { return Field(250, 229, b); }
// The barrel's rise and width (window pixels of their fields): eaves
// steeper than 60° (h 3 over b 10, loaded over 2 R sin 60° only), a rise
// above half the width (h 40 over b 3, refused), only the width missing,
// and back to neither.
const std::string BARREL_SHAPES = Field(450, 147, "3") + Field(450, 171, "10") + Field(450, 147, "40") +
                                  Field(450, 171, "3") + Field(450, 171, "0") + Field(450, 147, "0");
// Every roof form with the sections open, from the flat roof back to it:
// mono-pitch in a row (under DIN 1055 single) with its snow guards opened
// at guard_bar and their b typed below it, the
// duo-pitch row (unsymmetrical, alpha1 45 and alpha2 15), the hipped roof
// (guards and overhang on two faces), the
// trough, the barrel in its shapes; the flags are set back on the way home.
std::string Forms_With_Guards(int guard_bar)
{
    return Form(1) + "click 21 170\nclick 40 " + std::to_string(guard_bar) + "\n" + Field(345, guard_bar + 102, "60") +
           Form(2) + "click 21 146\n" + Field(96, 167, "45") + Field(96, 191, "15") + Form(4) + Form(3) + Form(5) +
           BARREL_SHAPES + Form(2) + "click 21 146\n" + Form(1) + "click 21 170\n" + Form(0);
}

// The base norm Eurocode with the NAD "EC-Standardparameter": the NAD sheet
// (290 x 289) stands in the middle of the 3000 pixels tall window; s_k is
// then typed (its field at y 270 outside Germany's rules).
const std::string CHOOSE_EC_STANDARD =
    "click 185 82\nclick 170 118\nclick 384 95\nclick 199 1402\nclick 357 1620\nclick 410 270\ntype 0.85\nkey Enter\nkey Esc\n";
// Pitches of 75°, where Table 5.2 has no μ2 and the valley's side is steeper
// than 60°: mono-pitch roofs in a row (α at y 146, "aneinandergereiht" at
// y 170), duo-pitch roofs in a row (α at y 167), symmetrical and not
// ("symmetrisch" at y 146), the trough unsymmetrical and symmetrical, then
// the flat roof and no row again.
const std::string STEEP_ROWS_AND_TROUGHS = Form(1) + "click 21 170\n" + Field(96, 146, "75") + Form(2) +
                                           Field(96, 167, "75") + "click 21 146\n" + Form(3) + "click 21 146\n" +
                                           Form(1) + "click 21 170\n" + Field(96, 146, "30") + Form(0);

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

TEST(Layout_Snow_Page, EverySectionAndRoofFormUnderTheThreeNormsHasNoFinding)
{
    Program_Run run = New_Program_Run("layout-snow");
    const std::string script = FIND_KIEL + TAB_SNOW + TAKEOVER_OFF + OPEN_SECTIONS + "shot bars.png\n" +
                               FLAT_UPPER_ROOF + Every_Form(GUARD_BAR_ROW_ANNEX) + PRINT_TO_SCREEN + TAB_BASE +
                               CHOOSE_DIN_1055 + TYPE_HEIGHT + TAB_SNOW + Every_Form(GUARD_BAR_SINGLE_DIN) + PRINT_TO_SCREEN +
                               TAB_BASE + CHOOSE_EC_STANDARD + TAB_SNOW + Every_Form(GUARD_BAR_ROW_EN) +
                               PRINT_TO_SCREEN + "close\nkey Esc\n";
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

// The sweep of the sections' values, one program run: on the flat roof the
// height jump with its drift past the lower roof's end (h 6: l_s = 2h = 12 m
// > b2 4), a low step and a low parapet (h 0.4 and 0.3), a tall step (h 3,
// b1 20, b2 4: mu_w,0 = (b1 + b2) / 2h = 4, mu_s + mu_w > 3, the high
// coefficient of DIN 1055-5), then at large values (s_k 3.5, h 15, b1 = b2 =
// b3 = 60, alpha 45, parapet 15, racks 5 high and 60 long, b_min 60, guards
// 60 wide) every roof form, the limits of the open canopy and of the alpine
// region ticked on and off, and the tall step again past the lower roof's
// end (b2 4); under the German annex and under DIN 1055, in Kiel (the North
// German Plain).  No finding; the last state is printed.
TEST(Layout_Snow_Page, EverySectionAtLowTallAndLargeValuesUnderBothNormsHasNoFinding)
{
    // The check boxes of the height jump with its sections open on the flat
    // roof: the open canopy (under the annex below the note on sliding snow)
    // and, for s_k > 3 under the annex, the alpine region below it.
    auto sweep = [](bool din) {
        const std::string canopy = din ? "click 21 842\n" : "click 21 880\n";
        const std::string alpine = din ? "" : "click 21 918\n";
        std::string s = Type_Sections({{"6", "", "4", "", ""}, "3", "1.5", "40"}) + OPEN_ALL + CLOSE_ALL;
        s += Type_Sections({{"0.4", "", "8", "", ""}, "0.3", "0.3", "15"}) + OPEN_ALL + CLOSE_ALL;
        s += Type_Sections({{"3", "20", "4", "", ""}, "", "", ""}) + OPEN_ALL + CLOSE_ALL;
        s += Type_S_K("3.5") + Type_Sections({{"15", "60", "60", "60", "45"}, "15", "5", "60"}) + Type_B_Min("60") +
             OPEN_ALL + Forms_With_Guards(din ? 854 : 864) + alpine + canopy + canopy + alpine + CLOSE_ALL;
        s += Type_Sections({{"15", "12", "4", "6", "30"}, "", "", ""}) + OPEN_ALL + CLOSE_ALL;
        // Back to the defaults for the next norm, b_min first (it is above).
        s += Type_B_Min("10") + TAB_BASE + S_K_FLAG + TAB_SNOW +
             Type_Sections({{"1.2", "12", "8", "6", "30"}, "1.5", "0.4", "15"});
        return s;
    };
    Program_Run run = New_Program_Run("layout-snow-sweep");
    const std::string script = FIND_KIEL + TAB_SNOW + TAKEOVER_OFF + sweep(false) + TAB_BASE + CHOOSE_DIN_1055 +
                               TYPE_HEIGHT + TAB_SNOW + sweep(true) + Type_S_K("3.5") +
                               Type_Sections({{"15", "60", "60", "60", "45"}, "", "", ""}) + OPEN_ALL +
                               PRINT_TO_SCREEN + "close\nkey Esc\n";
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}, {"VKD_WINDOW_SIZE", "548x3000"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
    // The script reached its last state: the large height jump under
    // DIN 1055, its increased coefficient mu_h = min(mu_s + mu_w, 4.0) = 4.0.
    const std::string text = Pdf_Layout_Text(run.temp + "/Q7-ZOLT.pdf");
    EXPECT_NE(text.find("60.00 m"), std::string::npos) << text;
    EXPECT_NE(text.find("h = 4.00"), std::string::npos) << text;
}

// Roofs in a row and troughs at 75° under the three norm sets (the German
// annex, DIN 1055 and the EN's recommended values): the notes of the
// undefined μ2 and of the steep valley are wrapped within the page (before:
// the first ran past its right edge); the prints of each have no finding.
TEST(Layout_Snow_Page, SteepRowsAndTroughsUnderTheThreeNormsHaveNoFinding)
{
    Program_Run run = New_Program_Run("layout-snow-steep");
    const std::string script = FIND_KIEL + TAB_SNOW + TAKEOVER_OFF + STEEP_ROWS_AND_TROUGHS + Form(3) +
                               Field(96, 146, "75") + PRINT_TO_SCREEN + Form(0) + TAB_BASE + CHOOSE_DIN_1055 +
                               TYPE_HEIGHT + TAB_SNOW + STEEP_ROWS_AND_TROUGHS + TAB_BASE + CHOOSE_EC_STANDARD +
                               TAB_SNOW + STEEP_ROWS_AND_TROUGHS + Form(1) + "click 21 170\n" + Field(96, 146, "75") +
                               "shot steep.png\n" + PRINT_TO_SCREEN + "close\nkey Esc\n";
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}, {"VKD_WINDOW_SIZE", "548x3000"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
    // The last state: mono-pitch roofs in a row at 75° under the EN's
    // recommended values, the note of the valley between two sides steeper
    // than 60° printed.
    const std::string text = Pdf_Layout_Text(run.temp + "/Q7-ZOLT.pdf");
    EXPECT_NE(text.find("Kehle zwischen zwei Seiten steiler als 60°, der Dachfläche (α = 75.00° ≥ 60°"), std::string::npos)
        << text;
}

// Kiel (North German Plain) with its snow-load zone set to 3 by hand: the
// plain's remark gives no accidental situation there, and the page and the
// print say why, with every section open (s_k = 1.10, the minimum of zone 3
// at 10 m), under the German annex and DIN 1055: no finding.
TEST(Layout_Snow_Page, ThePlainOutsideItsZonesUnderBothGermanSetsHasNoFinding)
{
    // "Schneelastzone": its automatic flag cleared, the list opened and "3"
    // chosen; the section bars of the flat roof then at 482, 508, 534 and
    // 560, opened from the bottom up.
    const std::string zone_3 = "click 159 425\nclick 225 425\nclick 225 508\n";
    const std::string open_sections = "click 38 560\nclick 38 534\nclick 38 508\nclick 38 482\n";
    Program_Run run = New_Program_Run("layout-snow-plain-zone-3");
    const std::string script = FIND_KIEL + zone_3 + TAB_SNOW + TAKEOVER_OFF + open_sections + "shot zone3.png\n" +
                               PRINT_TO_SCREEN + TAB_BASE + CHOOSE_DIN_1055 + TYPE_HEIGHT + TAB_SNOW + PRINT_TO_SCREEN +
                               "close\nkey Esc\n";
    Run_Program(&run, Q7_ZOLT_PATH, script, {{"VKD_LAYOUT_CHECK", "1"}, {"VKD_WINDOW_SIZE", "548x3000"}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Layout_Finding_Lines(run.output), "");
    // The last print, under DIN 1055: the sentence, and no s_Ad = 2.3 · 1.10.
    const std::string text = Pdf_Layout_Text(run.temp + "/Q7-ZOLT.pdf");
    EXPECT_NE(text.find("in Schneelastzone 3 keine außergewöhnliche"), std::string::npos) << text;
    EXPECT_NE(text.find("0.88 kN/m²"), std::string::npos) << text;   // 0.8 · 1.10
    EXPECT_EQ(text.find("2.530"), std::string::npos) << text;
    EXPECT_NE(text.find("Belastung aus Höhensprung"), std::string::npos) << "the sections were not open\n" << text;
}
