// A full build of the "Wind(1)" page, headless (the page of
// wind1_bench_page.h).  Target: under 3 ms.
#include <benchmark/benchmark.h>

#include "frame/page_builders.h"
#include "sheetlib/view_area.h"
#include "wind1_bench_page.h"

// One build: corrections, inputs, gust pressures, the kernels of every
// direction, tables, sketch areas and load areas, and the repaint of the
// visible part by Finish_View_Area.
static void Wind1_Page_Built(benchmark::State& state)
{
    const int area = Open_Wind1_Bench_Page();
    for (auto _ : state) {
        Build_Wind1_Page(area);
        benchmark::DoNotOptimize(VIEW_AREAS[area].content_height);
    }
}
BENCHMARK(Wind1_Page_Built)->Unit(benchmark::kMillisecond);
