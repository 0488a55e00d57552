// Paths: '\' separators of the programs' paths become '/', and installation
// files are found whatever the case of their names ("VERSION" and "version"
// are one file): each path component that does not exist as spelled is
// matched without regard to ASCII case against its folder's entries.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "quibwin.h"
#include "vkd_internal.h"

namespace {

std::string DATA_PATH;   // the folder bare picture and data names are found in

bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals name without regard to case (the
// first in byte order when several do), or "" when there is none.
std::string Entry_Any_Case(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return "";
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(dir))
        if (Vkd_Same_Name_Any_Case(entry->d_name, name)) matches.emplace_back(entry->d_name);
    closedir(dir);
    if (matches.empty()) return "";
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool Vkd_Same_Name_Any_Case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Vkd_Ascii_Lower(static_cast<unsigned char>(a[i])) != Vkd_Ascii_Lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Vkd_Path_From_Windows(const char* path)
{
    std::string out = path ? path : "";
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string Vkd_Resolve_Any_Case(const std::string& path)
{
    if (path.empty()) return "";
    if (Exists(path)) return path;
    const bool absolute = path[0] == '/';
    std::string done = absolute ? "" : ".";
    std::size_t pos = absolute ? 1 : 0;
    std::string out = absolute ? "/" : "";
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        std::string step = done + '/' + part;
        if (part != "." && part != ".." && !Exists(step)) {
            const std::string found = Entry_Any_Case(done, part);
            if (found.empty()) return "";
            step = done + '/' + found;
            out += found;
        } else {
            out += part;
        }
        out += '/';
        done = step;
    }
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

void Set_VKD_Data_Path_(const char* folder)
{
    DATA_PATH = Vkd_Path_From_Windows(folder);
    while (DATA_PATH.size() > 1 && DATA_PATH.back() == '/') DATA_PATH.pop_back();
}

std::string Vkd_Find_Data_File(const char* name)
{
    if (!name || !name[0]) return "";
    const std::string path = Vkd_Path_From_Windows(name);
    if (path[0] == '/' || DATA_PATH.empty()) return Vkd_Resolve_Any_Case(path);
    return Vkd_Resolve_Any_Case(DATA_PATH + '/' + path);
}
