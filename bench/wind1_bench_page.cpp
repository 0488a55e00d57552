// The "Wind(1)" page the benchmarks build (see wind1_bench_page.h).
#include "wind1_bench_page.h"

#include "bench_page_area.h"
#include "bench_tables.h"

#include <cstdlib>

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
    Use_Shipped_EC1_Tables(&WIND1_BENCH_TABLES);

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
