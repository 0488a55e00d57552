// The whole print of a project: the print list of a closed building with
// every print option on, written and rendered to PDF (goal: under 100 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "record/zone_values.h"
#include "bench_folders.h"
#include "bench_print_list.h"
#include "frame/print_driver.h"
#include "record/program_folders.h"
#include "record/project_record.h"

namespace {

void Print_Whole_Project(benchmark::State& state)
{
    const std::filesystem::path folder = Use_Bench_Folders();
    Reset_Project_Record(CURRENT_PROJECT);
    CURRENT_PROJECT->wind_zone = 2;
    CURRENT_PROJECT->snow_zone = 3;
    CURRENT_PROJECT->building_enabled = 1;
    Set_Wind_Zone_Values();
    Compute_Ground_Snow_Load();
    Compute_Altitude_Factor();
    Set_All_Print_Options(1);

    Write_And_Render_Print_List(state, folder);
}

}  // namespace

BENCHMARK(Print_Whole_Project)->Unit(benchmark::kMillisecond);
