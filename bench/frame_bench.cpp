// One full frame of the main window, headless: clear, 500 texts, 200 lines,
// present.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>

#include "cp437.h"
#include "quibwin.h"
#include "vkd_internal.h"

static void Frame_With_Texts_And_Lines(benchmark::State& state)
{
    setenv("VKD_BACKEND", "headless", 1);
    Init_Grafik_Mode_();
    Init_RFont_();
    Vkd_Resize_Frame(548, 1000);
    pxView_(0, 0, 547, 999);
    const int background = GetVKDColor_(-1), ink = _BLACK_CI, red = _RED_CI;
    char texts[8][40];
    for (int i = 0; i < 8; ++i)
        std::snprintf(texts[i], sizeof texts[i], "%s %d,%02d kN/m%s", i % 2 ? "q_p(z) =" : "s_k =", i, 5 * i,
                      "²"_cp);
    const int fonts[] = {0x1000, 0x1002, 0x1003, 0x1006};
    for (auto _ : state) {
        pxFgc_(background);
        pxRect_(0, 0, 547, 999);
        pxFgc_(ink);
        for (int i = 0; i < 500; ++i) {
            Pop_RFont_(fonts[i % 4]);
            pxText_(8 + (i % 3) * 170, 14 + (i / 3) * 6, texts[i % 8], 40);
            Push_RFont_();
        }
        pxFgc_(red);
        for (int i = 0; i < 200; ++i) pxLine_(i * 2, 0, 547 - i, 999 - i * 3);
        Vkd_Present();
        benchmark::DoNotOptimize(VKD_FRAME[1000]);
    }
}
BENCHMARK(Frame_With_Texts_And_Lines)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
