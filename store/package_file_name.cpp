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
    // The file chosen last; the dialog opens in its folder, with the given
    // name or else that file's name.
    static char start_path[260] = "";
    char dialog_path[260];
    std::string folder = start_path, file_name = "Versand.zpk";
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos) {
        file_name = folder.substr(slash + 1);
        folder.erase(slash == 0 ? 1 : slash);
    }
    if (name != nullptr && name[0] != '\0') file_name = Convert_Dos_To_Ansi(name);
    // Before the first choice, or when that folder is gone: the user's
    // documents folder, else the home folder.  No folder is created.
    if (!Shell_Is_Folder(folder.c_str())) {
        char documents[260] = "";
        const char* home = VKDGetEnv_("HOME");
        if (Shell_User_Folder_Path(SHELL_FOLDER_DOCUMENTS, documents, sizeof documents) && Shell_Is_Folder(documents))
            folder = documents;
        else
            folder = home != nullptr && home[0] == '/' ? home : "/";
    }
    const std::string joined = folder + (folder.back() == '/' ? "" : "/") + file_name;
    std::snprintf(start_path, sizeof start_path, "%.259s", joined.c_str());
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
