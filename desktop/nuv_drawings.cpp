// The drawing files of the desktop's drawing folder ("%FONT%"), which the
// print lists insert with command 27.
//
// A drawing file (".ocm") is a text file in code page 437 that holds the
// numbered graphic commands of the print lists, one a line, in the units of
// the blocks it is inserted into, x to the right and y downward from the
// insertion point:
//     ; a comment line
//     OCM <width> <height>        its extent (for the reader of the file)
//     <commands>
//      -1
// Lines starting with ';' are comments; the "OCM" line is optional.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "cp437.h"
#include "nuv_internal.h"
#include "nuv_render.h"
#include "quibwin.h"
#include "vkd_internal.h"

namespace {

struct Drawing_Entry {
    bool found;
    std::vector<Nuv_Command> commands;
};

std::map<std::string, Drawing_Entry> DRAWINGS;
std::string FONT_FOLDER;

}  // namespace

const char* Nuv_Font_Folder()
{
    const char* exec = VKDGetEnv_("EXEC");
    FONT_FOLDER = exec && exec[0] ? Vkd_Path_From_Windows(exec) + "/FONT" : "FONT";
    while (FONT_FOLDER.size() > 1 && FONT_FOLDER.back() == '/') FONT_FOLDER.pop_back();
    return FONT_FOLDER.c_str();
}

std::string Nuv_Resolve_Name(std::string_view name)
{
    std::string utf8 = Cp437_To_Utf8(name);
    for (const char* prefix : {"%%FONT%%", "%FONT%"}) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (utf8.size() > n && utf8.compare(0, n, prefix) == 0) {
            std::string rest = Vkd_Path_From_Windows(utf8.c_str() + n);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            utf8 = std::string(Nuv_Font_Folder()) + "/" + rest;
            break;
        }
    }
    const std::string path = Vkd_Path_From_Windows(utf8.c_str());
    const std::string found = Vkd_Resolve_Any_Case(path);
    return found.empty() ? path : found;
}

const std::vector<Nuv_Command>* Nuv_Find_Drawing(const std::string& name)
{
    auto it = DRAWINGS.find(name);
    if (it == DRAWINGS.end()) {
        Drawing_Entry entry{};
        std::string text;
        if (Nuv_Read_Named_File(name, &text)) {
            entry.found = true;
            std::vector<std::string_view> lines;
            for (std::string_view line : Nuv_Split_Lines(text)) {
                std::size_t a = 0;
                while (a < line.size() && line[a] == ' ') ++a;
                if (line.substr(a).empty() || line[a] == ';' || line.substr(a, 3) == "OCM") continue;
                lines.push_back(line);
            }
            std::size_t pos = 0;
            Nuv_Read_Commands(lines, &pos, &entry.commands, false);
        } else {
            Nuv_Report_Once("missing drawing " + Cp437_To_Utf8(name), "left out");
        }
        it = DRAWINGS.emplace(name, std::move(entry)).first;
    }
    return it->second.found ? &it->second.commands : nullptr;
}

void Nuv_Forget_Drawings() { DRAWINGS.clear(); }
