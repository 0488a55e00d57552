// Fuzzing the readers of NAD files and EC1 table files: no input may crash
// them or make them read or write out of bounds.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "nad/ec1_tables.h"
#include "nad/nad_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (stream == nullptr) return 0;
    static NAD_Record record;
    record = NAD_Record{};
    Read_NAD_File(stream, &record);
    std::rewind(stream);
    NAD_EC1_Block block{};
    Read_EC1_Set_Body(stream, &block);
    std::fclose(stream);
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) Unload_EC1_Table(&block, i);

    // The definition reader takes a path.
    static const std::string path = "/tmp/zolt-fuzz-defs-" + std::to_string(getpid());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    NAD_EC1_Block defs{};
    Read_EC1_Table_Defs_From(path.c_str(), &defs);
    Read_EC1_Value_Set(path.c_str(), "Deutschland", &defs);
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) Unload_EC1_Table(&defs, i);
    // An empty definition file releases the definitions read above.
    file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) std::fclose(file);
    Read_EC1_Table_Defs_From(path.c_str(), &defs);
    return 0;
}
