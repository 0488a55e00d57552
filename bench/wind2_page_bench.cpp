// The "Wind(2)" page with every section on and every list at its capacity
// (facade elements 33, sharp-edged sections 20, polygonal sections 10),
// built headless (target: under 3 ms); and the whole print of a project with
// the closed building and every load case on, written and rendered to PDF
// (target: under 100 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "record/zone_values.h"
#include "bench_folders.h"
#include "bench_print_list.h"
#include "frame/page_builders.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"
#include "bench_page_area.h"
#include "bench_tables.h"

namespace {

int WIND2_BENCH_AREA = -1;
NAD_EC1_Block WIND2_BENCH_TABLES{};

void Load_Bench_Tables()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Use_Shipped_EC1_Tables(&WIND2_BENCH_TABLES);
}

// Every load case of both wind pages and every snow section on, the lists
// full, a location in wind zone 2 and snow zone 2.
void Switch_Every_Case_On()
{
    Project_Record& p = *CURRENT_PROJECT;
    Reset_Project_Record(&p);
    p.wind_zone = 2;
    p.snow_zone = 3;
    Set_Wind_Zone_Values();
    Compute_Ground_Snow_Load();
    Compute_Altitude_Factor();
    p.building_enabled = 1;
    for (int32_t* flag : {&p.resultant_enabled, &p.free_roof_enabled, &p.curved_roof_enabled, &p.cylinder_enabled,
                          &p.sphere_enabled, &p.permeability_enabled, &p.open_walls_enabled, &p.canopy_enabled,
                          &p.facade_enabled, &p.free_wall_enabled, &p.flag_enabled, &p.signboard_enabled,
                          &p.friction_enabled, &p.edged_enabled, &p.polygon_enabled, &p.lattice_enabled,
                          &p.snow_overhang_enabled, &p.snow_guard_enabled, &p.height_jump_enabled, &p.drift_enabled, &p.solar_racks_enabled})
        *flag = 1;
    p.opening_area_front = 2;
    p.opening_area_right = 1;
    p.facade_element_count = 33;
    p.edged_profile_count = 20;
    p.polygon_profile_count = 10;
}

void Open_Wind2_Bench_Page()
{
    if (WIND2_BENCH_AREA >= 0) return;
    Use_Bench_Folders();
    WIND2_BENCH_AREA = Open_Bench_Page_Area();
    Load_Bench_Tables();
}

}  // namespace

static void Wind2_Page_With_Every_Section_Built(benchmark::State& state)
{
    Open_Wind2_Bench_Page();
    Switch_Every_Case_On();
    for (auto _ : state) {
        Build_Wind2_Page(WIND2_BENCH_AREA);
        benchmark::DoNotOptimize(VIEW_AREAS[WIND2_BENCH_AREA].content_height);
    }
}
BENCHMARK(Wind2_Page_With_Every_Section_Built)->Unit(benchmark::kMillisecond);

static void Print_Of_Every_Case_Written_And_Rendered(benchmark::State& state)
{
    const std::filesystem::path folder = Use_Bench_Folders();
    Load_Bench_Tables();
    Switch_Every_Case_On();
    Write_And_Render_Print_List(state, folder);
}
BENCHMARK(Print_Of_Every_Case_Written_And_Rendered)->Unit(benchmark::kMillisecond);
