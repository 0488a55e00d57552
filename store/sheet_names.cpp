// Sheet names within a folder: finding a sheet by its name, and a name that
// tells a new sheet apart from those the folder holds.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "store/project_store.h"

namespace {

std::string_view Trimmed(const char* text, std::size_t capacity)
{
    std::string_view t(text, strnlen(text, capacity));
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

}  // namespace

Data_Sheet* Find_Sheet_In_Folder(const Sheet_Folder* folder, const char* name)
{
    if (folder == nullptr || name == nullptr) return nullptr;
    const std::string_view wanted = Trimmed(name, STORE_NAME_SIZE);
    for (Data_Sheet* s = SHEET_LIST_HEAD; s != nullptr; s = s->next)
        if (s->folder == folder && Trimmed(s->name, sizeof s->name) == wanted) return s;
    return nullptr;
}

void Name_Apart_In_Folder(char* name, const Sheet_Folder* folder)
{
    if (name == nullptr || Find_Sheet_In_Folder(folder, name) == nullptr) return;
    const std::string base(Trimmed(name, STORE_NAME_SIZE));
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        const std::size_t room = STORE_NAME_SIZE - 1 - suffix.size();
        std::string candidate = base.substr(0, room);
        while (!candidate.empty() && candidate.back() == ' ') candidate.pop_back();
        candidate += suffix;
        if (Find_Sheet_In_Folder(folder, candidate.c_str()) == nullptr) {
            std::memset(name, 0, STORE_NAME_SIZE);
            std::memcpy(name, candidate.data(), candidate.size());
            return;
        }
    }
}
