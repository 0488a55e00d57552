// The sections of the chapter "Schneelasten" on the printed pages: each
// section's drawings, the lines of its working and its results stand on one
// page, wherever the section falls on the page.  The chapter is printed
// after a block of filler lines of varying length (so that every section
// meets the foot of a page somewhere), rendered in this process, and the
// texts the renderer set are read back page by page from its layout record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "desktop/layout_check.h"
#include "desktop/nuv_render.h"
#include "record/program_folders.h"
#include "tests/snow/norm_sets.h"
#include "tests/snow/snow_page_fixture.h"

namespace {

// One printed section: its heading and the pages its texts stand on.
struct Printed_Section {
    std::string heading;
    std::set<int> pages;
    // Its first "Gesamtlast" (of the height jump: the load at the wall that
    // ends the working of its inputs) on the heading's page.
    bool results_with_heading = true;
    bool total_seen = false;
};

struct Snow_Section_Pages : Snow_Page_Fixture {
    static std::string folder;

    static void SetUpTestSuite()
    {
        folder = (std::filesystem::temp_directory_path() / ("zolt-snow-pages-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(folder);
        const std::string install = ZOLT_TEST_SOURCE_DIR "/install";
        setenv("EXEC", install.c_str(), 1);
        std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", install.c_str());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    // The chapter printed below `filler` lines of text, rendered; its
    // sections in print order.
    std::vector<Printed_Section> Sections_After(int filler)
    {
        const std::string list = folder + "/Q7-ZOLT.NUV", pdf = folder + "/Q7-ZOLT.pdf";
        FILE* stream = std::fopen(list.c_str(), "w");
        std::fputs(PRINT_LIST_HEADER, stream);
        if (filler > 0) {
            std::fprintf(stream, "#SHOWTABLE\n 0 %d 0\n", filler);
            for (int i = 0; i < filler; ++i) std::fprintf(stream, " Vorlauf %d\n", i + 1);
            std::fprintf(stream, "%s\n\n", PRINT_NO_TABLE_BODY);
        }
        PRINT_CHAPTER_NUMBER = 1;
        Print_Snow_Chapter(stream);
        std::fclose(stream);
        Layout_Forget_Pages();
        Layout_Record(true);
        const int rendered = Render_NUV_To_PDF(list.c_str(), pdf.c_str(), nullptr);
        Layout_Record(false);
        EXPECT_EQ(rendered, 1);
        std::vector<Printed_Section> sections;
        // The renderer records each word: a section begins at the heading's
        // number "1.n", its title's words follow.
        const std::regex number("^1\\.[0-9]+$");
        int page = 0;
        for (const Layout_Page& pg : Layout_Pages()) {
            for (const Layout_Mark& m : pg.marks) {
                if (m.kind != LAYOUT_TEXT || m.frame < 1) continue;   // frame 0: the page's mask
                if (m.heading && std::regex_match(m.text, number)) {
                    sections.push_back({m.text, {page}});
                    continue;
                }
                if (sections.empty()) continue;
                Printed_Section& s = sections.back();
                if (m.heading && s.pages.size() == 1 && s.heading.find(' ') == std::string::npos) {
                    s.heading += " " + m.text;   // the first word of the title
                    continue;
                }
                s.pages.insert(page);
                if (!s.total_seen && m.text == "Gesamtlast") {
                    s.total_seen = true;
                    s.results_with_heading = page == *s.pages.begin();
                }
            }
            ++page;
        }
        Layout_Forget_Pages();
        return sections;
    }
};

std::string Snow_Section_Pages::folder;

// Every roof form of the snow page (single, in a row, symmetrical or not,
// the hipped roof, the barrel with and without steep eaves) with every
// section on (overhang, snow guards, height jump, drift, solar racks), in
// and outside the North German Plain, under the three parameter sets; the
// height jumps with a drift past the lower roof's end, DIN's high
// coefficient and the plain's accidental drawing.  At 13 filler lengths a
// case (5 lines apart, from 0 to 64 lines, each case at its own offset): a
// section that stands on one page at some position stands on one page at
// every one; a section higher than a page (a height jump with all its
// drawings) keeps its inputs and their working up to the load at the wall
// on its heading's page.
TEST_F(Snow_Section_Pages, EachSectionStaysOnOnePageWithItsWorkingAtEveryPagePosition)
{
    struct Roof {
        const char* name;
        int32_t form, symmetric, in_row;
        double pitch, pitch2, rise, width;
    };
    const Roof roofs[] = {
        {"flat", ROOF_FLAT, 1, 0, 0, 0, 0, 0},
        {"mono-pitch 25", ROOF_MONO_PITCH, 1, 0, 25, 25, 0, 0},
        {"mono-pitch row 25", ROOF_MONO_PITCH, 1, 1, 25, 25, 0, 0},
        {"mono-pitch row 45", ROOF_MONO_PITCH, 1, 1, 45, 45, 0, 0},
        {"duo-pitch 15", ROOF_DUO_PITCH, 1, 0, 15, 15, 0, 0},
        {"duo-pitch 35/20", ROOF_DUO_PITCH, 0, 0, 35, 20, 0, 0},
        {"duo-pitch row 25", ROOF_DUO_PITCH, 1, 1, 25, 25, 0, 0},
        {"duo-pitch row 45/15", ROOF_DUO_PITCH, 0, 1, 45, 15, 0, 0},
        {"trough 20", ROOF_TROUGH, 1, 0, 20, 20, 0, 0},
        {"trough 65/40", ROOF_TROUGH, 0, 0, 65, 40, 0, 0},
        {"hipped 45/55", ROOF_HIPPED, 1, 0, 45, 55, 0, 0},
        {"barrel", ROOF_BARREL, 1, 0, 0, 0, 2, 10},
        {"steep barrel", ROOF_BARREL, 1, 0, 0, 0, 3, 10},
    };
    int cases = 0, moved = 0;
    for (const Snow_Norm_Set& n : SNOW_NORM_SETS)
        for (const Roof& roof : roofs) {
            Use_Set(n.switches, n.kind);
            Project_Record& p = *CURRENT_PROJECT;
            Reset_Project_Record(&p);
            p.base_norm = n.norm == SNOW_NORM_DIN ? BASE_NORM_DIN_1055 : BASE_NORM_EUROCODE;
            p.snow_like_wind = 0;
            p.snow_zone = 3;
            p.altitude = 300;
            p.auto_s_k = 0;
            p.s_k = 0.89;
            p.remark_no = cases % 2 ? REMARK_NORTH_GERMAN_PLAIN : 0;
            p.snow_min_plan_dimension = cases % 3 ? 15 : 150;
            p.snow_roof_form = roof.form;
            p.snow_symmetric = roof.symmetric;
            p.snow_in_row = roof.in_row;
            p.snow_row_height = 1.5;
            p.snow_pitch = roof.pitch;
            p.snow_pitch2 = roof.pitch2;
            p.snow_barrel_rise = roof.rise;
            p.snow_barrel_width = roof.width;
            p.snow_overhang_enabled = p.snow_guard_enabled = p.height_jump_enabled = 1;
            p.drift_enabled = p.solar_racks_enabled = 1;
            p.snow_guard_width = 10;
            // A tall step with a drift past the end of the lower roof (l_s 6 m
            // > b2 4 m; μ_s + μ_w > 3 under DIN: the high coefficient).
            p.height_jump_h = cases % 4 < 2 ? 3 : 1.2;
            p.height_jump_b1 = 20, p.height_jump_b2 = 4, p.height_jump_b3 = 6, p.height_jump_upper_pitch = 30;
            p.drift_parapet_height = 1.5;
            p.solar_rack_height = 0.6, p.solar_rack_length = 10;
            std::map<std::string, int> on_one_page, parted;
            std::map<std::string, int> first_page;
            for (int k = 0; k < 13; ++k) {
                const int filler = 5 * k + cases % 5;
                for (const Printed_Section& s : Sections_After(filler)) {
                    const std::string where = std::string(n.name) + ", " + roof.name + ", " + std::to_string(filler) +
                                              " lines before: " + s.heading;
                    (s.pages.size() == 1 ? on_one_page : parted)[s.heading]++;
                    EXPECT_TRUE(s.results_with_heading) << where;
                    if (first_page.count(s.heading) && first_page[s.heading] != *s.pages.begin()) ++moved;
                    first_page[s.heading] = *s.pages.begin();
                }
            }
            for (const auto& [heading, count] : parted)
                EXPECT_EQ(on_one_page.count(heading), 0u)
                    << n.name << ", " << roof.name << ": " << heading << " parted at " << count
                    << " positions, on one page at " << on_one_page[heading];
            ++cases;
        }
    // The filler moved sections from one page to the next.
    EXPECT_GT(moved, cases);
}

}  // namespace
