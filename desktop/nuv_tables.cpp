// Title lines and table bodies of a print list.
//
// Title styles: the first count of a title header is the heading style
// (bold, larger), the second plain lines, the third notes (smaller).  A table
// body is set in a monospaced font, one cell a character, so that the
// columns the writers align with blanks stay aligned; rules are drawn at the
// tab stops (character columns of the written line, its leading blank
// included), above the column heads, below the unit lines and below the
// last line.
#include <algorithm>

#include "nuv_internal.h"

namespace {

constexpr double TITLE_SIZE[3] = {11.0, 9.0, 8.0};
constexpr double TITLE_LINE[3] = {15.0, 12.0, 10.5};
constexpr double BODY_SIZE = 8.5;
constexpr double BODY_LINE = 11.0;
constexpr double RULE_WIDTH = 0.4;

int Style_Of(const Nuv_Title_Line& t) { return std::clamp(t.style, 0, 2); }

double Cell_Width(cairo_t* cr)
{
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, BODY_SIZE);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "0", &e);
    return e.x_advance;
}

void Rule(cairo_t* cr, double x1, double y1, double x2, double y2)
{
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_set_line_width(cr, RULE_WIDTH);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

}  // namespace

double Nuv_Titles_Height(const std::vector<Nuv_Title_Line>& titles)
{
    double h = 0;
    for (const Nuv_Title_Line& t : titles) h += TITLE_LINE[Style_Of(t)];
    return h;
}

double Nuv_Draw_Titles(cairo_t* cr, const std::vector<Nuv_Title_Line>& titles, double x, double y)
{
    double h = 0;
    for (const Nuv_Title_Line& t : titles) {
        const int style = Style_Of(t);
        h += TITLE_LINE[style];
        cairo_set_source_rgb(cr, 0, 0, 0);
        Nuv_Draw_Text(cr, Nuv_Parse_Text(t.text), x, y + h - 0.28 * TITLE_LINE[style], TITLE_SIZE[style],
                      NUV_FONT_SANS, style == 0, 0);
    }
    return h;
}

double Nuv_Table_Line_Height() { return BODY_LINE; }

double Nuv_Table_Rows_Height(int rows) { return rows > 0 ? rows * BODY_LINE + 6.0 : 0.0; }

double Nuv_Draw_Table_Rows(cairo_t* cr, const Nuv_Block& block, int first, int last, double x, double y,
                           double width)
{
    const int count = static_cast<int>(block.lines.size());
    first = std::clamp(first, 0, count);
    last = std::clamp(last, first, count);
    if (first == last) return 0;
    const double cell = Cell_Width(cr);
    const int heads = std::min(count, block.head_lines + block.unit_lines);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        int chars = 0;
        for (const Nuv_Text_Run& r : Nuv_Parse_Text(block.lines[i]).runs) chars += r.chars;
        widest = std::max(widest, chars);
    }
    const double right = std::min(x + width, x + (widest + 1) * cell);
    const double top = y + 2.0;
    double pen = top;
    for (int i = first; i < last; ++i) {
        const bool head = i < block.head_lines;
        pen += BODY_LINE;
        cairo_set_source_rgb(cr, 0, 0, 0);
        Nuv_Draw_Text(cr, Nuv_Parse_Text(block.lines[i]), x, pen - 0.25 * BODY_LINE, BODY_SIZE, NUV_FONT_MONO, head,
                      cell);
        if (heads > 0 && i == heads - 1) Rule(cr, x - 0.5 * cell, pen + 0.5, right, pen + 0.5);
    }
    const double bottom = pen + 2.0;
    if (heads > 0 && first == 0) Rule(cr, x - 0.5 * cell, top, right, top);
    if (last == count) Rule(cr, x - 0.5 * cell, bottom, right, bottom);
    for (double stop : block.tab_stops) {
        const double rx = x + (stop - 1) * cell;
        if (stop > 0 && rx < right) Rule(cr, rx, top, rx, bottom);
    }
    return bottom - y + 2.0;
}
