// The clause each section of the chapter cites, under the three parameter
// sets (tests/snow/norm_sets.h), and the drift at a parapet against its
// formula μ = γ·h/s_k within 0.8 .. 2.0 (DIN EN 1991-1-3 6.2(2), DIN 1055-5
// 4.2.8).  Under the recommended values nothing cites the annex except the
// sentences that say where its rule is taken over or left out, and why.
#include <cstring>
#include <regex>
#include <string>

#include "cp437.h"
#include "tests/snow/page_print_fixture.h"

namespace {

// Every section on, every roof form with snow guards in turn; the chapters
// joined (UTF-8).
std::string Every_Section_Chapter(Project_Record& p)
{
    std::string all;
    p.snow_overhang_enabled = p.snow_guard_enabled = p.height_jump_enabled = p.drift_enabled = 1;
    p.solar_racks_enabled = 1;
    p.snow_guard_width = 2;
    p.snow_min_plan_dimension = 150;
    p.snow_row_height = 0.2;
    for (int32_t form : {int32_t{ROOF_FLAT}, int32_t{ROOF_MONO_PITCH}, int32_t{ROOF_DUO_PITCH}, int32_t{ROOF_TROUGH},
                         int32_t{ROOF_HIPPED}, int32_t{ROOF_BARREL}})
        for (int32_t in_row : {0, 1}) {
            p.snow_roof_form = form;
            p.snow_in_row = in_row;
            p.snow_pitch = 20;
            p.snow_pitch2 = 40;
            p.snow_symmetric = 0;
            p.snow_guard_enabled = 1;
            all += Cp437_To_Utf8(Snow_Chapter_Text());
        }
    // The flat roof of a small plan without guards cites the table.
    p.snow_roof_form = ROOF_FLAT;
    p.snow_min_plan_dimension = 15;
    all += Cp437_To_Utf8(Snow_Chapter_Text());
    return all;
}

}  // namespace

TEST_F(Page_And_Print, EverySectionCitesItsSetsClause)
{
    ASSERT_GE(area, 0);
    for (const Snow_Norm_Set& n : SNOW_NORM_SETS) {
        Use_Norm(n);
        Project_Record& p = *CURRENT_PROJECT;   // North German Plain, s_k 0.85
        const std::string all = Every_Section_Chapter(p);
        for (const char* clause : {n.table, n.saw_tooth, n.guard_mu1, n.guard_force, n.overhang, n.drift, n.solar})
            EXPECT_NE(all.find(clause), std::string::npos) << n.name << ": " << clause;
        if (n.plain) {
            EXPECT_NE(all.find(n.plain), std::string::npos) << n.name;
        }
        // The racks' rule, taken over from the annex, with why.
        if (n.solar_why) {
            EXPECT_NE(all.find(n.solar_why), std::string::npos) << n.name;
        }
        // The annex by its clause: a parameter (NDP), an equation (NA.x), the
        // racks' rule by its title, or the row's limit, the one rule here
        // the annex gives without a designation of its own.
        EXPECT_EQ(all.find("mit NA"), std::string::npos) << n.name;
        const std::string annex = "DIN EN 1991-1-3/NA:2019-04", limit = "Begrenzung nach ";
        for (size_t at = all.find(annex); at != std::string::npos; at = all.find(annex, at + 1)) {
            const std::string after = all.substr(at + annex.size(), 40);
            const bool clause = after.rfind(", NDP zu ", 0) == 0 || after.rfind(" (NDP zu ", 0) == 0 || after.rfind(", NA.", 0) == 0 ||
                                after.rfind(" (aufgeständerte Anlagen", 0) == 0 ||
                                (at >= limit.size() && all.compare(at - limit.size(), limit.size(), limit) == 0);
            EXPECT_TRUE(clause) << n.name << ": ..." << all.substr(at > 60 ? at - 60 : 0, 120);
        }
        if (n.row_limit) {
            EXPECT_NE(all.find(n.row_limit), std::string::npos) << n.name;
        } else {
            EXPECT_NE(all.find("DIN EN 1991-1-3, 5.3.4 begrenzt"), std::string::npos) << n.name;
        }
        if (n.norm != SNOW_NORM_EN) continue;
        // Under the recommended values: the annex only where the chapter says
        // that its rule is taken over (the racks, which EN does not rule) or
        // that it does not apply (the plan raise, the row's limit, the plain).
        std::string rest = all;
        for (const char* said : {"nach DIN EN 1991-1-3/NA:2019-04 (aufgeständerte Anlagen auf Dächern bis 10° Neigung);",
                                 "die des NA ist übernommen,", "nur der NA (NDP zu 5.3.1(3))", "ist eine Regel des NA)",
                                 "erst der NA (NDP zu 4.3(1)) weist"})
            for (size_t at = rest.find(said); at != std::string::npos; at = rest.find(said)) rest.erase(at, std::strlen(said));
        for (const char* annex : {"/NA", "NDP", " NA.", " NA,", "mit NA", "NA-DE"})
            EXPECT_EQ(rest.find(annex), std::string::npos) << annex << " in: ..."
                                                          << rest.substr(rest.find(annex) > 80 ? rest.find(annex) - 80 : 0, 160);
    }
}

