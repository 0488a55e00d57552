// The snow side, headless: a full build of the "Schnee" page with every
// section open (target: under 3 ms), and the chapter "Schneelasten" with
// every section written and rendered to PDF (target: under 50 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/nuv_render.h"
#include "frame/page_builders.h"
#include "record/print_list.h"
#include "snow/snow_chapter.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"
#include "snow/snow_rules.h"
#include "bench_page_area.h"

namespace {

int SNOW_BENCH_AREA = -1;
NAD_EC1_Block SNOW_BENCH_TABLES{};

// A duo-pitch roof with every snow section on, the German annex switches,
// the North German Plain (its extra blocks), s_k = 0.85 kN/m².
void Set_Snow_Bench_Record()
{
    Project_Record& p = *CURRENT_PROJECT;
    p.snow_like_wind = 0;
    p.snow_roof_form = ROOF_DUO_PITCH;
    p.snow_symmetric = 0;
    p.snow_pitch = 20;
    p.snow_pitch2 = 35;
    p.snow_min_plan_dimension = 60;
    p.s_k = 0.85;
    p.remark_no = REMARK_NORTH_GERMAN_PLAIN;
    p.base_norm = BASE_NORM_EUROCODE;
    p.snow_overhang_enabled = p.snow_guard_enabled = p.height_jump_enabled = 1;
    p.drift_enabled = p.solar_racks_enabled = 1;
    p.solar_rack_height = 0.6;
    p.height_jump_b2 = 2;
}

void Open_Snow_Bench_Page()
{
    if (SNOW_BENCH_AREA >= 0) return;
    SNOW_BENCH_AREA = Open_Bench_Page_Area();
    const std::string nad = std::string(ZOLT_BENCH_SOURCE_DIR) + "/install/DATA/NAD";
    Read_EC1_Table_Defs_From((nad + "/ZOLT-Tabs.def").c_str(), &SNOW_BENCH_TABLES);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "Deutschland", &SNOW_BENCH_TABLES);
    CURRENT_EC1_BLOCK = &SNOW_BENCH_TABLES;
    NORM_KIND = NORM_EC1_1_4_NA;
    GERMAN_RULES = 1;
}

}  // namespace

static void Snow_Page_Built(benchmark::State& state)
{
    Open_Snow_Bench_Page();
    Set_Snow_Bench_Record();
    for (auto _ : state) {
        Build_Snow_Page(SNOW_BENCH_AREA);
        benchmark::DoNotOptimize(VIEW_AREAS[SNOW_BENCH_AREA].content_height);
    }
}
BENCHMARK(Snow_Page_Built)->Unit(benchmark::kMillisecond);

static void Snow_Chapter_Printed(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zolt-snow-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("EXEC", ZOLT_BENCH_SOURCE_DIR "/install", 1);
    std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", ZOLT_BENCH_SOURCE_DIR "/install");
    Set_Snow_Bench_Record();
    const std::string list = (folder / "snow.NUV").string();
    const std::string pdf = (folder / "snow.pdf").string();
    const char* const headers[5] = {"Bauvorhaben", "Lastannahmen", "", "Q7-ZOLT", "1"};
    for (auto _ : state) {
        FILE* stream = std::fopen(list.c_str(), "w");
        std::fputs(PRINT_LIST_HEADER, stream);
        Print_Snow_Chapter(stream);
        std::fclose(stream);
        benchmark::DoNotOptimize(Render_NUV_To_PDF(list.c_str(), pdf.c_str(), headers));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Snow_Chapter_Printed)->Unit(benchmark::kMillisecond);
