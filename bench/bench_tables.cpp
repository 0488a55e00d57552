#include "bench_tables.h"

#include <string>

void Use_Shipped_EC1_Tables(NAD_EC1_Block* block)
{
    const std::string nad = ZOLT_BENCH_SOURCE_DIR "/install/DATA/NAD";
    Read_EC1_Table_Defs_From((nad + "/ZOLT-Tabs.def").c_str(), block);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "EC-Standardparameter", block);
    Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "Deutschland", block);
    CURRENT_EC1_BLOCK = block;
    NORM_KIND = NORM_EC1_1_4_NA;
    GERMAN_RULES = 1;
}
