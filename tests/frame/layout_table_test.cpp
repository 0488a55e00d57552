// The layout check over every printed page, for a table of geometries: the
// print list of a project with every load case and every snow section on
// (every print option on, so every wind direction), written and rendered in
// this process, and every page checked for text over text, a stroke through
// a text, a mark outside its frame or page and a heading alone at the foot.
// Each printed text is also checked for UTF-8 bytes read as code page 437.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "record/zone_values.h"
#include "desktop/cp437.h"
#include "desktop/layout_check.h"
#include "desktop/nuv_render.h"
#include "frame/print_driver.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"
#include "structures/curved_roof.h"
#include "structures/free_wall.h"

namespace {

int32_t* const ALL_PRINT_OPTIONS[] = {
    &PRINT_OPT_BASE_DATA, &PRINT_OPT_REMARKS, &PRINT_OPT_WIND, &PRINT_OPT_BUILDING_MODEL,
    &PRINT_OPT_GUST_PRESSURE, &PRINT_OPT_FRONT, &PRINT_OPT_FRONT_WALLS, &PRINT_OPT_FRONT_ROOF,
    &PRINT_OPT_RIGHT, &PRINT_OPT_RIGHT_WALLS, &PRINT_OPT_RIGHT_ROOF, &PRINT_OPT_LEFT,
    &PRINT_OPT_LEFT_WALLS, &PRINT_OPT_LEFT_ROOF, &PRINT_OPT_INTERNAL_PRESSURE, &PRINT_OPT_CANOPY,
    &PRINT_OPT_FACADE, &PRINT_OPT_SNOW, &PRINT_OPT_SNOW_BASE, &PRINT_OPT_OVERHANG,
    &PRINT_OPT_SNOW_GUARDS, &PRINT_OPT_HEIGHT_JUMP, &PRINT_OPT_DRIFT, &PRINT_OPT_RESULTANT,
    &PRINT_OPT_FREE_ROOF, &PRINT_OPT_CLOSED_BUILDING, &PRINT_OPT_FREE_WALL, &PRINT_OPT_FLAG,
    &PRINT_OPT_SIGNBOARD, &PRINT_OPT_CURVED_ROOF, &PRINT_OPT_FRICTION, &PRINT_OPT_CYLINDER,
    &PRINT_OPT_SPHERE, &PRINT_OPT_EDGED, &PRINT_OPT_POLYGON, &PRINT_OPT_LATTICE, &PRINT_OPT_PV_RACKS};

NAD_EC1_Block TABLES{};

void Load_Tables()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const std::string nad = ZOLT_TEST_SOURCE_DIR "/install/DATA/NAD";
    Read_EC1_Table_Defs_From((nad + "/ZOLT-Tabs.def").c_str(), &TABLES);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "EC-Standardparameter", &TABLES);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "Deutschland", &TABLES);
    CURRENT_EC1_BLOCK = &TABLES;
}

// A location in wind zone 2 and snow zone 3, every load case off, each list
// at one row; the row switches on what it prints.
void Location_Only(Project_Record& p)
{
    Reset_Project_Record(&p);
    p.wind_zone = 2;
    p.snow_zone = 3;
    Set_Wind_Zone_Values();
    Compute_Ground_Snow_Load();
    Compute_Altitude_Factor();
    p.opening_area_front = 2;
    p.opening_area_right = 1;
    p.facade_element_count = 1;
    p.edged_profile_count = 1;
    p.polygon_profile_count = 1;
}

struct Geometry {
    const char* name;
    std::function<void(Project_Record&)> set;
};

class Layout_Table : public ::testing::Test {
protected:
    static std::string folder;

