// The « » texts of a print list: escapes (sub- and superscript, bold,
// emphasis, numbered heading, colour) and the glyphs the program fonts draw
// for the code-page-437 bytes; drawn with cairo in the DejaVu fonts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cp437.h"
#include "layout_check.h"
#include "nuv_internal.h"
#include "vkd_fonts.h"

namespace {

constexpr unsigned char ESCAPE = 0xCE;   // "╬"
constexpr double SHIFT_SIZE = 0.7;       // sub- and superscript size

void Append_Utf8(std::string* out, char32_t cp)
{
    if (cp < 0x80) {
        out->push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The glyph of a byte: the program fonts' substitutions; control bytes
// other than the tab are drawn as blanks.
char32_t Glyph_Of(unsigned char byte)
{
    if (byte < 0x20) return U' ';
    return Vkd_Glyph_Code_Point(byte);
}

// A colour escape's body "╬R0xf00": 12-bit RGB (or 24-bit with six digits).
bool Read_Colour(std::string_view body, double rgb[3])
{
    const std::size_t x = body.find("0x");
    if (x == std::string_view::npos) return false;
    const std::string digits(body.substr(x + 2));
    char* end = nullptr;
    const unsigned long v = std::strtoul(digits.c_str(), &end, 16);
    const std::size_t n = static_cast<std::size_t>(end - digits.c_str());
    if (n == 3) {
        rgb[0] = ((v >> 8) & 0xF) / 15.0;
        rgb[1] = ((v >> 4) & 0xF) / 15.0;
        rgb[2] = (v & 0xF) / 15.0;
        return true;
    }
    if (n == 6) {
        rgb[0] = ((v >> 16) & 0xFF) / 255.0;
        rgb[1] = ((v >> 8) & 0xFF) / 255.0;
        rgb[2] = (v & 0xFF) / 255.0;
        return true;
    }
    return false;
}

void Select_Font(cairo_t* cr, int font, bool bold, double size)
{
    cairo_select_font_face(cr, font == NUV_FONT_MONO ? "DejaVu Sans Mono" : "DejaVu Sans",
                           CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double Run_Size(const Nuv_Text_Run& run, double size)
{
    return run.shift == NUV_RUN_NORMAL ? size : size * SHIFT_SIZE;
}

double Run_Width(cairo_t* cr, const Nuv_Text_Run& run, double size, int font, bool base_bold, double cell)
{
    if (font == NUV_FONT_MONO && cell > 0) return run.chars * cell;
    Select_Font(cr, font, base_bold || run.bold || run.emphasis, Run_Size(run, size));
    cairo_text_extents_t e;
    cairo_text_extents(cr, run.utf8.c_str(), &e);
    return e.x_advance;
}

// A word (or a whole text) whose ink is gathered for the layout check,
// with the width of a blank in its font.
struct Ink_Word {
    Layout_Box box;
    bool any;
    std::string text;
    double blank;
};

// The ink of glyphs drawn with the current font at (x, y) added to the
// word's box, in page points (device space: the text may be turned).
void Add_Ink(cairo_t* cr, const std::string& utf8, double x, double y, Ink_Word* w)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    if (e.width <= 0 || e.height <= 0) return;
    cairo_text_extents_t b;
    cairo_text_extents(cr, " ", &b);
    double bx = b.x_advance, by = 0;
    cairo_user_to_device_distance(cr, &bx, &by);
    if (!w->any || std::hypot(bx, by) < w->blank) w->blank = std::hypot(bx, by);
    const double cx[2] = {x + e.x_bearing, x + e.x_bearing + e.width};
    const double cy[2] = {y + e.y_bearing, y + e.y_bearing + e.height};
    for (double px : cx)
        for (double py : cy) {
            double dx = px, dy = py;
            cairo_user_to_device(cr, &dx, &dy);
            if (!w->any) w->box = {dx, dy, dx, dy};
            w->any = true;
            w->box.x1 = std::min(w->box.x1, dx), w->box.x2 = std::max(w->box.x2, dx);
            w->box.y1 = std::min(w->box.y1, dy), w->box.y2 = std::max(w->box.y2, dy);
        }
}

void Flush_Word(Ink_Word* w, int flags)
{
    if (w->any) Layout_Add_Text(w->box, w->text, flags, nullptr, w->blank);
    *w = Ink_Word{};
}

double Run_Rise(const Nuv_Text_Run& run, double size)
{
    return run.shift == NUV_RUN_SUB ? 0.25 * size : run.shift == NUV_RUN_SUPER ? -0.4 * size : 0.0;
}

// A text in the monospaced cells of a table.  Every character owns a cell,
// so that the columns the writers align with blanks stay aligned; within a
// word the glyphs follow each other at their own advance, so that a sub- or
// superscript in its smaller size stays close to what it belongs to, as in
// a text line ("c_pe,10", not "c p e , 1 0").  After a blank the next word
// starts on its own cell again; a smaller glyph is never wider than a cell,
// so no word reaches into the next column.  The result is the width of the
// text's cells.
double Draw_Cell_Text(cairo_t* cr, const Nuv_Styled_Text& text, double x, double y, double size, bool base_bold,
                      double cell, int flags)
{
    const bool record = Layout_Page_Open();
    if (record) Layout_Begin_Text_Run();
    Ink_Word word{};
    int column = 0;   // cells passed
    double pen = x;
    double r0, g0, b0, a0;
    cairo_pattern_t* source = cairo_get_source(cr);
    const bool solid = cairo_pattern_get_rgba(source, &r0, &g0, &b0, &a0) == CAIRO_STATUS_SUCCESS;
    for (const Nuv_Text_Run& r : text.runs) {
        const double run_size = Run_Size(r, size);
        Select_Font(cr, NUV_FONT_MONO, base_bold || r.bold || r.emphasis, run_size);
        const double step = cell * run_size / size;
        const double dy = Run_Rise(r, size);
        if (r.coloured) cairo_set_source_rgb(cr, r.rgb[0], r.rgb[1], r.rgb[2]);
        std::size_t p = 0;
        while (p < r.utf8.size()) {
            if (r.utf8[p] == ' ') {
                if (record) Flush_Word(&word, flags);
                ++column;
                pen = x + column * cell;
                ++p;
                continue;
            }
            std::size_t q = p;
            int chars = 0;
            while (q < r.utf8.size() && r.utf8[q] != ' ') {
                ++q;
                while (q < r.utf8.size() && (static_cast<unsigned char>(r.utf8[q]) & 0xC0) == 0x80) ++q;
                ++chars;
            }
            const std::string piece = r.utf8.substr(p, q - p);
            cairo_move_to(cr, pen, y + dy);
            cairo_show_text(cr, piece.c_str());
            if (record) {
                Add_Ink(cr, piece, pen, y + dy, &word);
                word.text += piece;
            }
            pen += chars * step;
            column += chars;
            p = q;
        }
        if (r.coloured && solid) cairo_set_source_rgba(cr, r0, g0, b0, a0);
    }
    if (record) Flush_Word(&word, flags);
    if (record) Layout_End_Text_Run();
    return column * cell;
}

}  // namespace

bool NUV_TEXT_IS_HEADING = false;
bool NUV_TEXT_ON_OWN_FILL = false;

Nuv_Styled_Text Nuv_Parse_Text(std::string_view s)
{
    Nuv_Styled_Text out{};
    out.utf8_bytes = Cp437_Holds_Utf8(s);
    Nuv_Text_Run run{};
    auto flush = [&]() {
        if (!run.utf8.empty()) out.runs.push_back(run);
        run.utf8.clear();
        run.chars = 0;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c != ESCAPE) {
            Append_Utf8(&run.utf8, c == '\t' ? U' ' : Glyph_Of(c));
            ++run.chars;
            continue;
        }
        if (i + 1 >= s.size()) break;   // an escape cut off at the end
        const char e = s[++i];
        flush();
        switch (e) {
        case '\\': run.shift = NUV_RUN_SUB; break;
        case '/': run.shift = NUV_RUN_SUPER; break;
        case 'r':   // back to normal text: upright, not bold, in the text's own colour
            run.shift = NUV_RUN_NORMAL;
            run.bold = run.emphasis = run.coloured = false;
            break;
        case 'b': run.bold = true; break;
        case 'H': run.emphasis = true; break;
        case '@': out.heading = true; break;
        case '{': {
            const std::size_t close = s.find('}', i + 1);
            const std::string_view body = s.substr(i + 1, close == std::string_view::npos ? s.npos : close - i - 1);
            double rgb[3];
            if (Read_Colour(body, rgb)) {
                run.coloured = true;
                for (int k = 0; k < 3; ++k) run.rgb[k] = rgb[k];
            } else {
                Nuv_Report_Once("damaged colour escape", "the text keeps its colour");
            }
            i = close == std::string_view::npos ? s.size() : close;
            break;
        }
        default:
            Nuv_Report_Once(std::string("unknown text escape ") + e, "left out");
            break;
        }
    }
    flush();
    return out;
}

std::string Nuv_Plain_Text(std::string_view cp437)
{
    const Nuv_Styled_Text t = Nuv_Parse_Text(cp437);
    std::string out;
    for (const Nuv_Text_Run& r : t.runs) out += r.utf8;
    return out;
}

double Nuv_Text_Width(cairo_t* cr, const Nuv_Styled_Text& text, double size, int font, bool base_bold,
                      double cell_width)
{
    double w = 0;
    for (const Nuv_Text_Run& r : text.runs) w += Run_Width(cr, r, size, font, base_bold, cell_width);
    return w;
}

double Nuv_Draw_Text(cairo_t* cr, const Nuv_Styled_Text& text, double x, double y, double size, int font,
                     bool base_bold, double cell_width)
{
    const int flags = (NUV_TEXT_IS_HEADING ? LAYOUT_HEADING : 0) | (NUV_TEXT_ON_OWN_FILL ? LAYOUT_OWN_FILL : 0) |
                      (text.utf8_bytes ? LAYOUT_UTF8_BYTES : 0);
    NUV_TEXT_IS_HEADING = NUV_TEXT_ON_OWN_FILL = false;
    if (font == NUV_FONT_MONO && cell_width > 0) return Draw_Cell_Text(cr, text, x, y, size, base_bold, cell_width, flags);
    // The layout check gets the ink of each word (a word may run over
    // several runs: a subscript).
    const bool record = Layout_Page_Open();
    if (record) Layout_Begin_Text_Run();
    Ink_Word word{};
    double pen = x;
    double r0, g0, b0, a0;
    cairo_pattern_t* source = cairo_get_source(cr);
    const bool solid = cairo_pattern_get_rgba(source, &r0, &g0, &b0, &a0) == CAIRO_STATUS_SUCCESS;
    for (const Nuv_Text_Run& r : text.runs) {
        Select_Font(cr, font, base_bold || r.bold || r.emphasis, Run_Size(r, size));
        const double dy = Run_Rise(r, size);
        if (r.coloured) cairo_set_source_rgb(cr, r.rgb[0], r.rgb[1], r.rgb[2]);
        if (record) {
            // Word by word: a text may leave blanks for a label set into it.
            std::size_t p = 0;
            while (p < r.utf8.size()) {
                const std::size_t blank = r.utf8.find(' ', p);
                const std::size_t end = blank == std::string::npos ? r.utf8.size() : blank;
                if (end > p) {
                    cairo_text_extents_t before;
                    cairo_text_extents(cr, r.utf8.substr(0, p).c_str(), &before);
                    const std::string piece = r.utf8.substr(p, end - p);
                    Add_Ink(cr, piece, pen + (p > 0 ? before.x_advance : 0.0), y + dy, &word);
                    word.text += piece;
                }
                if (blank == std::string::npos) break;
                Flush_Word(&word, flags);
                p = blank + 1;
            }
        }
        cairo_move_to(cr, pen, y + dy);
        cairo_text_extents_t e;
        cairo_text_extents(cr, r.utf8.c_str(), &e);
        cairo_show_text(cr, r.utf8.c_str());
        pen += e.x_advance;
        if (r.coloured && solid) cairo_set_source_rgba(cr, r0, g0, b0, a0);
    }
    if (record) Flush_Word(&word, flags);
    if (record) Layout_End_Text_Run();
    return pen - x;
}
