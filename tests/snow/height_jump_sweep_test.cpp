// The height jump swept across the bounds of its cases, under each norm set
// that has the rule: h 0.30 to 0.70 m (the drift from h > 0.5 m of the
// annex, the low step below 0.5 m of DIN 1055-5, the drift limit L passing
// 0), b2 2.5 to 3.5 m (the open canopy of NA.10 up to 3 m), with and without
// the canopy box and the North German Plain.  Every printed μ and load at
// the wall, of both situations, stands against the norms' formula, written
// once below; a load jumps only where the norm has a jump, and there the
// page says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "cp437.h"
#include "tests/snow/snow_page_fixture.h"

namespace {

enum Norm { ANNEX, DIN, EC };
struct Norm_Set {
    Norm norm;
    const char* name;
    int32_t switches[10];   // "~TAB 99" of DATA/NAD/ZOLT-Tabs.val
    int32_t kind;
};
const Norm_Set SETS[] = {
    {ANNEX, "Deutschland", {0, 1, 1, 0, 0, 2, 1, 1, 1, 0}, NORM_EC1_1_4_NA},
    {DIN, "DIN 1055-(4+5)", {1, 0, 0, 0, 0, 1, 0, 0, 0, 1}, NORM_DIN_1055_4},
    {EC, "EC-Standardparameter", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, NORM_EC1_1_4},
};

struct Jump_Case {
    double h, b1, b2, b3, alpha;
    bool canopy, plain;
};

// What the norms give at the wall: μ and μ · s of each situation.
struct Expected {
    bool loads = false;        // false: no additional loads at all
    double mu = 0, wall = 0;
    bool accidental = false;   // the accidental situation of the North German Plain
    double mu_a = 0, wall_a = 0;
    bool note = false;         // in its place the note on the persistent situation alone
    // The bound that acts in the persistent situation, printed with its
    // working and its source: "μ_w = 0.80" (the recommended range of μ_w) or
    // "μ = 2.40" (the bounds of μ); "" where none acts.
    std::string bound;
};

constexpr double S_K = 0.85;   // zone 2 at 100 m: max(0.85; 0.25 + 1.91 · (240/760)²)

// The formula, once:
//   DIN 1055-5: no additional loads for h < 0.5 m;
//   l_s = 2h within 5..15 m; μ_s = μ1(α) · b3 / l_s, 0 for α ≤ 15°;
//   μ_w,0 = (b1 + b2) / 2h;
//   EN recommended: μ_w = min(μ_w,0; γh/s) within 0.8..4.0, μ = μ_s + μ_w;
//   annex (NDP zu 5.3.6(1)) and DIN 1055-5 4.2.7: μ_w = min(μ_w,0; γh/s − μ_s),
//   not below 0, and 0 for h ≤ 0.5 m under the annex;
//   μ = μ_s + μ_w within 0.8 .. 2.4 (NA.9), 0.8 .. 2.0 for the open canopy
//   b2 ≤ 3 m (NA.10) and under DIN 1055-5;
//   s = s_k, and s_Ad = 2.3 · s_k (to 0.001) in the North German Plain, where
//   the annex's open canopy needs the persistent situation alone.
Expected Norm_Formula(Norm norm, const Jump_Case& c)
{
    Expected e;
    if (norm == DIN && c.h < 0.5) return e;
    e.loads = true;
    const double l_s = std::clamp(2.0 * c.h, 5.0, 15.0);
    const double mu1 = c.alpha <= 15.0 ? 0.0 : c.alpha <= 30.0 ? 0.8 : std::max(0.0, 0.8 * (60.0 - c.alpha) / 30.0);
    const double mu_s = mu1 * c.b3 / l_s;
    const double mu_w0 = (c.b1 + c.b2) / (2.0 * c.h);
    const bool canopy_rule = norm == ANNEX && c.canopy && c.b2 <= 3.0;
    char bound[160] = "";
    auto situation = [&](double s, double* mu, double* wall) {
        if (norm == EC) {
            const double raw = std::min(mu_w0, 2.0 * c.h / s), mu_w = std::clamp(raw, 0.8, 4.0);
            if (raw != mu_w)
                std::snprintf(bound, sizeof bound, "also μw = %.2f (DIN EN 1991-1-3, 5.3.6(1), empfohlener Bereich 0.8 ≤ μw ≤ 4.0)",
                              mu_w);
            *mu = mu_s + mu_w;
        } else {
            const double mu_w = norm == ANNEX && c.h <= 0.5 ? 0.0 : std::max(0.0, std::min(mu_w0, 2.0 * c.h / s - mu_s));
            *mu = std::clamp(mu_s + mu_w, 0.8, norm == DIN || canopy_rule ? 2.0 : 2.4);
            if (*mu != mu_s + mu_w)
                std::snprintf(bound, sizeof bound, "also μ = %.2f (%s)", *mu,
                              norm == DIN     ? "DIN 1055-5, 4.2.7 mit Musterliste der Techn. Baubestimmungen"
                              : canopy_rule ? "DIN EN 1991-1-3/NA:2019-04, NA.10"
                                            : "DIN EN 1991-1-3/NA:2019-04, NA.9");
        }
        *wall = *mu * s;
    };
    situation(S_K, &e.mu, &e.wall);
    e.bound = bound;
    if (c.plain && norm != EC) {
        e.note = canopy_rule;
        e.accidental = !canopy_rule;
        if (e.accidental) situation(std::round(2.3 * S_K * 1000.0) / 1000.0, &e.mu_a, &e.wall_a);
    }
    return e;
}

// What the chapter printed at the wall.
struct Printed {
    bool loads = false;
    double mu = NAN, wall = NAN;
    bool accidental = false;
    double mu_a = NAN, wall_a = NAN;
    bool note = false;
    bool low_step_message = false;
    std::string text;          // UTF-8 as read (μ for the list's ╞), subscripts' escapes out, blanks single
};

Printed Read_Print(const std::string& cp437)
{
    const std::string text = Cp437_To_Utf8(cp437);
    Printed r;
    std::smatch m;
    static const std::regex persistent("Gesamtlast an der Wand: ╞ · s╬\\\\k╬r = ([-0-9.]+) · 0\\.85 = ╬b([-0-9.]+)╬r");
    static const std::regex accidental("Gesamtlast an der Wand: ╞' · s╬\\\\Ad╬r = ([-0-9.]+) · 1\\.955 = ╬b([-0-9.]+)╬r");
    if (std::regex_search(text, m, persistent)) {
        r.loads = true;
        r.mu = std::stod(m[1]);
        r.wall = std::stod(m[2]);
    }
    if (std::regex_search(text, m, accidental)) {
        r.accidental = true;
        r.mu_a = std::stod(m[1]);
        r.wall_a = std::stod(m[2]);
    }
    r.note = text.find("In der Norddeutschen Tiefebene braucht nur") != std::string::npos;
    r.low_step_message = text.find("Höhensprung brauchen bei h<0.5 nicht angesetzt zu werden!") != std::string::npos;
    r.text = std::regex_replace(std::regex_replace(std::regex_replace(text, std::regex("╬\\\\|╬r"), ""), std::regex("╞"), "μ"),
                                std::regex(" +"), " ");
    return r;
}

struct Height_Jump_Sweep : Snow_Page_Fixture {
    void SetUp() override
    {
        Snow_Page_Fixture::SetUp();
        // Only the height jump is printed.
        for (int32_t* option : OPTIONS) *option = option == &PRINT_OPT_HEIGHT_JUMP;
    }

