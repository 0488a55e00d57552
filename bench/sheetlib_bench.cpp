// A page of 2,000 view-area items, headless: one rebuild (clear, adders,
// finish, which repaints the visible part) per iteration; target under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "cp437.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"

namespace {

int BENCH_AREA = -1;
double VALUES[200];
int32_t FLAGS[200], ON = 1;
Option_Entry OPTIONS[3];
char LABELS[16][32];

// The main window's page area on a headless sheet, once.
void Open_Bench_Page()
{
    if (BENCH_AREA >= 0) return;
    setenv("VKD_BACKEND", "headless", 1);
    Init_Grafik_Mode_();
    Init_RFont_();
    Init_Prop_Sheets_();
    Set_NoFrameFlag_to_Next_PropSheet_();
    Define_Prop_Sheet_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1, 0, 0, "", 100, -2);
    BENCH_AREA = Create_View_Area(13, 54, _NPIXEL_X - 28, _NPIXEL_Y - 14, 0, 1);
    Activate_Prop_Sheet_();
    const int ink = Nearest_RGB_Color_(0, 0, 0), red = Nearest_RGB_Color_(200, 0, 0);
    OPTIONS[0] = {ink, "Binnenland"};
    OPTIONS[1] = {red, "Küste"_cp};
    OPTIONS[2] = {ink, "Inseln"};
    for (int i = 0; i < 16; ++i) std::snprintf(LABELS[i], sizeof LABELS[i], "c_pe,10 Bereich %c"_cp, 'A' + i);
}

// 100 rows of 20 items (texts, a line, a box, fields, marks, an option list
// and a click area), 2,200 pixels high: about 40 rows are visible.
void Build_Bench_Page()
{
    const int area = BENCH_AREA;
    const int ink = Nearest_RGB_Color_(0, 0, 0), red = Nearest_RGB_Color_(200, 0, 0);
    Clear_View_Area(area);
    for (int row = 0; row < 100; ++row) {
        const int y = 20 + row * 22;
        for (int k = 0; k < 12; ++k)
            Add_Text(area, 10 + k * 40, y, LABELS[(row + k) % 16], 0x1003 | (k == 0 ? TEXT_BOLD : 0), ink, 0);
        Add_Line(area, 5, y + 5, 500, y + 5, red);
        Add_Filled_Box(area, 480, y - 10, 500, y, red);
        Add_Number_Field(area, 300, y, &VALUES[row], "%7.2f", 0x1003, ink, &ON);
        Add_Number_Field(area, 380, y, &VALUES[row + 100], "%7.2f", 0x1003, ink, &ON);
        Add_Check_Box(area, 30, y, "Ansatz", 0x1003, ink, &FLAGS[row], &ON);
        Add_Radio_Button(area, 130, y, "ja", 0x1003, ink, 1, &FLAGS[row + 100], &ON);
        Add_Option_List(area, 200, y, OPTIONS, 0x1003, 10, 3, &FLAGS[row + 100], &ON);
        Add_Click_Area(area, 0, y - 10, 10, y, row, nullptr);
    }
}

}  // namespace

// The whole rebuild of the page protocol: clear, adders, finish (which
// repaints the visible part).  Target: under 2 ms.
static void Page_Of_2000_Items_Rebuilt(benchmark::State& state)
{
    Open_Bench_Page();
    for (auto _ : state) {
        Build_Bench_Page();
        Finish_View_Area(BENCH_AREA);
        benchmark::DoNotOptimize(VIEW_AREAS[BENCH_AREA].content_height);
    }
}
BENCHMARK(Page_Of_2000_Items_Rebuilt)->Unit(benchmark::kMillisecond);

// The two halves: the library's own work (clear and adders, with their
// text measuring), and the repaint, most of which is the desktop layer's
// text drawing.
static void Page_Of_2000_Items_Built(benchmark::State& state)
{
    Open_Bench_Page();
    for (auto _ : state) {
        Build_Bench_Page();
        benchmark::DoNotOptimize(VIEW_AREAS[BENCH_AREA].content_height);
    }
}
BENCHMARK(Page_Of_2000_Items_Built)->Unit(benchmark::kMillisecond);

static void Page_Of_2000_Items_Redrawn(benchmark::State& state)
{
    Open_Bench_Page();
    Build_Bench_Page();
    Finish_View_Area(BENCH_AREA);
    const Scrollable_View_Area& a = VIEW_AREAS[BENCH_AREA];
    for (auto _ : state) Draw_View_Area(0, 0, 0, a.x1, a.y1, a.x2, a.y2, BENCH_AREA);
}
BENCHMARK(Page_Of_2000_Items_Redrawn)->Unit(benchmark::kMillisecond);
