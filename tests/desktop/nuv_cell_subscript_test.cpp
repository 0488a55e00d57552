// A sub- or superscript in a table cell is set as in a text line: its
// glyphs follow the letter they belong to ("c_pe,10", not "c p e , 1 0"),
// and the next word after a blank still starts on its column, so that the
// columns the writers align with blanks stay aligned.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cp437.h"
#include "nuv_internal.h"

namespace {

constexpr double SIZE = 8.5;    // the table body's largest font size
constexpr double SCALE = 10.0;  // pixels a point

double Mono_Cell()
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, SIZE);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "0", &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return e.x_advance;
}

// The inked stretches of one drawn line, left to right, in points from its
// start: cell 0 for a text line, the table's cell width for a table cell.
struct Stretch {
    double from, to;
};

std::vector<Stretch> Ink_Stretches(const std::string& cp437, int font, double cell)
{
    const int width = 1400, height = 300;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, SCALE, SCALE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Nuv_Draw_Text(cr, Nuv_Parse_Text(cp437), 0, 20, SIZE, font, false, cell);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<Stretch> out;
    bool in = false;
    for (int x = 0; x < width; ++x) {
        bool ink = false;
        for (int y = 0; y < height && !ink; ++y) ink = data[y * stride + 4 * x + 1] < 128;   // green < half
        if (ink && !in) out.push_back({x / SCALE, x / SCALE});
        if (ink) out.back().to = (x + 1) / SCALE;
        in = ink;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

// The widest gap between the glyphs of the first word, and where the
// words begin (a gap of a blank cell or more parts two words).
double Widest_Gap_In_First_Word(const std::vector<Stretch>& ink, double blank, std::vector<double>* word_starts)
{
    double widest = 0;
    for (std::size_t i = 0; i < ink.size(); ++i) {
        const double gap = i == 0 ? blank : ink[i].from - ink[i - 1].to;
        if (gap >= blank) word_starts->push_back(ink[i].from);
        else if (word_starts->size() == 1) widest = std::max(widest, gap);
    }
    return widest;
}

}  // namespace

TEST(Nuv_Table_Cell, SubscriptGlyphsFollowEachOtherAndColumnsStayAligned)
{
    const double cell = Mono_Cell();
    ASSERT_GT(cell, 4.0);
    const double blank = 0.8 * cell;   // a blank cell leaves at least this much paper
    struct Case {
        const char* markup;   // a table row with a subscript in its first column
        const char* plain;    // the same characters without the mark-up
    };
    const Case cases[] = {
        {" c╬\\pe,10╬r   -1.20", " cpe,10   -1.20"},
        {" q╬\\p╬r(z)   0.65", " qp(z)   0.65"},
        {" A╬\\ref╬r = 2.40 m╬/2╬r", " Aref = 2.40 m2"},
    };
    for (const Case& c : cases) {
        const std::string markup = Utf8_To_Cp437(c.markup);
        const std::string plain = Utf8_To_Cp437(c.plain);
        std::vector<double> line_words, cell_words, plain_words;
        // How close the glyphs stand in a text line, and in the table's
        // cells without the mark-up.
        const double line_gap = Widest_Gap_In_First_Word(Ink_Stretches(markup, NUV_FONT_SANS, 0), blank, &line_words);
        const double plain_gap = Widest_Gap_In_First_Word(Ink_Stretches(plain, NUV_FONT_MONO, cell), blank, &plain_words);
        const double cell_gap = Widest_Gap_In_First_Word(Ink_Stretches(markup, NUV_FONT_MONO, cell), blank, &cell_words);
        // Set as in a text line, the smaller glyphs stand no farther apart
        // than the table's own letters or a text line's; spaced out, each of
        // them leaves 0.3 cell (1.5 pt) more.
        EXPECT_LE(cell_gap, std::max(line_gap, plain_gap) + 0.1)
            << c.plain << ": text line " << line_gap << ", cells without mark-up " << plain_gap;
        // Every word after the first starts where it starts without the
        // mark-up: the column stays.
        ASSERT_EQ(cell_words.size(), plain_words.size()) << c.plain;
        for (std::size_t i = 1; i < cell_words.size(); ++i)
            EXPECT_NEAR(cell_words[i], plain_words[i], 0.15) << c.plain << " word " << i;
    }
}
