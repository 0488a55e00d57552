// The "Schnee" page and the chapter "Schneelasten" show the same loads: the
// page is built into a view area, every load it shows (a text with "kN/m")
// must stand in the printed chapter with the same digits.  Cases of the
// hand checks (German annex set, s_k = 0.85 kN/m², North German Plain):
//   flat roof: 0.8 · 0.85 = 0.68; s_Ad = 1.955 (one rounding, to 0.001); 0.8 · 1.955 = 1.56
//   height jump α 45°, b3 5, h 1.2: μ_s = 0.4 · 5/5 = 0.40, μ 2.4, q 1.36,
//     wall 2.04; accidental L' = 2.4/1.955 − 0.4 = 0.83, μ' = 1.23 → wall 2.40
//   drift h 1.5: 0.68 + 1.02 = 1.70; racks h 0.4: μ2 = 0.94, 0.80 kN/m²
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "cp437.h"
#include "frame/page_builders.h"
#include "record/print_list.h"
#include "snow/snow_chapter.h"
#include "nad/ec1_tables.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"
#include "snow/snow_page.h"
#include "record/zone_values.h"
#include "tests/snow/page_print_fixture.h"

namespace {

TEST_F(Page_And_Print, EveryLoadOfThePageIsPrinted)
{
    ASSERT_GE(area, 0);
    for (int32_t form : {ROOF_FLAT, ROOF_DUO_PITCH}) {
        CURRENT_PROJECT->snow_roof_form = form;
        CURRENT_PROJECT->snow_pitch = CURRENT_PROJECT->snow_pitch2 = 35;
        const std::vector<std::string> loads = Page_Loads();
        const std::string print = Chapter();
        EXPECT_GE(loads.size(), 8u) << form;
        for (const std::string& v : loads) EXPECT_NE(print.find(v), std::string::npos) << form << ": " << v;
    }
    // The hand values of the flat roof stand on the page.
    CURRENT_PROJECT->snow_roof_form = ROOF_FLAT;
    const std::vector<std::string> loads = Page_Loads();
    for (const char* v : {"0.68", "1.955", "1.56", "1.36", "2.04", "2.40", "1.02", "1.70", "0.80"})
        EXPECT_NE(std::find(loads.begin(), loads.end(), v), loads.end()) << v;
}

// The words of the plain and of the low step, on page and print: under
// DIN 1055 the page's North German Plain block cites DIN 1055-5, 4.1 as the
// print does (before: the annex's NDP zu 4.3(1)); "brauchen ... nicht
// angesetzt zu werden", "braucht nur ... berücksichtigt zu werden".
TEST_F(Page_And_Print, WordsOfThePlainAndTheLowStep)
{
    ASSERT_GE(area, 0);
    Project_Record& p = *CURRENT_PROJECT;
    // The annex, an open canopy of NA.10 (b2 3 m) in the plain: the note.
    p.snow_open_canopy = 1;
    p.height_jump_b2 = 3;
    EXPECT_NE(Page_Text().find("und vorübergehende Bemessungssituation berücksichtigt zu werden."_cp), std::string::npos);
    EXPECT_NE(Chapter().find(" berücksichtigt zu werden."_cp), std::string::npos);
    EXPECT_NE(Page_Text().find("(DIN EN 1991-1-3/NA:2019-04, NDP zu 4.3(1)):"), std::string::npos);
    // DIN 1055: its own clause on the page; a low step and a low parapet.
    const int32_t din[10] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    Use_Set(din, NORM_DIN_1055_4);
    p.base_norm = BASE_NORM_DIN_1055;
    p.height_jump_h = 0.4;
    p.drift_parapet_height = 0.3;
    const std::string page = Page_Text(), print = Chapter();
    EXPECT_NE(page.find("(DIN 1055-5, 4.1):"), std::string::npos);
    EXPECT_EQ(page.find("NDP zu 4.3(1)"), std::string::npos);
    for (const std::string& text : {page, print}) {
        EXPECT_NE(text.find("Zusatzlasten aus Höhensprung brauchen bei h<0.5 nicht angesetzt zu werden!"_cp), std::string::npos);
        EXPECT_NE(text.find("Zusatzlasten aus Verwehung brauchen bei h<0.5 nicht angesetzt zu werden!"), std::string::npos);
    }
}

// The barrel roof, rise 1.5 m over 10 m (EN 5.3.5, Figure 5.6): μ3 = 0.2 +
// 10 · 0.15 = 1.7; page and print show 0.8 · 0.85 = 0.68, 0.85 · 0.85 =
// 0.72 and 1.7 · 0.85 = 1.45 kN/m² (before: 0.68, 0.43 and 0.85).
TEST_F(Page_And_Print, BarrelLoadsFollowTheRise)
{
    ASSERT_GE(area, 0);
    CURRENT_PROJECT->snow_roof_form = ROOF_BARREL;
    CURRENT_PROJECT->snow_barrel_rise = 1.5;
    CURRENT_PROJECT->snow_barrel_width = 10;
    const std::vector<std::string> loads = Page_Loads();
    const std::string print = Chapter();
    for (const char* v : {"0.68", "0.72", "1.45"}) {
        EXPECT_NE(std::find(loads.begin(), loads.end(), v), loads.end()) << v;
        EXPECT_NE(print.find(std::string(v) + " kN/m"), std::string::npos) << v;
    }
}

}  // namespace

