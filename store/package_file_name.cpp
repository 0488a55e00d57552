// Package file names, and the file dialog for package files.
#include <cstdio>
#include <cstring>
#include <string>

#include "cp437.h"
#include "quibwin.h"
#include "shell.h"
#include "sheetlib/text_utils.h"
#include "store/package_file.h"

// Room for 99 characters, also when they leave the program as UTF-8.
char PACKAGE_FILE_NAME[100];

namespace {

bool Is_Unsafe_In_File_Name(char c)
{
    return std::strchr("\\/:*\"<>| ", c) != nullptr && c != '\0';
}

}  // namespace

const char* Make_Package_File_Name(const char* text, int mode)
{
    static char utf8_name[400];
    char name[100];
    std::snprintf(name, sizeof name, "%s", text != nullptr ? text : "");
    // A file name loses its surrounding blanks before blanks become '_'.
    if (mode == 2) std::snprintf(name, sizeof name, "%s", Trim_Blanks(name));
    for (char* c = name; *c != '\0'; ++c)
        if (Is_Unsafe_In_File_Name(*c) || static_cast<unsigned char>(*c) < 0x20) *c = '_';
    if (mode == 2) {
        // A file name, in the encoding of the file system.
        std::snprintf(utf8_name, sizeof utf8_name, "%s", Convert_Dos_To_Ansi(name));
        return utf8_name;
    }
    if (mode == 1) {
        // At most 95 characters of the name, ".zpk", blanks up to 99.
        std::size_t n = std::strlen(name);
        if (n > 95) n = 95;
        std::memset(PACKAGE_FILE_NAME, ' ', 99);
        std::memcpy(PACKAGE_FILE_NAME, name, n);
        std::memcpy(PACKAGE_FILE_NAME + n, ".zpk", 4);
        PACKAGE_FILE_NAME[99] = '\0';
        return PACKAGE_FILE_NAME;
    }
    std::snprintf(PACKAGE_FILE_NAME, sizeof PACKAGE_FILE_NAME, "%s", name);
    return PACKAGE_FILE_NAME;
}

int Choose_Package_File(char* path, int save_mode, char* name)
{
    static bool first_call = true;
    static char start_path[260] = "";
    char dialog_path[260];
    if (first_call) {
        // The dialog opens in the folder last used, at first in the user's
        // documents folder, else the home folder; no folder is created.
        char folder[260] = "";
        if (!Shell_User_Folder_Path(SHELL_FOLDER_DOCUMENTS, folder, sizeof folder) || !Shell_Is_Folder(folder)) {
            const char* home = VKDGetEnv_("HOME");
            std::snprintf(folder, sizeof folder, "%s", home != nullptr && home[0] == '/' ? home : "");
        }
        const std::string joined = std::string(folder) + "/" +
                                   (name != nullptr && name[0] != '\0' ? Convert_Dos_To_Ansi(name) : "Versand.zpk");
        std::snprintf(start_path, sizeof start_path, "%.259s", joined.c_str());
        first_call = false;
    } else if (name != nullptr && name[0] != '\0') {
        char folder[260];
        std::snprintf(folder, sizeof folder, "%s", start_path);
        char* slash = std::strrchr(folder, '/');
        if (slash != nullptr) *slash = '\0';
        const std::string joined = std::string(folder) + "/" + Convert_Dos_To_Ansi(name);
        std::snprintf(start_path, sizeof start_path, "%.259s", joined.c_str());
    }
    std::snprintf(dialog_path, sizeof dialog_path, "%s", start_path);
    InitVKDGetFileNameEx_(save_mode ? 0x200c : 0x1009, "Paket-Dateiname", dialog_path,
                          "quib-Paketdateien (*.zpk)", static_cast<int>(sizeof dialog_path));
    if (VKDGetFileNameEx_() != 0 || dialog_path[0] == '\0') return 0;
    std::memcpy(path, dialog_path, sizeof dialog_path);
    std::snprintf(start_path, sizeof start_path, "%s", dialog_path);
    if (name != nullptr) {
        const char* slash = std::strrchr(dialog_path, '/');
        const char* chosen = slash != nullptr ? slash + 1 : dialog_path;
        const std::size_t n = strnlen(chosen, 99);
        std::memcpy(name, chosen, n);
        name[n] = '\0';
    }
    return 1;
}
