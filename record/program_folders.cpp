#include "record/program_folders.h"

#include <cstdio>

#include "quibwin.h"
#include "work_files.h"

char EXEC_DIR[FOLDER_CAPACITY];
char DATA_DIR[FOLDER_CAPACITY];
char DRAM_DIR[FOLDER_CAPACITY];
char TEMP_DIR[FOLDER_CAPACITY];
char LIBRARY_NAME[66];

// A folder whose path does not fit counts as missing.
static int Copy_Folder(char* out, const char* name, const char* value, const char* tail)
{
    if (std::snprintf(out, FOLDER_CAPACITY, "%s%s", value, tail) < FOLDER_CAPACITY) return 1;
    std::fprintf(stderr, "Q7-ZOLT: the desktop folder %s is too long (at most %d characters)\n", name,
                 FOLDER_CAPACITY - 1);
    return 0;
}

int Read_Program_Folders()
{
    if (!Desktop_Folders_Set("Q7-ZOLT", {"EXEC", "DRAM", "TEMP"})) return 0;
    const char* exec = VKDGetEnv_("EXEC");
    if (!Copy_Folder(EXEC_DIR, "EXEC", exec, "") || !Copy_Folder(DATA_DIR, "EXEC", exec, "/Q7-ZOLT/DATA")) return 0;
    if (!Copy_Folder(DRAM_DIR, "DRAM", VKDGetEnv_("DRAM"), "")) return 0;
    if (!Copy_Folder(TEMP_DIR, "TEMP", VKDGetEnv_("TEMP"), "")) return 0;
    // The store is saved into DRAM by renaming a new file over the old one:
    // a folder others can write into (a shared 1777 folder) would let them
    // plant a link there that redirects the save.
    if (!Is_Own_Data_Folder(DRAM_DIR)) {
        std::fprintf(stderr,
                     "Q7-ZOLT: data folder DRAM=%s refused: it must be a folder (no link) of your own "
                     "that no one else may write\n",
                     DRAM_DIR);
        return 0;
    }
    // The work files have fixed names in TEMP: a folder that someone else
    // can reach into (a link, another user's folder, one open to others) is
    // refused like a missing one.
    if (!Is_Private_Work_Folder(TEMP_DIR)) {
        std::fprintf(stderr,
                     "Q7-ZOLT: work folder TEMP=%s refused: it must be a folder (no link) of your own "
                     "with mode 0700\n",
                     TEMP_DIR);
        return 0;
    }
    return 1;
}
