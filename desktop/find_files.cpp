// Directory search over a pattern "folder/*.ext" ('\' accepted as the
// separator): the wildcards '*' (any run) and '?' (one character) in the last
// component, matched without regard to ASCII case; "*.*" and "*" match every
// name.  The folder itself is found in any case.  "." and ".." are left out;
// the matches come in name order (case folded), so a scan is repeatable.
// Names are handed out as the file system spells them.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "quibwin.h"
#include "vkd_internal.h"

namespace {

struct Find_Match {
    std::string name;
    bool is_folder;
    int64_t size;
};

struct Find_State {
    std::vector<Find_Match> matches;
    std::size_t next;
};

bool Wildcard_Match(const char* pattern, const char* name)
{
    // Iterative matcher with one back-track point for the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' ||
                   (*pattern && Vkd_Ascii_Lower(static_cast<unsigned char>(*pattern)) ==
                                    Vkd_Ascii_Lower(static_cast<unsigned char>(*name)))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

bool Name_Before(const Find_Match& a, const Find_Match& b)
{
    const std::size_t n = std::min(a.name.size(), b.name.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = Vkd_Ascii_Lower(static_cast<unsigned char>(a.name[i]));
        const int y = Vkd_Ascii_Lower(static_cast<unsigned char>(b.name[i]));
        if (x != y) return x < y;
    }
    if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
    return a.name < b.name;
}

void Fill_Data(const Find_Match& match, DOS_Find_Data* data)
{
    const std::size_t n = std::min(match.name.size(), sizeof data->name - 1);
    std::memcpy(data->name, match.name.data(), n);
    data->name[n] = '\0';
    data->is_folder = match.is_folder ? 1 : 0;
    data->size = match.size;
}

}  // namespace

int DOSFindFirstFile_(const char* pattern, DOS_Find_Data* data)
{
    if (!data) return -1;
    data->handle = nullptr;
    data->name[0] = '\0';
    data->is_folder = 0;
    data->size = 0;
    if (!pattern || !pattern[0]) return -1;
    const std::string path = Vkd_Path_From_Windows(pattern);
    const std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string wildcard = slash == std::string::npos ? path : path.substr(slash + 1);
    if (wildcard.empty()) return -1;
    folder = Vkd_Resolve_Any_Case(folder);
    if (folder.empty()) return -1;
    const bool every_name = wildcard == "*" || wildcard == "*.*";

    DIR* dir = opendir(folder.c_str());
    if (!dir) return -1;
    Find_State* state = new Find_State{{}, 0};
    while (const dirent* entry = readdir(dir)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
        if (!every_name && !Wildcard_Match(wildcard.c_str(), entry->d_name)) continue;
        struct stat info {};
        const std::string full = folder + '/' + entry->d_name;
        if (stat(full.c_str(), &info) != 0) continue;
        state->matches.push_back({entry->d_name, S_ISDIR(info.st_mode),
                                  S_ISDIR(info.st_mode) ? 0 : static_cast<int64_t>(info.st_size)});
    }
    closedir(dir);
    if (state->matches.empty()) {
        delete state;
        return -1;
    }
    std::sort(state->matches.begin(), state->matches.end(), Name_Before);
    data->handle = state;
    return DOSFindNext_(data);
}

int DOSFindNext_(DOS_Find_Data* data)
{
    if (!data || !data->handle) return -1;
    Find_State* state = static_cast<Find_State*>(data->handle);
    if (state->next >= state->matches.size()) return -1;
    Fill_Data(state->matches[state->next++], data);
    return 0;
}

void DOSFindClose_(DOS_Find_Data* data)
{
    if (!data || !data->handle) return;
    delete static_cast<Find_State*>(data->handle);
    data->handle = nullptr;
}