    void Set(const Norm_Set& set, const Jump_Case& c)
    {
        Project_Record& p = *CURRENT_PROJECT;
        Reset_Project_Record(&p);
        Use_Set(set.switches, set.kind);
        p.snow_like_wind = 0;
        p.auto_s_k = 0;
        p.s_k = S_K;
        p.snow_min_plan_dimension = 15;
        p.base_norm = set.norm == DIN ? BASE_NORM_DIN_1055 : BASE_NORM_EUROCODE;
        p.remark_no = c.plain ? REMARK_NORTH_GERMAN_PLAIN : 0;
        p.height_jump_enabled = 1;
        p.snow_open_canopy = c.canopy;
        p.height_jump_h = c.h;
        p.height_jump_b1 = c.b1;
        p.height_jump_b2 = c.b2;
        p.height_jump_b3 = c.b3;
        p.height_jump_upper_pitch = c.alpha;
    }

};

// A printed value against the formula's, to print precision.
void Expect_Value(double printed, double expected, const std::string& what)
{
    EXPECT_NEAR(printed, expected, 0.005 + 1e-9) << what;
}

std::string Name(const Norm_Set& set, const Jump_Case& c)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s h %.2f b2 %.2f b3 %.0f α %.0f%s%s", set.name, c.h, c.b2, c.b3, c.alpha,
                  c.canopy ? " canopy" : "", c.plain ? " plain" : "");
    return text;
}