    static void SetUpTestSuite()
    {
        folder = (std::filesystem::temp_directory_path() / ("zolt-layout-table-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(folder + "/dram");
        const std::string install = ZOLT_TEST_SOURCE_DIR "/install";
        setenv("DATA", (install + "/DATA").c_str(), 1);
        setenv("DRAM", (folder + "/dram").c_str(), 1);
        setenv("EXEC", install.c_str(), 1);
        std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", install.c_str());
        std::snprintf(DATA_DIR, sizeof DATA_DIR, "%s", (install + "/Q7-ZOLT/DATA").c_str());
        std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s", (folder + "/dram").c_str());
        std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", folder.c_str());
        Load_Tables();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    // The findings of the print of the row's project, one line each.
    static std::vector<std::string> Findings_Of(const Geometry& row, int32_t norm_kind = NORM_EC1_1_4_NA)
    {
        NORM_KIND = norm_kind;
        GERMAN_RULES = norm_kind == NORM_EC1_1_4_NA ? 1 : 0;
        Project_Record& p = *CURRENT_PROJECT;
        Location_Only(p);
        p.base_norm = norm_kind == NORM_DIN_1055_4 ? BASE_NORM_DIN_1055 : BASE_NORM_EUROCODE;
        for (int32_t* option : ALL_PRINT_OPTIONS) *option = 1;
        row.set(p);
        const std::string list = folder + "/Q7-ZOLT.NUV";
        const std::string pdf = folder + "/Q7-ZOLT.pdf";
        FILE* stream = std::fopen(list.c_str(), "w");
        Write_Print_List(stream);
        std::fclose(stream);
        std::ifstream in(list, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> out;
        std::stringstream lines(text.str());
        for (std::string line; std::getline(lines, line);)
            if (Cp437_Holds_Utf8(line)) out.push_back("print list: UTF-8 read as code page 437: " + Cp437_To_Utf8(line));
        const char* const headers[5] = {p.project_title, p.component_title, "", "Q7-ZOLT", "39"};
        Layout_Forget_Pages();
        Layout_Record(true);
        const int rendered = Render_NUV_To_PDF(list.c_str(), pdf.c_str(), headers);
        Layout_Record(false);
        EXPECT_EQ(rendered, 1) << row.name;
        if (const char* keep = std::getenv("ZOLT_LAYOUT_KEEP"))   // to look at the pages
            std::filesystem::copy_file(pdf, std::string(keep) + "/" + row.name + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        for (const Layout_Page& page : Layout_Pages())
            for (const Layout_Finding& f : Layout_Check_Page(page)) out.push_back(Layout_Finding_Text(f));
        Layout_Forget_Pages();
        return out;
    }

};

std::string Layout_Table::folder;

}  // namespace

// One row a load case: the case on, with every print option, under each
// of the three norm kinds.
TEST_F(Layout_Table, PrintedPagesOfTheLoadCases)
{
    auto on = [](int32_t Project_Record::*flag) { return [flag](Project_Record& p) { p.*flag = 1; }; };
    const Geometry rows[] = {
        {"location only", [](Project_Record&) {}},
        {"permeability", on(&Project_Record::permeability_enabled)},
        {"open walls", on(&Project_Record::open_walls_enabled)},
        {"solar racks", on(&Project_Record::solar_racks_enabled)},
        {"flag", on(&Project_Record::flag_enabled)},
        {"signboard", on(&Project_Record::signboard_enabled)},
        {"friction", on(&Project_Record::friction_enabled)},
        {"edged", on(&Project_Record::edged_enabled)},
        {"polygon", on(&Project_Record::polygon_enabled)},
        {"lattice", on(&Project_Record::lattice_enabled)},
        {"snow overhang", on(&Project_Record::snow_overhang_enabled)},
        {"snow guards", on(&Project_Record::snow_guard_enabled)},
        {"sphere", on(&Project_Record::sphere_enabled)},
        {"drift", on(&Project_Record::drift_enabled)},
        {"cylinder", on(&Project_Record::cylinder_enabled)},
        {"canopy", on(&Project_Record::canopy_enabled)},
        {"facade", on(&Project_Record::facade_enabled)},
        {"resultant", on(&Project_Record::resultant_enabled)},
        {"height jump", on(&Project_Record::height_jump_enabled)},
        {"free wall", on(&Project_Record::free_wall_enabled)},
        {"free roof", on(&Project_Record::free_roof_enabled)},
        {"curved roof", on(&Project_Record::curved_roof_enabled)},
        {"dome", [](Project_Record& p) { p.curved_roof_enabled = 1; p.curved_roof_type = CURVED_ROOF_DOME; }},
        {"free wall with one return",
         [](Project_Record& p) { p.free_wall_enabled = 1; p.free_wall_form = FREE_WALL_ONE_RETURN; }},
        {"free wall with two returns",
         [](Project_Record& p) { p.free_wall_enabled = 1; p.free_wall_form = FREE_WALL_TWO_RETURNS; }},
        {"edged at capacity", [](Project_Record& p) { p.edged_enabled = 1; p.edged_profile_count = EDGED_PROFILE_CAPACITY; }},
        {"polygon at capacity",
         [](Project_Record& p) { p.polygon_enabled = 1; p.polygon_profile_count = POLYGON_PROFILE_CAPACITY; }},
        {"long project and place names", [](Project_Record& p) {
             p.flag_enabled = 1;
             std::snprintf(p.project_title, sizeof p.project_title, "%s", "Neubau Turnhalle Westpark");
             std::snprintf(p.location_name, sizeof p.location_name, "%s", "Hohenstein-Ernstthal, Sachsen Nord");
         }},
    };
    for (int32_t norm : {NORM_EC1_1_4_NA, NORM_EC1_1_4, NORM_DIN_1055_4})
        for (const Geometry& row : rows) {
            const std::vector<std::string> found = Findings_Of(row, norm);
            std::string all;
            for (const std::string& f : found) all += "  " + f + "\n";
            EXPECT_TRUE(found.empty()) << row.name << " (norm kind " << norm << "): " << found.size() << " findings\n" << all;
        }
}
