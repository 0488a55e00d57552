// The numbered graphic commands of a print list, drawn on the PDF page.
//
// How the list shows them:
// - line styles: 1 a thin pen (dimension lines, zone boxes), 2 a heavier pen
//   (outlines, ridges, the dashes of break bands);
// - text sizes 2..5 in points at 1 cm a world unit, scaled with the frame;
// - fill styles: 0 white (erasing), 1 hollow, 2 a light hatch in the pen
//   colour, 10 and 55 solid in the pen colour, 35 stripes of the pen colour
//   on the fill colour, 29 a light tint and 32 a hatch of the pen colour;
// - 9 with code 210 centres the text on its segment, 212 ends it at the
//   segment's second point, 256 runs it upward from the point;
// - 23 gives the next text a white background;
// - the symbol KRINGEL is a ring, white inside, ML_DOT a dot;
// - the group marks 61, 59 and 60 only bracket commands: colours and styles
//   set inside a group stay in force after it (the writers set the colour
//   they need after every group).
#include <algorithm>
#include <cmath>

#include "layout_check.h"
#include "nuv_internal.h"

namespace {

constexpr int MAX_DRAWING_DEPTH = 4;

struct Pen_State {
    double pen[3] = {0, 0, 0};
    double fill[3] = {1, 1, 1};
    int fill_style = 55;
    int line_style = 1;
    int text_size = 4;
    bool text_background = false;
};

// Page coordinates are held to a band far outside the page, so that a
// damaged list (1e30, nan) hands cairo only numbers its fixed-point
// coordinates can hold.
constexpr double PAGE_COORDINATE_LIMIT = 20000.0;

double Page_Coordinate(double v)
{
    if (!(v == v)) return 0.0;
    return std::clamp(v, -PAGE_COORDINATE_LIMIT, PAGE_COORDINATE_LIMIT);
}

double Page_X(const Nuv_Transform& t, double x) { return Page_Coordinate(t.ax + t.bx * x); }
double Page_Y(const Nuv_Transform& t, double y) { return Page_Coordinate(t.ay + t.by * y); }

double Text_Points(int size)
{
    switch (size) {
    case 1: return 5.0;
    case 2: return 5.5;
    case 3: return 6.5;
    case 5: return 11.0;
    case 6: return 13.0;
    default: return 8.5;
    }
}

void Set_Pen(cairo_t* cr, const Pen_State& s) { cairo_set_source_rgb(cr, s.pen[0], s.pen[1], s.pen[2]); }

void Stroke_Line(cairo_t* cr, const Pen_State& s, double x1, double y1, double x2, double y2)
{
    Set_Pen(cr, s);
    cairo_set_line_width(cr, s.line_style >= 2 ? 0.9 : 0.35);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    Layout_Add_Line(x1, y1, x2, y2);
}

// Parallel lines at 45 degrees through the current path's extent, inside
// the path (the path is kept).
void Hatch_Path(cairo_t* cr, double spacing, double width)
{
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, width);
    const double h = y2 - y1;
    for (double u = x1 - h; u < x2; u += spacing) {
        cairo_move_to(cr, u, y2);
        cairo_line_to(cr, u + h, y1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills the current path in the fill style and clears it.
void Fill_Path(cairo_t* cr, const Pen_State& s)
{
    switch (s.fill_style) {
    case 0:
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        return;
    case 1:
        cairo_new_path(cr);
        return;
    case 2:
        cairo_set_source_rgba(cr, s.pen[0], s.pen[1], s.pen[2], 0.45);
        Hatch_Path(cr, 3.0, 0.3);
        cairo_new_path(cr);
        return;
    case 29:
        cairo_set_source_rgba(cr, s.pen[0], s.pen[1], s.pen[2], 0.3);
        cairo_fill(cr);
        return;
    case 32:
        Set_Pen(cr, s);
        Hatch_Path(cr, 2.5, 0.4);
        cairo_new_path(cr);
        return;
    case 35:
        cairo_set_source_rgb(cr, s.fill[0], s.fill[1], s.fill[2]);
        cairo_fill_preserve(cr);
        Set_Pen(cr, s);
        Hatch_Path(cr, 4.0, 2.0);
        cairo_new_path(cr);
        return;
    case 10:
    case 55:
        Set_Pen(cr, s);
        cairo_fill(cr);
        return;
    default:
        Nuv_Report_Once("unknown fill style " + std::to_string(s.fill_style), "filled solid");
        Set_Pen(cr, s);
        cairo_fill(cr);
        return;
    }
}

// A fill solid in the pen's colour, the pen white: the white a drawing
// paints over itself (the cover above a sloped wall top).
bool Solid_White(const Pen_State& s)
{
    return (s.fill_style == 10 || s.fill_style == 55) && s.pen[0] == 1 && s.pen[1] == 1 && s.pen[2] == 1;
}

// A fill the page shows records its outline as lines: the border of a
// coloured zone reads as a line, and a text it runs through is crossed.  An
// erasing fill (white on the white page), a white cover and a hollow one
// draw no border; a hollow polygon is the outline of a wall or plan, a
// white cover one of its own (the layout check needs both).
void Record_Fill_Outline(const Pen_State& s, const std::vector<double>& corners)
{
    const int n_corners = static_cast<int>(corners.size() / 2);
    if (s.fill_style == 1) Layout_Add_Outline(corners.data(), n_corners);
    if (Solid_White(s)) Layout_Add_Cover(corners.data(), n_corners);
    if (s.fill_style == 0 || s.fill_style == 1 || Solid_White(s)) return;
    const std::size_t n = corners.size() / 2;
    for (std::size_t k = 0; n > 1 && k < n; ++k) {
        const std::size_t e = (k + 1) % n;
        Layout_Add_Line(corners[2 * k], corners[2 * k + 1], corners[2 * e], corners[2 * e + 1]);
    }
}

// The print's graphics fill a polygon in the erasing style for a break
// band (the white band, a tenth of a world unit wide, where a drawing is
// shortened, its dashes drawn along it after): such a strip of world units
// is recorded as the band.
constexpr double BREAK_BAND_MAX_WIDTH = 0.15;   // world units

void Record_Break_Band(const Pen_State& s, const Nuv_Transform& t, const std::vector<double>& corners)
{
    if (s.fill_style != 0 || !t.world || corners.size() < 6) return;
    Layout_Box box{corners[0], corners[1], corners[0], corners[1]};
    for (std::size_t k = 2; k + 1 < corners.size(); k += 2)
        box = {std::min(box.x1, corners[k]), std::min(box.y1, corners[k + 1]), std::max(box.x2, corners[k]),
               std::max(box.y2, corners[k + 1])};
    const double w = (box.x2 - box.x1) / std::max(1e-9, std::fabs(t.bx));
    const double h = (box.y2 - box.y1) / std::max(1e-9, std::fabs(t.by));
    if (std::min(w, h) <= BREAK_BAND_MAX_WIDTH && std::max(w, h) > std::min(w, h)) Layout_Add_Break_Band(box);
}

double Font_Size(const Pen_State& s, const Nuv_Transform& t) { return Text_Points(s.text_size) * t.text_scale; }

// A white box behind a text drawn with its baseline's left end at (x, y).
void Text_Background(cairo_t* cr, double x, double y, double width, double size)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x - 0.15 * size, y - 0.85 * size, width + 0.3 * size, 1.15 * size);
    cairo_fill(cr);
}

void Draw_Text_At(cairo_t* cr, Pen_State& s, const Nuv_Transform& t, const std::string& cp437, double x, double y,
                  int align, bool bold)
{
    const Nuv_Styled_Text text = Nuv_Parse_Text(cp437);
    const double size = Font_Size(s, t);
    const double width = Nuv_Text_Width(cr, text, size, NUV_FONT_SANS, bold, 0);
    if (align == 1) x -= width / 2;
    if (align == 2) x -= width;
    if (s.text_background) Text_Background(cr, x, y, width, size);
    NUV_TEXT_ON_OWN_FILL = s.text_background;
    s.text_background = false;
    Set_Pen(cr, s);
    Nuv_Draw_Text(cr, text, x, y, size, NUV_FONT_SANS, bold, 0);
}

void Segment_Text(cairo_t* cr, Pen_State& s, const Nuv_Transform& t, const Nuv_Command& c)
{
    const double x1 = Page_X(t, c.numbers[0]), y1 = Page_Y(t, c.numbers[1]);
    const double x2 = Page_X(t, c.numbers[2]), y2 = Page_Y(t, c.numbers[3]);
    const int code = Nuv_Int(c.numbers[4]);
    const double size = Font_Size(s, t);
    if (code == 256) {
        const Nuv_Styled_Text text = Nuv_Parse_Text(c.text);
        cairo_save(cr);
        cairo_translate(cr, x1, y1);
        cairo_rotate(cr, -M_PI / 2);
        if (s.text_background)
            Text_Background(cr, 0, 0, Nuv_Text_Width(cr, text, size, NUV_FONT_SANS, false, 0), size);
        NUV_TEXT_ON_OWN_FILL = s.text_background;
        s.text_background = false;
        Set_Pen(cr, s);
        Nuv_Draw_Text(cr, text, 0, 0, size, NUV_FONT_SANS, false, 0);
        cairo_restore(cr);
        return;
    }
    if (code == 212) {
        Draw_Text_At(cr, s, {0, 1, 0, 1, t.text_scale, t.world}, c.text, x2, y2, 2, false);
        return;
    }
    if (code != 210) Nuv_Report_Once("unknown text placement " + std::to_string(code), "text centred");
    Draw_Text_At(cr, s, {0, 1, 0, 1, t.text_scale, t.world}, c.text, (x1 + x2) / 2, (y1 + y2) / 2 + 0.35 * size,
                 1, false);
}

void Symbol(cairo_t* cr, const Pen_State& s, const Nuv_Transform& t, const Nuv_Command& c)
{
    const double x = Page_X(t, c.numbers[0]), y = Page_Y(t, c.numbers[1]);
    const double unit = t.world ? std::fabs(t.bx) : NUV_PT_PER_CM * t.text_scale;
    Set_Pen(cr, s);
    if (c.text == "KRINGEL") {
        // The ring of a zone's letter: white inside, so that the lines the
        // letter stands on (a zone box's diagonal) stop at it.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 0.25 * unit, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        Set_Pen(cr, s);
        cairo_set_line_width(cr, 0.35);
        cairo_stroke(cr);
        Layout_Add_Circle(x, y, 0.25 * unit, true);
        const double r = 0.25 * unit;
        Layout_Add_Noted_Badge({x - r, y - r, x + r, y + r}, c.numbers[0], c.numbers[1], t.ax, t.bx, t.ay, t.by);
    } else if (c.text == "ML_DOT") {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, std::max(0.8, 0.05 * unit), 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        Nuv_Report_Once("unknown symbol " + c.text, "skipped");
    }
}

void Drawing(cairo_t* cr, const Nuv_Transform& t, const Nuv_Command& c, int depth)
{
    if (depth >= MAX_DRAWING_DEPTH) {
        Nuv_Report_Once("drawing nested too deep", c.text);
        return;
    }
    const std::vector<Nuv_Command>* drawing = Nuv_Find_Drawing(c.text);
    if (!drawing) return;
    // The drawing's own y runs downward from the insertion point, whichever
    // way the block's y runs.
    const Nuv_Transform inner{Page_X(t, c.numbers[0]), t.bx, Page_Y(t, c.numbers[1]), std::fabs(t.by),
                              t.text_scale, t.world};
    cairo_save(cr);
    Nuv_Run_Commands(cr, *drawing, inner, depth + 1);
    cairo_restore(cr);
}

void Set_Rgb(double out[3], const std::vector<double>& n)
{
    for (int k = 0; k < 3; ++k) out[k] = std::clamp(n[k], 0.0, 255.0) / 255.0;
}

}  // namespace