TEST_F(Height_Jump_Sweep, PrintedMuAndLoadsFollowTheNormsFormulaAndJumpOnlyWhereTheNormDoes)
{
    ASSERT_GE(area, 0);
    std::vector<double> heights;
    for (int i = 30; i <= 70; i += 2) heights.push_back(i / 100.0);
    for (double h : {0.49, 0.51}) heights.push_back(h);
    std::sort(heights.begin(), heights.end());
    const double widths[] = {2.5, 2.8, 3.0, 3.01, 3.2, 3.5};
    // Upper roofs: snow sliding (μ_s 1.28, where L passes 0 in the range),
    // much sliding (μ_s 2.24, above NA.10's 2.0), and a flat one (μ_s 0).
    struct Upper { double b3, alpha; } uppers[] = {{8, 30}, {14, 30}, {5, 0}};
    int compared = 0;
    for (const Norm_Set& set : SETS)
        for (const Upper& u : uppers)
            for (bool canopy : {false, true})
                for (bool plain : {false, true}) {
                    // Along h at b2 2.5 and 3.5, along b2 at h 0.4 and 0.6.
                    std::map<std::pair<double, double>, Printed> printed;
                    auto run = [&](double h, double b2) {
                        const Jump_Case c{h, 4, b2, u.b3, u.alpha, canopy, plain};
                        Set(set, c);
                        const Printed got = Read_Print(Snow_Chapter_Text());
                        const Expected want = Norm_Formula(set.norm, c);
                        const std::string name = Name(set, c);
                        EXPECT_EQ(got.loads, want.loads) << name;
                        EXPECT_EQ(got.low_step_message, !want.loads) << name;
                        if (want.loads && got.loads) {
                            Expect_Value(got.mu, want.mu, name + ": μ");
                            Expect_Value(got.wall, want.wall, name + ": μ · s_k");
                            ++compared;
                        }
                        EXPECT_EQ(got.accidental, want.accidental) << name;
                        EXPECT_EQ(got.note, want.note) << name;
                        // The bound that acts, with its working and source, and
                        // no such line where none acts.
                        if (want.loads && got.loads) {
                            if (!want.bound.empty()) {
                                EXPECT_NE(got.text.find(want.bound), std::string::npos) << name << ": " << want.bound;
                            }
                            const bool said = std::regex_search(got.text, std::regex(", also μw? = [0-9.]+ \\("));
                            EXPECT_EQ(said, !want.bound.empty()) << name;
                        }
                        if (want.accidental && got.accidental) {
                            Expect_Value(got.mu_a, want.mu_a, name + ": μ'");
                            Expect_Value(got.wall_a, want.wall_a, name + ": μ' · s_Ad");
                        }
                        printed[{h, b2}] = got;
                    };
                    for (double b2 : {2.5, 3.5})
                        for (double h : heights) run(h, b2);
                    for (double h : {0.4, 0.6})
                        for (double b2 : widths) run(h, b2);

                    // Neighbours differ by no more than the step's own slope
                    // (γ · Δh = 0.02 kN/m² for Δh 0.01 m), but where the norm
                    // jumps: at h = 0.5 m (DIN 1055-5: loads from 0.5 m on; the
                    // annex: μ_w for h > 0.5 m) and at b2 = 3 m (NA.10).
                    auto jumps = [](const Printed& a, const Printed& b) {
                        if (a.loads != b.loads || a.accidental != b.accidental) return true;
                        if (a.loads && std::fabs(a.wall - b.wall) > 0.05) return true;
                        return a.accidental && std::fabs(a.wall_a - b.wall_a) > 0.05;
                    };
                    for (double b2 : {2.5, 3.5})
                        for (size_t i = 0; i + 1 < heights.size(); ++i) {
                            const double h1 = heights[i], h2 = heights[i + 1];
                            const bool norm_jump = h1 <= 0.5 && h2 > 0.5 - 1e-9 && set.norm != EC &&
                                                   (set.norm == DIN ? h1 < 0.5 : h2 > 0.5);
                            if (jumps(printed[{h1, b2}], printed[{h2, b2}])) {
                                EXPECT_TRUE(norm_jump) << Name(set, {h1, 4, b2, u.b3, u.alpha, canopy, plain}) << " to h " << h2;
                            }
                        }
                    for (double h : {0.4, 0.6})
                        for (size_t i = 0; i + 1 < std::size(widths); ++i) {
                            const bool norm_jump = set.norm == ANNEX && canopy && widths[i] <= 3.0 && widths[i + 1] > 3.0;
                            if (jumps(printed[{h, widths[i]}], printed[{h, widths[i + 1]}])) {
                                EXPECT_TRUE(norm_jump) << Name(set, {h, 4, widths[i], u.b3, u.alpha, canopy, plain})
                                                       << " to b2 " << widths[i + 1];
                            }
                        }
                }
    EXPECT_GT(compared, 1000);
}

