#include "bench_print_list.h"

#include <cstdio>
#include <string>

#include "desktop/nuv_render.h"
#include "frame/print_driver.h"

void Write_And_Render_Print_List(benchmark::State& state, const std::filesystem::path& folder)
{
    const std::string list = (folder / "Q7-ZOLT.NUV").string();
    const std::string pdf = (folder / "Q7-ZOLT.pdf").string();
    const char* const headers[5] = {"Bauvorhaben", "Lastannahmen", "", "Q7-ZOLT", "39"};
    for (auto _ : state) {
        FILE* stream = std::fopen(list.c_str(), "w");
        Write_Print_List(stream);
        std::fclose(stream);
        benchmark::DoNotOptimize(Render_NUV_To_PDF(list.c_str(), pdf.c_str(), headers));
    }
    state.counters["list_bytes"] = static_cast<double>(std::filesystem::file_size(list));
}
