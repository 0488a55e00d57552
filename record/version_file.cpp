// Finding and reading the installation's version file.
#include "record/version_file.h"

#include <cstdio>
#include <cstring>

#include "record/program_folders.h"
#include "record/text_line.h"
#include "quibwin.h"

FILE* Open_Version_File()
{
    char pattern[FOLDER_CAPACITY + 32];
    std::snprintf(pattern, sizeof pattern, "%s/Q7-ZOLT/version", EXEC_DIR);
    DOS_Find_Data found{};
    if (DOSFindFirstFile_(pattern, &found) != 0) return nullptr;
    char path[FOLDER_CAPACITY + 300];
    std::snprintf(path, sizeof path, "%s/Q7-ZOLT/%s", EXEC_DIR, found.name);
    const bool is_folder = found.is_folder != 0;
    DOSFindClose_(&found);
    if (is_folder) return nullptr;
    return std::fopen(path, "r");
}

const char* Read_Program_Version()
{
    static char version[65];
    std::snprintf(version, sizeof version, "????");
    FILE* stream = Open_Version_File();
    if (stream == nullptr) return version;
    char line[65];
    if (Read_Text_Line(stream, line, sizeof line)) {
        // A first line shorter than the label gives an empty version.
        const std::size_t n = std::strlen(line);
        std::snprintf(version, sizeof version, "%s", n > 17 ? line + 17 : "");
        char update[65] = "";
        if (Read_Text_Line(stream, line, sizeof line)) {
            while (Read_Text_Line(stream, line, sizeof line))
                if (std::strncmp(line, "aktualisiert", 12) == 0) std::memcpy(update, line, sizeof update);
        }
        const char* mark = std::strchr(update, '<');
        const std::size_t length = std::strlen(version);
        // Only a full two-character revision replaces the version's last two.
        if (mark != nullptr && mark[1] != '\0' && mark[2] != '\0' && length >= 2) {
            version[length - 2] = mark[1];
            version[length - 1] = mark[2];
        }
    }
    std::fclose(stream);
    return version;
}