// Where the norm jumps, the page says why: the low step of DIN 1055-5, the
// drift of the annex only above 0.5 m, the canopy box that does not act for
// b2 > 3 m (and the note of the plain where it does), the box under DIN.
TEST_F(Height_Jump_Sweep, ThePageSaysWhyAtEachJump)
{
    ASSERT_GE(area, 0);
    struct Case {
        Norm_Set set;
        Jump_Case jump;
        const char* says;
    } cases[] = {
        {SETS[1], {0.49, 4, 2.5, 8, 30, false, false}, "Zusatzlasten aus Höhensprung brauchen bei h<0.5 nicht angesetzt zu werden!"},
        {SETS[0], {0.50, 4, 2.5, 5, 0, false, false}, "╞w = 0 für h = 0.50 m ≤ 0.5 m: Verwehung erst für h > 0.5 m"},
        {SETS[0], {0.50, 4, 2.5, 5, 0, false, true}, "╞w' = 0 für h = 0.50 m ≤ 0.5 m: Verwehung erst für h > 0.5 m"},
        {SETS[0], {0.51, 4, 2.5, 8, 30, false, false}, "╞w = 0, da ╞s = 1.28 ≥ γ · h / sk = 1.20 (L < 0): keine"},
        {SETS[0], {0.6, 4, 3.01, 14, 30, true, false}, "b2 = 3.01 m > 3.0 m: kein Vordach nach NA.10, es gilt NA.9."},
        {SETS[0], {0.6, 4, 3.0, 14, 30, true, true}, "In der Norddeutschen Tiefebene braucht nur die ständige"},
        {SETS[0], {0.6, 4, 3.0, 14, 30, true, true}, "und vorübergehende Bemessungssituation berücksichtigt zu werden."},
        {SETS[1], {0.6, 4, 2.5, 14, 30, true, true}, "Nach DIN 1055-5 gilt 0.8 ≤ ╞ ≤ 2.0 für jeden Höhensprung:"},
    };
    for (const Case& c : cases) {
        Set(c.set, c.jump);
        const std::string page = Page_Text();
        EXPECT_NE(page.find(Utf8_To_Cp437(c.says)), std::string::npos) << Name(c.set, c.jump) << ": " << c.says;
    }
    // The canopy of NA.10 at b2 = 3.0 m: the limit note of NA.10 (its picture).
    Set(SETS[0], {0.6, 4, 3.0, 14, 30, true, false});
    Page_Text();
    EXPECT_EQ(HEIGHT_JUMP_LIMIT_CASE_PAGE, HEIGHT_JUMP_LIMIT_CANOPY_MAX);
}

}  // namespace
