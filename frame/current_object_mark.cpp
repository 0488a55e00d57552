// Attributing a print to this program: while a print list is shown or
// printed, the fourth line of the current-object file names "Q7-ZOLT";
// afterwards the lines are written back as they were read.
#include <cstring>
#include <strings.h>

#include "frame/print_filing.h"
#include "record/program_folders.h"
#include "quibwin.h"
#include "work_files.h"

char CURRENT_OBJECT_LINES[CURRENT_OBJECT_LINE_COUNT][CURRENT_OBJECT_LINE_SIZE];
int32_t CURRENT_OBJECT_LINE_TOTAL = 0;

namespace {

bool LINES_READ = false;
bool LINES_AVAILABLE = false;
int32_t LAST_FLAG = 0;
char OBJECT_FILE[FOLDER_CAPACITY + 16];

}  // namespace

void Mark_Current_Object(int32_t flag)
{
    if (strcasecmp(CurOb_Programname_(), "Q7-ZOLT") == 0) return;
    if (!LINES_READ) {
        LINES_READ = true;
        const char* named = VKDGetEnv_("QUIBOBJ");
        if (named && named[0]) std::snprintf(OBJECT_FILE, sizeof OBJECT_FILE, "%s", named);
        else if (TEMP_DIR[0]) std::snprintf(OBJECT_FILE, sizeof OBJECT_FILE, "%s/#CURRENT.OBJ", TEMP_DIR);
        else return;
        FILE* file = std::fopen(OBJECT_FILE, "r");
        if (!file) return;
        CURRENT_OBJECT_LINE_TOTAL = 0;
        while (CURRENT_OBJECT_LINE_TOTAL < CURRENT_OBJECT_LINE_COUNT &&
               std::fgets(CURRENT_OBJECT_LINES[CURRENT_OBJECT_LINE_TOTAL], CURRENT_OBJECT_LINE_SIZE, file))
            ++CURRENT_OBJECT_LINE_TOTAL;
        std::fclose(file);
        LINES_AVAILABLE = true;
    }
    if (!LINES_AVAILABLE || flag == LAST_FLAG) return;
    Work_File object;
    FILE* file = Begin_Work_File(&object, OBJECT_FILE, "w");
    if (!file) return;
    for (int i = 0; i < CURRENT_OBJECT_LINE_TOTAL; ++i) {
        if (flag == 1 && i == 3) std::fputs("Q7-ZOLT\n", file);
        else std::fputs(CURRENT_OBJECT_LINES[i], file);
    }
    if (Finish_Work_File(&object)) LAST_FLAG = flag;
}
