// The file dialog: a sheet listing the folders and files of one folder, with
// a name field.  A "file PATH" line of the script answers it at once.
// Paths in and out are file-system paths (UTF-8); the sheet shows them in
// code page 437.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cp437.h"
#include "sheet_internal.h"

namespace fs = std::filesystem;

static int FD_FLAGS = 0;
static std::string FD_TITLE;
static char* FD_PATH = nullptr;
static int FD_CAPACITY = 0;
static std::vector<std::string> FD_EXTENSIONS;   // lower case, without '.'; empty: all

struct File_Dialog_Row {
    std::string name;   // file-system name
    int is_folder;
};
static std::vector<File_Dialog_Row> FD_ROWS;
static std::string FD_FOLDER;

static constexpr int FD_ROW_H = 16;
static constexpr int FD_MUST_EXIST = 0x1000;

static std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// "quib-Paketdateien (*.zpk)" gives zpk; "*.*" or no pattern: every file.
static void Parse_Filter(const char* filter)
{
    FD_EXTENSIONS.clear();
    const std::string f = filter ? filter : "";
    size_t p = 0;
    while ((p = f.find("*.", p)) != std::string::npos) {
        p += 2;
        size_t e = p;
        while (e < f.size() && f[e] != ';' && f[e] != ')' && f[e] != ' ' && f[e] != ',') ++e;
        const std::string ext = Lower(f.substr(p, e - p));
        if (ext == "*") { FD_EXTENSIONS.clear(); return; }
        if (!ext.empty()) FD_EXTENSIONS.push_back(ext);
        p = e;
    }
}

void InitVKDGetFileNameEx_(int flags, const char* title, char* path, const char* filter, int capacity)
{
    FD_FLAGS = flags;
    FD_TITLE = title ? title : "";
    FD_PATH = path;
    FD_CAPACITY = capacity;
    Parse_Filter(filter);
}

static bool Copy_Result(const std::string& path)
{
    if (!FD_PATH || FD_CAPACITY <= 0 || static_cast<int>(path.size()) >= FD_CAPACITY) return false;
    std::memcpy(FD_PATH, path.data(), path.size());
    FD_PATH[path.size()] = '\0';
    return true;
}

static bool Shown_File(const fs::path& p)
{
    if (FD_EXTENSIONS.empty()) return true;
    std::string ext = p.extension().string();
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    ext = Lower(ext);
    return std::find(FD_EXTENSIONS.begin(), FD_EXTENSIONS.end(), ext) != FD_EXTENSIONS.end();
}

static void List_Folder(const std::string& folder)
{
    FD_FOLDER = folder;
    FD_ROWS.clear();
    std::vector<File_Dialog_Row> folders, files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code ec2;
        if (it->is_directory(ec2)) folders.push_back({name, 1});
        else if (Shown_File(it->path())) files.push_back({name, 0});
    }
    auto by_name = [](const File_Dialog_Row& a, const File_Dialog_Row& b) { return Lower(a.name) < Lower(b.name); };
    std::sort(folders.begin(), folders.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    if (fs::path(folder).has_parent_path() && fs::path(folder) != fs::path(folder).root_path())
        FD_ROWS.push_back({"..", 1});
    FD_ROWS.insert(FD_ROWS.end(), folders.begin(), folders.end());
    FD_ROWS.insert(FD_ROWS.end(), files.begin(), files.end());
}

static void Paint_List(int, int sx, int sy, int x1, int y1, int x2, int y2, intptr_t)
{
    const Ps_Colours& c = Ps_Colour();
    Ps_Fill(x1, y1, x2, y2, c.white);
    const int first = std::max(0, sy / FD_ROW_H);
    for (int i = first; i < static_cast<int>(FD_ROWS.size()); ++i) {
        const int top = y1 + i * FD_ROW_H - sy;
        if (top > y2) break;
        const File_Dialog_Row& r = FD_ROWS[static_cast<size_t>(i)];
        const std::string shown = Utf8_To_Cp437(r.name);
        if (r.is_folder) {
            static int folder_colour = 0;
            if (!folder_colour) folder_colour = Nearest_RGB_Color_(230, 180, 60);
            pxFgc_(folder_colour);
            pxRect_(x1 + 4 - sx, top + 4, x1 + 15 - sx, top + 12);
            pxRect_(x1 + 4 - sx, top + 3, x1 + 8 - sx, top + 4);
        } else {
            Ps_Frame(x1 + 6 - sx, top + 2, x1 + 14 - sx, top + 13, c.shadow);
        }
        Ps_Text(x1 + 22 - sx, top + 12, shown.c_str(), 0x1000, c.black);
    }
}

static std::string Trim(const char* s)
{
    std::string t = s;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    size_t a = 0;
    while (a < t.size() && t[a] == ' ') ++a;
    return t.substr(a);
}

enum { FD_OK = 1, FD_CANCEL = 2, FD_LIST = 3 };