void Nuv_Run_Commands(cairo_t* cr, const std::vector<Nuv_Command>& commands, const Nuv_Transform& t, int depth)
{
    Pen_State s;
    for (const Nuv_Command& c : commands) {
        const std::vector<double>& n = c.numbers;
        switch (c.code) {
        case 1:
            Stroke_Line(cr, s, Page_X(t, n[0]), Page_Y(t, n[1]), Page_X(t, n[2]), Page_Y(t, n[3]));
            break;
        case 2:
            Draw_Text_At(cr, s, t, c.text, Page_X(t, n[0]), Page_Y(t, n[1]), 0, false);
            break;
        case 66:
            Draw_Text_At(cr, s, t, c.text, Page_X(t, n[0]), Page_Y(t, n[1]), 0, true);
            break;
        case 4: s.line_style = Nuv_Int(n[0]); break;
        case 7: s.text_size = Nuv_Int(n[0]); break;
        case 9: Segment_Text(cr, s, t, c); break;
        case 18: {
            const int count = Nuv_Int(n[0]);
            std::vector<double> corners;
            for (int k = 0; k < count; ++k) {
                const double x = Page_X(t, n[1 + 2 * k]), y = Page_Y(t, n[2 + 2 * k]);
                if (k == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
                corners.insert(corners.end(), {x, y});
            }
            cairo_close_path(cr);
            Fill_Path(cr, s);
            Record_Fill_Outline(s, corners);
            Record_Break_Band(s, t, corners);
            break;
        }
        case 20: s.fill_style = Nuv_Int(n[0]); break;
        case 23: s.text_background = true; break;
        case 24: {
            const double x1 = Page_X(t, n[0]), y1 = Page_Y(t, n[1]);
            const double x2 = Page_X(t, n[2]), y2 = Page_Y(t, n[3]);
            cairo_rectangle(cr, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
            Fill_Path(cr, s);
            Record_Fill_Outline(s, {x1, y1, x2, y1, x2, y2, x1, y2});
            break;
        }
        case 27: Drawing(cr, t, c, depth); break;
        case 34: Symbol(cr, s, t, c); break;
        case 50: Set_Rgb(s.pen, n); break;
        case 51: Set_Rgb(s.fill, n); break;
        default: break;   // 40, 59, 60, 61: no drawing of their own
        }
    }
}