// A site above 1500 m: the zones' equations of s_k (DIN EN 1991-1-3/NA,
// NA.1 to NA.3; the same in DIN 1055-5, 4.1) hold up to 1500 m.  Zone 3
// (NA.3): 1500 m: 0.31 + 2.91 (1640/760)² = 13.86; 1501 m: 0.31 + 2.91
// (1641/760)² = 13.88; 1600 m: 0.31 + 2.91 (1740/760)² = 15.56 kN/m².  Each
// set keeps the value and, above 1500 m only, page and print say that it is
// to be fixed separately, with the clause of the set's scope (the annex's
// NDP zu 1.1(2); DIN EN 1991-1-3, 1.1(2)); under the recommended values s_k comes from the
// annex's equations, taken over, and the note says so.  A typed s_k has no
// note.
TEST_F(Page_And_Print, HighSiteSnowLoadCarriesItsNoteOnPageAndPrint)
{
    ASSERT_GE(area, 0);
    const char* const notes[] = {
        "Über 1500 m ü. NN ist die Schneelast gesondert festzulegen (DIN EN 1991-1-3/NA:2019-04, NDP zu 1.1(2)).",
        "Über 1500 m ü. NN ist die Schneelast gesondert festzulegen (DIN 1055-5, 4.1).",
        "Über 1500 m ü. NN gilt DIN EN 1991-1-3 nicht (1.1(2)), die Schneelast ist gesondert festzulegen: die Gleichungen der Schneelastzonen sind aus "
        "DIN EN 1991-1-3/NA:2019-04 (NDP zu 4.1(1)) übernommen und gelten bis 1500 m."};
    const struct {
        double altitude, s_k;
    } sites[] = {{1500, 13.86}, {1501, 13.88}, {1600, 15.56}};
    for (const Snow_Norm_Set& n : SNOW_NORM_SETS) {
        const std::string note = Utf8_To_Cp437(notes[n.norm]);
        for (const auto& site : sites)
            for (int32_t automatic : {1, 0}) {
                Use_Norm(n);
                Project_Record& p = *CURRENT_PROJECT;
                p.auto_s_k = 1;
                p.remark_no = 0;
                p.snow_zone = 5;
                p.altitude = site.altitude;
                Compute_Ground_Snow_Load();
                EXPECT_NEAR(p.s_k, site.s_k, 0.005);
                p.auto_s_k = automatic;
                const std::string where = std::string(n.name) + ", " + std::to_string(site.altitude) + " m" +
                                          (automatic ? "" : ", typed");
                const bool noted = automatic && site.altitude > 1500;
                std::string page = Page_Text();
                std::replace(page.begin(), page.end(), '\n', ' ');
                EXPECT_EQ(page.find(note) != std::string::npos, noted) << where;
                EXPECT_EQ(Chapter().find(note) != std::string::npos, noted) << where;
                EXPECT_EQ(Chapter().find("gesondert festzulegen") != std::string::npos, noted) << where;
            }
    }
}
