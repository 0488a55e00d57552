#include "frame/program_folders.h"

#include <cstdio>

#include "quibwin.h"

char EXEC_DIR[FOLDER_CAPACITY];
char DATA_DIR[FOLDER_CAPACITY];
char DRAM_DIR[FOLDER_CAPACITY];
char TEMP_DIR[FOLDER_CAPACITY];
char LIBRARY_NAME[66];

int Read_Program_Folders()
{
    const char* exec = VKDGetEnv_("EXEC");
    if (exec == nullptr) return 0;
    std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", exec);
    std::snprintf(DATA_DIR, sizeof DATA_DIR, "%s/Q7-ZOLT/DATA", EXEC_DIR);

    const char* dram = VKDGetEnv_("DRAM");
    if (dram == nullptr) return 0;
    std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s", dram);

    const char* temp = VKDGetEnv_("TEMP");
    if (temp == nullptr) return 0;
    std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", temp);
    return 1;
}
