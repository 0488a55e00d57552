// A full build of the "Wind(1)" page, headless, with the closed building of
// wind1_bench_page.h and the five load-case sections appended below it
// switched on: resultant force, free-standing roof (blocked multibay),
// curved roof, cylinder and sphere.  Target: under 3 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "frame/page_builders.h"
#include "record/project_record.h"
#include "sheetlib/view_area.h"
#include "wind1_bench_page.h"

namespace {

void Switch_Cases(int32_t on)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.resultant_enabled = on;
    p.free_roof_enabled = on;
    p.free_roof_type = 3;
    p.free_roof_blocked = 1;
    p.free_roof_blockage = 0.5;
    p.curved_roof_enabled = on;
    p.cylinder_enabled = on;
    p.sphere_enabled = on;
}

}  // namespace

// One build of the page with the five load-case sections on.
static void Wind1_Page_With_Load_Cases_Built(benchmark::State& state)
{
    const int area = Open_Wind1_Bench_Page();
    Switch_Cases(1);
    for (auto _ : state) {
        Build_Wind1_Page(area);
        benchmark::DoNotOptimize(VIEW_AREAS[area].content_height);
    }
    Switch_Cases(0);
}
BENCHMARK(Wind1_Page_With_Load_Cases_Built)->Unit(benchmark::kMillisecond);
