// The process environment and the layer's user settings.
//
// User settings live in $XDG_CONFIG_HOME/vkd/settings (default
// ~/.config/vkd/settings), a UTF-8 text file of lines "key=value"; a line
// beginning with '#' is a comment, blanks around key and value are ignored,
// keys are compared without regard to ASCII case and the first line of a key
// counts.  Values are handed to the program in code page 437.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <forward_list>
#include <mutex>
#include <string>
#include <system_error>

#include "cp437.h"
#include "quibwin.h"
#include "vkd_internal.h"

namespace {

// Every text VKDGetEnv_ has handed out, kept for the whole run so that an
// earlier answer stays valid even when the variable changes later.
std::forward_list<std::string> ENV_TEXTS;
std::mutex ENV_LOCK;

std::string Trim_Blanks_Both(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n')) --b;
    return s.substr(a, b - a);
}

bool Same_Key(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        const unsigned char lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        const unsigned char ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (lx != ly) return false;
    }
    return true;
}

}  // namespace

std::string Vkd_Home_Folder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char text[4096];
    if (getpwuid_r(getuid(), &entry, text, sizeof text, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "";
}

namespace {

std::string Settings_File_Path()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/vkd/settings";
    const std::string home = Vkd_Home_Folder();
    if (home.empty()) return "";
    return home + "/.config/vkd/settings";
}

}  // namespace

const char* VKDGetEnv_(const char* name)
{
    if (!name || !name[0]) return nullptr;
    const char* value = std::getenv(name);
    if (!value) return nullptr;
    const std::string entry = std::string(name) + '=' + value;
    std::lock_guard<std::mutex> hold(ENV_LOCK);
    for (const std::string& kept : ENV_TEXTS)
        if (kept == entry) return kept.c_str() + std::strlen(name) + 1;
    ENV_TEXTS.push_front(entry);
    return ENV_TEXTS.front().c_str() + std::strlen(name) + 1;
}

int VKDGetUserString_(const char* key, char* buffer, int size)
{
    if (!key || !key[0]) return 0;
    const std::string path = Settings_File_Path();
    if (path.empty()) return 0;
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return 0;
    std::string line;
    bool found = false;
    std::string value;
    int ch;
    while (!found) {
        line.clear();
        while ((ch = std::fgetc(file)) != EOF && ch != '\n') line += static_cast<char>(ch);
        if (line.empty() && ch == EOF) break;
        const std::string text = Trim_Blanks_Both(line);
        if (!text.empty() && text[0] != '#') {
            const std::size_t eq = text.find('=');
            if (eq != std::string::npos && Same_Key(Trim_Blanks_Both(text.substr(0, eq)), key)) {
                value = Trim_Blanks_Both(text.substr(eq + 1));
                found = true;
            }
        }
        if (ch == EOF) break;
    }
    std::fclose(file);
    if (!found) return 0;
    if (buffer && size > 0) {
        const std::string cp = Utf8_To_Cp437(value);
        const std::size_t n = std::min(cp.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, cp.data(), n);
        buffer[n] = '\0';
    }
    return 1;
}

bool Vkd_Set_User_String(const char* key, const char* value)
{
    if (!key || !key[0] || !value) return false;
    const std::string path = Settings_File_Path();
    if (path.empty()) return false;
    std::string kept, line;
    bool replaced = false;
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        int ch = 0;
        while (ch != EOF) {
            line.clear();
            while ((ch = std::fgetc(file)) != EOF && ch != '\n') line += static_cast<char>(ch);
            if (line.empty() && ch == EOF) break;
            const std::string text = Trim_Blanks_Both(line);
            const std::size_t eq = text.find('=');
            if (!replaced && !text.empty() && text[0] != '#' && eq != std::string::npos &&
                Same_Key(Trim_Blanks_Both(text.substr(0, eq)), key)) {
                line = std::string(key) + '=' + value;
                replaced = true;
            }
            kept += line + '\n';
        }
        std::fclose(file);
    }
    if (!replaced) kept += std::string(key) + '=' + value + '\n';
    const std::string folder = path.substr(0, path.rfind('/'));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Written beside and renamed, so that a crash leaves the old file whole.
    const std::string part = path + ".new";
    FILE* out = std::fopen(part.c_str(), "w");
    if (!out) return false;
    const bool written = std::fwrite(kept.data(), 1, kept.size(), out) == kept.size();
    if (std::fclose(out) != 0 || !written || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}
