// Painting the "Wind(1)" sketch of a narrow hipped roof (h 16, b 4, d 40,
// α 45°/20°) from the right and from the front, headless, with its zone
// marks placed clear of each other: the cost a scroll of the page pays per
// sketch.  Target: under 5 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "building/cpe_hipped_roof.h"
#include "building/roof_codes.h"
#include "building/roof_section_grid.h"
#include "building/wind1_sketches.h"
#include "record/project_record.h"
#include "quibwin.h"

namespace {

void Set_Narrow_Hipped_Roof()
{
    setenv("VKD_BACKEND", "headless", 1);
    Init_Grafik_Mode_();
    Init_RFont_();
    *CURRENT_PROJECT = Project_Record{};
    CURRENT_PROJECT->building_height = 16;
    CURRENT_PROJECT->building_width = 4;
    CURRENT_PROJECT->building_depth = 40;
    CURRENT_PROJECT->roof_form = ROOF_HIPPED;
    CURRENT_PROJECT->roof_pitch = 45;
    CURRENT_PROJECT->roof_pitch2 = 20;
    for (auto& z : HIPPED_ZONES_RIGHT) z = {-0.5, 0, -0.5, 0, -0.5};
    for (auto& z : HIPPED_ZONES_FRONT) z = {-0.5, 0, -0.5, 0, -0.5};
    ROOF_SIDE_SKETCH_SCALE = 5.5;    // 220 pixels high for d 40
    ROOF_FRONT_SKETCH_SCALE = 8.25;  // 330 pixels long for d 40
    Keep_Wind1_Sketch_Inputs();
}

void Narrow_Hipped_Side_Sketch(benchmark::State& state)
{
    Set_Narrow_Hipped_Roof();
    for (auto _ : state) Draw_Hipped_Roof_Side_Sketch(0, 0, 522, 300, nullptr);
}
BENCHMARK(Narrow_Hipped_Side_Sketch)->Unit(benchmark::kMillisecond);

void Narrow_Hipped_Front_Sketch(benchmark::State& state)
{
    Set_Narrow_Hipped_Roof();
    for (auto _ : state) Draw_Hipped_Roof_Front_Sketch(0, 0, 522, 300, nullptr);
}
BENCHMARK(Narrow_Hipped_Front_Sketch)->Unit(benchmark::kMillisecond);

}  // namespace