// The drift at a parapet over h 0.3 .. 3.0 m: μ and μ · s_k against the
// formula, with its set's clause.
TEST_F(Page_And_Print, DriftAtAParapetOverItsHeightUnderTheThreeSets)
{
    ASSERT_GE(area, 0);
    const std::regex wall("Gesamtlast an der Attika: ╞ · sk = ([0-9.]+) · 0\\.85 = ([0-9.]+) kN/m²");
    for (const Snow_Norm_Set& n : SNOW_NORM_SETS) {
        Project_Record& p = Roof_Only(n, false);
        p.drift_enabled = 1;
        for (int k = 3; k <= 30; ++k) {
            const double h = 0.1 * k;
            p.drift_parapet_height = h;
            std::string text = Cp437_To_Utf8(Chapter());
            text = std::regex_replace(text, std::regex("╬[\\\\/rbH]"), "");
            const std::string where = std::string(n.name) + ", h = " + std::to_string(h);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, wall)) << where;
            const double mu = Norm_Drift_Mu(h, 0.85);
            EXPECT_NEAR(std::stod(m[1]), mu, 0.005 + 1e-9) << where;
            EXPECT_NEAR(std::stod(m[2]), mu * 0.85, 0.005 + 1e-9) << where;
            EXPECT_NE(text.find(n.drift), std::string::npos) << where;
            // DIN 1055-5 needs no drift below 0.5 m and says so.
            EXPECT_EQ(text.find("Zusatzlasten aus Verwehung brauchen bei h<0.5") != std::string::npos,
                      n.norm == SNOW_NORM_DIN && h < 0.5 - 1e-9)
                << where;
        }
    }
}

// A low step, h 0.4 m (upper slope 45°, b3 5: μs = μ1(45°) · 5/5 = 0.40):
// DIN 1055-5 (4.2.7) needs no height-jump loads below 0.5 m, and page and
// print say so with that clause; the other sets have no such step.  The
// annex: μw = 0 for h ≤ 0.5 m, μ = 0.40 < 0.8 (NA.9), 0.80 · 0.85 = 0.68
// kN/m²; the recommended values: μw = min(25.0; γh/sk = 0.94) = 0.94 within
// 0.8 .. 4.0, μ = 1.34, 1.3412 · 0.85 = 1.14 kN/m².
TEST_F(Page_And_Print, LowStepCitesItsClauseUnderTheThreeSets)
{
    ASSERT_GE(area, 0);
    const char* const low_step = "Zusatzlasten aus Höhensprung brauchen bei h<0.5 nicht angesetzt zu werden!"_cp;
    const struct {
        Snow_Norm norm;
        const char* wall;   // the total load at the wall, "" for the low step
    } cases[] = {{SNOW_NORM_DIN, ""}, {SNOW_NORM_ANNEX, "0.80 · 0.85 = ╬b0.68"_cp}, {SNOW_NORM_EN, "1.34 · 0.85 = ╬b1.14"_cp}};
    for (const auto& c : cases) {
        const Snow_Norm_Set& n = SNOW_NORM_SETS[c.norm];
        Project_Record& p = Roof_Only(n, false);
        p.height_jump_enabled = 1;
        p.height_jump_h = 0.4;
        const std::string chapter = Chapter();
        const bool step = c.wall[0] == '\0';
        const std::string clause = "h = 0.40 m < 0.5 m: keine Zusatzlast aus dem Höhensprung (DIN 1055-5, 4.2.7)"_cp;
        EXPECT_EQ(chapter.find(low_step) != std::string::npos, step) << n.name;
        EXPECT_EQ(chapter.find(clause) != std::string::npos, step) << n.name;
        EXPECT_EQ(Page_Says(low_step), step) << n.name;
        EXPECT_EQ(Page_Says(clause), step) << n.name;
        if (!step) {
            EXPECT_NE(chapter.find(std::string("Gesamtlast an der Wand: ╞ · s╬\\k╬r = "_cp) + c.wall), std::string::npos)
                << n.name;
        }
    }
}