int VKDGetFileNameEx_()
{
    std::string answer;
    if (Vkd_Take_Script_File_Answer(&answer)) return Copy_Result(answer) ? 0 : 1;
    if (!FD_PATH || FD_CAPACITY <= 0) return 1;

    // Start: the folder and name of the given path, else the working folder.
    std::string start(FD_PATH, strnlen(FD_PATH, static_cast<size_t>(FD_CAPACITY)));
    std::error_code ec;
    fs::path sp(start);
    std::string folder, name;
    if (!start.empty() && fs::is_directory(sp, ec)) folder = sp.string();
    else {
        folder = sp.has_parent_path() ? sp.parent_path().string() : "";
        name = sp.filename().string();
    }
    if (folder.empty() || !fs::is_directory(folder, ec)) folder = fs::current_path(ec).string();
    List_Folder(folder);

    static constexpr int W = 460, H = 380;
    int x1 = _NPIXEL_X / 2 - W / 2, y1 = _NPIXEL_Y / 2 - H / 2, x2 = x1 + W - 1, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, FD_TITLE.c_str(), 0, 0);
    char field[261];
    std::snprintf(field, sizeof field, "%s", Utf8_To_Cp437(name).c_str());
    char folder_line[300];
    Add_Label_to_PS_(x1 + 12, y1 + 42, "Ordner:", 0x1000);
    const int folder_label = Add_Label_to_PS_(x1 + 70, y1 + 42, "", 0x1000);
    const int ax1 = x1 + 12, ay1 = y1 + 52, ax2 = x2 - 12 - PS_SLIDER_WIDTH, ay2 = y2 - 84;
    const int list_escape = Add_Escape_Area_to_PS_(ax1, ay1, ax2, ay2, 1, FD_LIST);
    (void)list_escape;
    const int area = Add_Scrollable_Area_to_PS_(ax1, ay1, ax2, ay2, 1, 0, 10, 10, Paint_List, 0, 1);
    const int slider = Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
    Set_VSlider_Speed_(slider, 0.1, 0, 0);
    Add_Label_to_PS_(x1 + 12, y2 - 54, "Dateiname:", 0x1000);
    Add_Text_to_PS_(x1 + 100, y2 - 67, field, 36, 260, -1);
    Add_Std_Button_to_PS_(x1 + 14, y2 - 36, FD_CANCEL, STD_BUTTON_BREAK, "");
    Add_Std_Button_to_PS_(x2 - 46, y2 - 36, FD_OK, STD_BUTTON_OK, "");
    Set_Windows_Break_Button_(FD_CANCEL);

    auto show_folder = [&]() {
        std::snprintf(folder_line, sizeof folder_line, "%s", Utf8_To_Cp437(FD_FOLDER).c_str());
        if (Ps_Element* e = Ps_Find(folder_label)) {
            Ps_Fill(e->x1, e->y1, x2 - 12, e->y2, Ps_Colour().face);
            e->text = folder_line;
        }
        Resize_Origin_of_Scrollable_Area_PS_(area, ax2 - ax1 + 1, static_cast<int>(FD_ROWS.size()) * FD_ROW_H);
        Set_Scrollable_Area_PS_(area, 0, 0);
        Change_Activity_PS_(slider, static_cast<int>(FD_ROWS.size()) * FD_ROW_H > ay2 - ay1 + 1 ? 1 : -1);
        Redraw_Element_PS_(folder_label);
    };
    Activate_Prop_Sheet_();
    show_folder();

    int result = 1;
    for (;;) {
        const int r = Edit_Prop_Sheet_();
        if (r == FD_LIST) {
            if (!_M_LEFT) continue;      // a movement or a right click
            int sx = 0, sy = 0;
            Inquire_Scrollable_Area_PS_(area, &sx, &sy);
            const int row = (_M_YPOS - ay1 + sy) / FD_ROW_H;
            if (row < 0 || row >= static_cast<int>(FD_ROWS.size())) continue;
            const File_Dialog_Row picked = FD_ROWS[static_cast<size_t>(row)];
            if (picked.is_folder) {
                // A click enters the folder; the second press of a double
                // click would hit a row of the new listing and is ignored.
                if (VKD_DOUBLE_CLICK) continue;
                const fs::path next = picked.name == ".." ? fs::path(FD_FOLDER).parent_path()
                                                          : fs::path(FD_FOLDER) / picked.name;
                List_Folder(next.string());
                show_folder();
                continue;
            }
            std::snprintf(field, sizeof field, "%s", Utf8_To_Cp437(picked.name).c_str());
            for (const Ps_Element& e : Ps_Top()->elements)
                if (e.kind == PS_KIND_TEXT) Redraw_Element_PS_(e.handle);
            if (!VKD_DOUBLE_CLICK) continue;
        } else if (r != FD_OK) {
            break;      // cancel, the window's close, a return flag
        }
        const std::string typed = Cp437_To_Utf8(Trim(field));
        if (typed.empty()) continue;
        const fs::path full = fs::path(typed).is_absolute() ? fs::path(typed) : fs::path(FD_FOLDER) / typed;
        if (fs::is_directory(full, ec)) {
            List_Folder(full.lexically_normal().string());
            field[0] = '\0';
            for (const Ps_Element& e : Ps_Top()->elements)
                if (e.kind == PS_KIND_TEXT) Redraw_Element_PS_(e.handle);
            show_folder();
            continue;
        }
        if ((FD_FLAGS & FD_MUST_EXIST) && !fs::is_regular_file(full, ec)) {
            Init_Message_();
            Set_Message_Title_(FD_TITLE.c_str());
            Fill_Message_("Die Datei"_cp);
            Fill_Message_(Utf8_To_Cp437(full.string()).c_str());
            Fill_Message_("existiert nicht."_cp);
            Draw_Message_();
            continue;
        }
        if (Copy_Result(full.lexically_normal().string())) {
            result = 0;
            break;
        }
    }
    Undefine_Prop_Sheet_();
    return result;
}
