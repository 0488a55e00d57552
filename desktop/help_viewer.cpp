// The help viewer: the installation's help text is one HTML file (it keeps
// the name the programs give it, e.g. "ZOLT.HLP"); each topic is an anchor
// in it.  A topic is shown by opening "file://<path>#<topic>" with the
// desktop's viewer.  Without a display only "help: <topic>" goes to stderr
// (unless VKD_SHELL=1, as for every shell service).
// A missing help file is said in a message that names the file and the
// folder where it was looked for.
// The desktop types a file by its name, and a ".HLP" is no HTML there: a
// help file without an HTML name is opened as its copy "<name>.html" in the
// private work folder (TEMP), written afresh for each opening.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "cp437.h"
#include "quibwin.h"
#include "shell.h"
#include "vkd_internal.h"
#include "work_files.h"

namespace {

std::string HELP_FILE;         // the resolved help file, "" when there is none
std::string HELP_LOOKED_FOR;   // where it was looked for

// Percent-encodes every byte outside the unreserved characters and keep.
std::string Percent_Encode(std::string_view text, std::string_view keep)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || keep.find(ch) != std::string_view::npos;
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

bool Has_Html_Name(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".html" || extension == ".htm";
}

// The file the viewer is given: the help file itself when its name says
// HTML, else its copy with an HTML name in TEMP (the help file itself when
// no copy can be written).
std::string Help_File_To_Open()
{
    if (Has_Html_Name(HELP_FILE)) return HELP_FILE;
    const char* temp = VKDGetEnv_("TEMP");
    if (!temp || !temp[0]) return HELP_FILE;
    const std::string copy =
        Vkd_Path_From_Windows(temp) + '/' + std::filesystem::path(HELP_FILE).stem().string() + ".html";
    std::ifstream in(HELP_FILE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string data = text.str();
    if (!in || !Write_Whole_Work_File(copy.c_str(), data.data(), data.size())) return HELP_FILE;
    return copy;
}

}  // namespace

void Init_Helpview_(const char* folder, const char* file)
{
    HELP_FILE.clear();
    HELP_LOOKED_FOR.clear();
    if (!file || !file[0]) return;
    std::string path = Vkd_Path_From_Windows(file);
    if (path[0] != '/' && folder && folder[0]) path = Vkd_Path_From_Windows(folder) + '/' + path;
    HELP_LOOKED_FOR = path;
    path = Vkd_Resolve_Any_Case(path);
    if (path.empty()) return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) return;
    HELP_FILE = absolute.lexically_normal().string();
}

void Helpview_(const char* topic)
{
    if (HELP_FILE.empty()) {
        if (HELP_LOOKED_FOR.empty()) return;
        // The path as the desktop shows it: broken after a '/' so that each
        // line fits the message.
        const std::string shown = Utf8_To_Cp437(HELP_LOOKED_FOR);
        Init_Message_();
        Fill_Message_("Die Hilfe kann nicht gezeigt werden: die Hilfedatei"_cp);
        Fill_Message_("fehlt. Sie wurde hier gesucht:"_cp);
        std::size_t start = 0;
        while (start < shown.size()) {
            std::size_t end = std::min(shown.size(), start + 52);
            if (end < shown.size()) {
                const std::size_t slash = shown.rfind('/', end);
                if (slash != std::string::npos && slash > start) end = slash + 1;
            }
            Fill_Message_(shown.substr(start, end - start).c_str());
            start = end;
        }
        Draw_Message_();
        return;
    }
    const std::string utf8_topic = Cp437_To_Utf8(topic ? topic : "");
    if (Vkd_Shell_Is_Simulated()) {
        std::fprintf(stderr, "help: %s\n", utf8_topic.c_str());
        return;
    }
    std::string address = "file://" + Percent_Encode(Help_File_To_Open(), "/");
    if (!utf8_topic.empty()) address += '#' + Percent_Encode(utf8_topic, "");
    Shell_Open_Document(address.c_str());
}
