// The shell services on Linux: xdg-open as an argument vector (never a shell
// command line), the XDG user folders, and a plain file copy.
#include "shell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "vkd_internal.h"

namespace {

// The folder named for key ("XDG_DESKTOP_DIR") in the user-dirs file, "" when
// the file or the line is missing.  Lines look like XDG_DESKTOP_DIR="$HOME/Desktop".
std::string User_Dirs_Entry(const char* key, const std::string& home)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file_name = (config && config[0] == '/') ? std::string(config) + "/user-dirs.dirs"
                                                                : home + "/.config/user-dirs.dirs";
    FILE* file = std::fopen(file_name.c_str(), "r");
    if (!file) return "";
    std::string found;
    char line[1024];
    const std::size_t key_length = std::strlen(key);
    while (found.empty() && std::fgets(line, sizeof line, file)) {
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] == '#') continue;
        if (text.compare(start, key_length, key) != 0 || text.size() <= start + key_length ||
            text[start + key_length] != '=')
            continue;
        std::string value = text.substr(start + key_length + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') found = value;
    }
    std::fclose(file);
    return found;
}

}  // namespace

bool Vkd_Shell_Is_Simulated()
{
    const char* real = std::getenv("VKD_SHELL");
    return Vkd_Is_Headless() && !(real && std::strcmp(real, "1") == 0);
}

int Shell_Open_Document(const char* utf8_target)
{
    if (!utf8_target || !utf8_target[0]) return 0;
    if (Vkd_Shell_Is_Simulated()) {
        std::fprintf(stderr, "open: %s\n", utf8_target);
        return 1;
    }
    const char* argv[] = {"xdg-open", utf8_target, nullptr};
    const int pid = Vkd_Start_Process("xdg-open", argv, true);
    if (pid < 0) return 0;
    Vkd_Reap_Process_Later(pid);
    return 1;
}

int Shell_User_Folder(int kind, char* out, int capacity)
{
    if (!out || capacity <= 0) return 0;
    out[0] = '\0';
    const char* key = kind == SHELL_FOLDER_DESKTOP ? "XDG_DESKTOP_DIR"
                    : kind == SHELL_FOLDER_DOCUMENTS ? "XDG_DOCUMENTS_DIR" : nullptr;
    if (!key) return 0;
    const std::string home = Vkd_Home_Folder();
    std::string folder;
    const char* named = std::getenv(key);
    if (named && named[0] == '/') folder = named;
    if (folder.empty() && !home.empty()) folder = User_Dirs_Entry(key, home);
    if (folder.empty() && !home.empty())
        folder = home + (kind == SHELL_FOLDER_DESKTOP ? "/Desktop" : "/Documents");
    if (folder.empty()) return 0;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) return 0;
    if (folder.size() + 1 > static_cast<std::size_t>(capacity)) return 0;
    std::memcpy(out, folder.c_str(), folder.size() + 1);
    return 1;
}

int Shell_Copy_File(const char* from, const char* to, int replace)
{
    if (!from || !from[0] || !to || !to[0]) return 0;
    std::error_code error;
    const auto options = replace ? std::filesystem::copy_options::overwrite_existing
                                 : std::filesystem::copy_options::none;
    return std::filesystem::copy_file(from, to, options, error) && !error ? 1 : 0;
}
