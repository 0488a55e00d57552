// Fuzzing the readers of the zone database: the bytes are at once the zone
// table "ZOLT.bin" (scanned record by record) and the region file
// "ZOLT-Tree.DAT" (district and federal state of a key).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "basedata/location_lookup.h"
#include "record/zone_table_scan.h"
#include "record/program_folders.h"

namespace {

int Visit_All(const Zone_Record_Values* record, void* user)
{
    // Every record read must hold a terminated name.
    if (std::memchr(record->name, 0, sizeof record->name) == nullptr) std::abort();
    ++*static_cast<int*>(user);
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        char folder[] = "/tmp/zone-table-fuzz-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        std::snprintf(DATA_DIR, sizeof DATA_DIR, "%s", folder);
        std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", folder);
        return true;
    }();
    (void)ready;
    const std::string table = std::string(DATA_DIR) + "/ZOLT.bin";
    const std::string tree = std::string(DATA_DIR) + "/ZOLT-Tree.DAT";
    for (const std::string& path : {table, tree}) {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) return 0;
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    int count = 0;
    Scan_Zone_Table(Visit_All, &count);
    char district[50], state[50];
    Look_Up_Region_Names_In(tree.c_str(), 5711000, district, state, sizeof district);
    if (std::strlen(district) >= sizeof district || std::strlen(state) >= sizeof state) std::abort();
    return 0;
}
