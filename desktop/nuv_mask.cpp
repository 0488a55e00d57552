// The page mask of the print lists ("MASKEN.NUV" in the drawing folder).
//
// The mask is a text file in code page 437:
//     ; comment lines start with ';'
//     BODY <left> <top> <right> <bottom>     the text area in cm
//     <graphic commands of the page frame>   cm, y downward from the top
//      -1
// Texts of the frame may hold %1 .. %5, the five header texts handed to the
// printer (project title, component title, library name, program name,
// program number), and %P, the page number.
#include <fstream>
#include <sstream>

#include "nuv_internal.h"

namespace {

constexpr double DEFAULT_BODY_CM[4] = {2.0, 1.5, 20.0, 28.2};

std::string Fill_Placeholders(const std::string& text, const Nuv_Mask& mask, int page)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char k = text[i + 1];
            if (k >= '1' && k <= '5') {
                out += mask.texts[k - '1'];
                ++i;
                continue;
            }
            if (k == 'P') {
                out += std::to_string(page);
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

void Nuv_Load_Mask(const std::string& name, const char* const header_texts[5], Nuv_Mask* mask)
{
    for (int k = 0; k < 4; ++k) mask->body[k] = DEFAULT_BODY_CM[k] * NUV_PT_PER_CM;
    mask->commands.clear();
    for (int k = 0; k < 5; ++k) {
        std::string t = header_texts && header_texts[k] ? header_texts[k] : "";
        while (!t.empty() && t.back() == ' ') t.pop_back();
        mask->texts[k] = t;
    }
    std::string text;
    if (!Nuv_Read_Named_File(name.empty() ? "%FONT%\\MASKEN.NUV" : name, &text)) {
        Nuv_Report_Once("missing page mask", name.empty() ? "MASKEN.NUV" : name);
        return;
    }
    std::vector<std::string_view> lines;
    for (std::string_view line : Nuv_Split_Lines(text)) {
        std::size_t a = 0;
        while (a < line.size() && line[a] == ' ') ++a;
        line.remove_prefix(a);
        if (line.empty() || line[0] == ';') continue;
        if (line.substr(0, 4) == "BODY") {
            const std::vector<double> n = Nuv_Read_Numbers(line.substr(4));
            if (n.size() == 4 && n[0] < n[2] && n[1] < n[3])
                for (int k = 0; k < 4; ++k) mask->body[k] = n[k] * NUV_PT_PER_CM;
            continue;
        }
        lines.push_back(line);
    }
    std::size_t pos = 0;
    Nuv_Read_Commands(lines, &pos, &mask->commands, false);
}

void Nuv_Draw_Mask(cairo_t* cr, const Nuv_Mask& mask, int page)
{
    if (mask.commands.empty()) return;
    std::vector<Nuv_Command> commands = mask.commands;
    for (Nuv_Command& c : commands)
        if (!c.text.empty() && c.code != 27) c.text = Fill_Placeholders(c.text, mask, page);
    const Nuv_Transform cm{0, NUV_PT_PER_CM, 0, NUV_PT_PER_CM, 1.0, true};
    cairo_save(cr);
    Nuv_Run_Commands(cr, commands, cm, 0);
    cairo_restore(cr);
}
