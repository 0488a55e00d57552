#include <cstdio>

#include "record/program_folders.h"
#include "store/project_store.h"

const char* Project_Store_Path()
{
    static char path[FOLDER_CAPACITY + 16];
    std::snprintf(path, sizeof path, "%s/%s", DRAM_DIR, STORE_FILE_NAME);
    return path;
}
