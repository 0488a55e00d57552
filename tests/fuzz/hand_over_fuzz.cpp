// Fuzzing the reader of the hand-over file that the zone database program
// leaves for the main program: any file gives a plausible record or none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "basedata/location_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        char folder[] = "/tmp/hand-over-fuzz-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        return std::string(folder) + "/ZOLT-DB.rtv";
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    Zone_Record_Values v{};
    if (Read_Hand_Over_File(path.c_str(), 0, &v) && std::memchr(v.name, 0, sizeof v.name) == nullptr) std::abort();
    return 0;
}
