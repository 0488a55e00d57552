// Fuzzing the packer's CSV input: the bytes are at once the municipalities,
// the regions, the wind zones and the snow zones; the packer's own readers
// and writers run on them (its source is compiled in, its main renamed).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#define main Zolt_Pack_Main
#include "tools/zolt_pack.cpp"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        char made[] = "/tmp/pack-csv-fuzz-XXXXXX";
        if (mkdtemp(made) == nullptr) std::abort();
        return std::string(made);
    }();
    const std::string csv = folder + "/input.csv";
    FILE* f = std::fopen(csv.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    const std::vector<Csv_Row> rows = Read_Csv(csv.c_str());
    const std::map<std::string, int> zones = Read_Wind_Zones(csv.c_str());
    const Zone_Table wind_rows = Read_Wind_Zone_Rows(csv.c_str());
    const Zone_Table snow_rows = Read_Snow_Zones(csv.c_str());
    Write_Table(rows, zones, &wind_rows, &snow_rows, folder + "/ZOLT.bin");
    Write_Regions(rows, folder + "/ZOLT-Tree.DAT");
    return 0;
}
