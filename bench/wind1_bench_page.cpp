// The "Wind(1)" page the benchmarks build (see wind1_bench_page.h).
#include "wind1_bench_page.h"

#include "bench_page_area.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "building/roof_codes.h"
#include "nad/ec1_tables.h"
#include "quibwin.h"
#include "record/project_record.h"
#include "sheetlib/view_area.h"

namespace {

int WIND1_BENCH_AREA = -1;
NAD_EC1_Block WIND1_BENCH_TABLES{};

}  // namespace

int Open_Wind1_Bench_Page()
{
    if (WIND1_BENCH_AREA >= 0) return WIND1_BENCH_AREA;
    WIND1_BENCH_AREA = Open_Bench_Page_Area();
    const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
    const std::string nad = (source / "install/DATA/NAD").string();
    Read_EC1_Table_Defs_From((nad + "/ZOLT-Tabs.def").c_str(), &WIND1_BENCH_TABLES);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "EC-Standardparameter", &WIND1_BENCH_TABLES);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "Deutschland", &WIND1_BENCH_TABLES);
    CURRENT_EC1_BLOCK = &WIND1_BENCH_TABLES;
    NORM_KIND = NORM_EC1_1_4_NA;
    GERMAN_RULES = 1;

    Project_Record& p = *CURRENT_PROJECT;
    p.building_enabled = 1;
    p.building_height = 16;
    p.building_width = 10;
    p.building_depth = 14;
    p.roof_form = ROOF_MONO_PITCH;
    p.roof_pitch = 10;
    p.overhang_front = 0.5;
    p.overhang_right = 0.8;
    p.base_norm = BASE_NORM_EUROCODE;
    // A constant gust pressure: zone 2 inland up to 10 m.
    p.simplified_q = 1;
    p.user_profile = 0;
    p.site_profile = 3;
    p.simplified_building_height = 10;
    p.altitude_factor = 1;
    p.wind_zone = 2;
    p.increased_loads_enabled = 1;
    p.wall_load_area_count = 5;
    p.roof_load_area_count = 5;
    for (int i = 0; i < 5; ++i) p.wall_load_areas[i] = p.roof_load_areas[i] = 1.0 + 2.0 * i;
    return WIND1_BENCH_AREA;
}
