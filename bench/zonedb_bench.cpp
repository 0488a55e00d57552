// ZOLT-DB with the full municipality table packed from the project's data
// files: loading the table, a sort, a filter, and a row click up to the next
// drawn frame (table, map and details panel on the headless screen).
// Targets: load under 50 ms, sort and filter under 10 ms, a click under 16 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "quibwin.h"
#include "zonedb/main_sheet.h"
#include "zonedb/municipality_table.h"
#include "zonedb/overview_map.h"
#include "zonedb/row_filters.h"
#include "zonedb/table_sort.h"
#include "zonedb/zonedb_folders.h"

namespace {

namespace fs = std::filesystem;

fs::path ZONEDB_BENCH_FOLDER;

void Remove_Zonedb_Bench_Folder()
{
    std::error_code ignored;
    fs::remove_all(ZONEDB_BENCH_FOLDER, ignored);
}

bool Prepare_Zonedb_Table()
{
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    ready = 0;
    const fs::path data = ZOLT_ZONE_DATA_DIR;
    const fs::path packer = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zolt_pack";
    if (!fs::exists(packer)) return false;
    const fs::path root = fs::temp_directory_path() / ("zolt-zonedb-bench-" + std::to_string(getpid()));
    fs::create_directories(root / "Q7-ZOLT" / "DATA");
    fs::create_directories(root / "temp");
    ZONEDB_BENCH_FOLDER = root;
    std::atexit(Remove_Zonedb_Bench_Folder);
    const std::string command = packer.string() + " " + (data / "municipalities.csv").string() + " " +
                                (data / "regions.csv").string() + " " + (data / "windzones.csv").string() + " " +
                                (data / "snowzones.csv").string() + " " + (root / "Q7-ZOLT" / "DATA").string() +
                                " > /dev/null";
    if (std::system(command.c_str()) != 0) return false;
    if (!zonedb::Set_Program_Folders(root.c_str(), (root / "temp").c_str())) return false;
    ready = 1;
    return true;
}

void Load_Once()
{
    if (zonedb::MUNICIPALITY_COUNT > 0) return;
    zonedb::Load_Zone_Table();
    zonedb::Build_Row_Index();
}

void BM_Zonedb_Load_Table(benchmark::State& state)
{
    if (!Prepare_Zonedb_Table()) {
        state.SkipWithError("no packer");
        return;
    }
    for (auto _ : state) {
        zonedb::Free_Zone_Table();
        zonedb::Load_Zone_Table();
        zonedb::Build_Row_Index();
    }
    if (zonedb::MUNICIPALITY_COUNT != 11004) state.SkipWithError("not the full table");
}
BENCHMARK(BM_Zonedb_Load_Table)->Unit(benchmark::kMillisecond);

void BM_Zonedb_Sort_By_Name(benchmark::State& state)
{
    if (!Prepare_Zonedb_Table()) {
        state.SkipWithError("no packer");
        return;
    }
    Load_Once();
    zonedb::SORT_COLUMN = 1;
    int direction = zonedb::SORT_ASCENDING;
    for (auto _ : state) {
        zonedb::SORT_DIRECTION = direction;
        zonedb::Sort_Row_Index();
        direction = direction == zonedb::SORT_ASCENDING ? zonedb::SORT_DESCENDING : zonedb::SORT_ASCENDING;
    }
}
BENCHMARK(BM_Zonedb_Sort_By_Name)->Unit(benchmark::kMillisecond);

void BM_Zonedb_Filter(benchmark::State& state)
{
    if (!Prepare_Zonedb_Table()) {
        state.SkipWithError("no packer");
        return;
    }
    Load_Once();
    zonedb::ROW_FILTER = zonedb::Initial_Row_Filter();
    zonedb::ROW_FILTER.all_off = 0;
    zonedb::ROW_FILTER.name_on = 1;
    std::snprintf(zonedb::ROW_FILTER.name_pattern, sizeof zonedb::ROW_FILTER.name_pattern, "Neu*");
    zonedb::ROW_FILTER.height = {1, zonedb::FILTER_LESS, "  1000"};
    zonedb::ROW_FILTER.key_on = 1;
    std::snprintf(zonedb::ROW_FILTER.key_pattern, sizeof zonedb::ROW_FILTER.key_pattern, "0???????");
    for (auto _ : state) zonedb::Apply_Row_Filters();
    zonedb::Clear_Row_Filters();
}
BENCHMARK(BM_Zonedb_Filter)->Unit(benchmark::kMillisecond);

// The work of a row click on the main sheet: the table rebuilt, the map and
// the details panel drawn, the frame shown.
void BM_Zonedb_Row_Click(benchmark::State& state)
{
    if (!Prepare_Zonedb_Table()) {
        state.SkipWithError("no packer");
        return;
    }
    Load_Once();
    setenv("VKD_BACKEND", "headless", 0);
    setenv("VKD_WINDOW_SIZE", "1098x750", 0);
    Init_RFont_();
    Init_Grafik_Mode_();
    Init_Prop_Sheets_();
    zonedb::Define_Main_Sheet();
    zonedb::Project_To_Overview_Map();
    zonedb::OVERVIEW_SCHEME = zonedb::SCHEME_WIND_ZONES;
    int i = 0;
    for (auto _ : state) {
        zonedb::SELECTED_MUNICIPALITY = zonedb::ROW_INDEX[(i++ * 37) % zonedb::MUNICIPALITY_COUNT];
        zonedb::Draw_Table();
        zonedb::Draw_Details_Panel();
        pxFlsh_();
    }
    Undefine_Prop_Sheet_();
}
BENCHMARK(BM_Zonedb_Row_Click)->Unit(benchmark::kMillisecond);

}  // namespace
