// The rows of a printed table that span its columns (the red row of a load
// area and the roof halves' row above their values): no column rule stands
// in them, not even in a blank between their words, while the rows of
// values keep every rule; and the red of such a row ends where its mark-up
// goes back to normal text ("╬r"), in a table row as in a title line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "layout_check.h"
#include "nuv_fixture.h"

namespace {

struct Spanning_Rows : Nuv_Test {
    void SetUp() override
    {
        Nuv_Test::SetUp();
        Layout_Forget_Pages();
        Layout_Record(true);
    }
    void TearDown() override
    {
        Layout_Record(false);
        Layout_Forget_Pages();
        Nuv_Test::TearDown();
    }
};

// The head of the ten-zone roof table as the wind chapter writes it.
const std::string ROOF_TABLE = "\n#SHOWTABLE\n 0 1 0\n Tabelle\n 1 0 -1 -1 10\n"
                               " 14.0 21.5 29.5 37.5 45.5 53.5 61.5 69.5 77.5 85.5\n"
                               " Bereich          F       G       H       I       J       K       L       M       N     Bemerkung\n";
const std::string VALUES = " Ordinaten (o)  -1.83   -1.50   -0.27   -0.47   -1.40     -     -2.00   -1.20   -0.27   interpoliert\n";

std::vector<Layout_Mark> Marks(int kind)
{
    std::vector<Layout_Mark> out;
    for (const Layout_Mark& m : Layout_Pages().at(0).marks)
        if (m.kind == kind) out.push_back(m);
    return out;
}

// The words of one printed line: the texts whose ink lies between y1 and y2.
Layout_Box Line_Extent(double y1, double y2)
{
    Layout_Box box{1e9, y1, -1e9, y2};
    for (const Layout_Mark& t : Marks(LAYOUT_TEXT))
        if (t.box.y1 >= y1 && t.box.y2 <= y2) box.x1 = std::min(box.x1, t.box.x1), box.x2 = std::max(box.x2, t.box.x2);
    return box;
}

// The red pixels and the dark ones inside a box of a page rendered at 72 dpi
// (one pixel a point): pdftoppm's PPM read back.
struct Ink_Colours {
    int red = 0, dark = 0;
};

Ink_Colours Colours_In(const std::string& pdf, Layout_Box box)
{
    Ink_Colours out;
    FILE* p = popen(("pdftoppm -r 72 -f 1 -l 1 '" + pdf + "' 2>/dev/null").c_str(), "r");
    if (!p) return out;
    int width = 0, height = 0, max = 0;
    if (std::fscanf(p, "P6 %d %d %d", &width, &height, &max) == 3 && std::fgetc(p) != EOF) {
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        if (std::fread(rgb.data(), 1, rgb.size(), p) == rgb.size())
            for (int y = static_cast<int>(box.y1); y <= static_cast<int>(box.y2) && y < height; ++y)
                for (int x = static_cast<int>(box.x1); x <= static_cast<int>(box.x2) && x < width; ++x) {
                    const unsigned char* c = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                    if (c[0] > 160 && c[1] < 110 && c[2] < 110) ++out.red;
                    else if (c[0] < 110 && c[1] < 110 && c[2] < 110) ++out.dark;
                }
    }
    pclose(p);
    return out;
}

Layout_Box Box_Of(const std::string& word)
{
    for (const Layout_Mark& t : Marks(LAYOUT_TEXT))
        if (t.text == word) return t.box;
    ADD_FAILURE() << "no text " << word;
    return {0, 0, 0, 0};
}

}  // namespace

// "Lasteinzugsfläche A1 = 1.00 m²": the rule at 29.5 falls into the one
// blank between "1.00" and "m²"; "A5 = 10.00 m²" moves the roof half's
// "(α=30°)" so that the rule at 61.5 falls into its two blanks before it.
// Neither row carries a rule anywhere between its first and its last word;
// the row of values below them has all ten.
TEST_F(Spanning_Rows, ColumnRulesLeaveOutTheWholeSpanningRow)
{
    const std::string rows = " ╬{╬R0xf00} ╬bLasteinzugsfläche A1 = 1.00 m²╬r           linke Dachhälfte  (α=30°)\n"
                             " ╬{╬R0xf00} ╬bLasteinzugsfläche A5 = 10.00 m²╬r           linke Dachhälfte  (α=30°)\n";
    ASSERT_NE(Render(Utf8_To_Cp437(ROOF_TABLE + rows + VALUES + "#END_OF_TEXT\n")), "");
    const Layout_Box head = Box_Of("Bereich"), a1 = Box_Of("A1"), a5 = Box_Of("A5"), values = Box_Of("Ordinaten");
    const Layout_Box spanning[2] = {Line_Extent(a1.y1 - 2, a1.y2 + 2), Line_Extent(a5.y1 - 2, a5.y2 + 2)};
    int through_values = 0;
    for (const Layout_Mark& rule : Marks(LAYOUT_LINE)) {
        if (rule.ax != rule.bx || rule.ax < head.x2) continue;   // the column rules, not the left edge
        for (const Layout_Box& row : spanning)
            EXPECT_FALSE(rule.box.y1 < row.y2 && rule.box.y2 > row.y1 && rule.ax > row.x1 && rule.ax < row.x2)
                << "a rule at x " << rule.ax << " in the row from " << row.x1 << " to " << row.x2;
        through_values += rule.box.y1 < values.y1 && rule.box.y2 > values.y2;
    }
    EXPECT_EQ(through_values, 10);   // at 14.0, 21.5, ... 85.5
}

// The roof halves' row of the unsymmetrical duo-pitch front table: only
// "linke Dachhälfte:" is red, the table's entry value after "╬r" is not; the
// same in a title line that wraps, whose continuation carries on the style
// its words had (bold red "Hinweis", then plain black).
TEST_F(Spanning_Rows, RedEndsWhereTheMarkUpGoesBackToNormalText)
{
    if (!Have_Poppler()) GTEST_SKIP() << "pdftoppm is missing";
    const std::string title = " ╬{╬R0xf00}╬bHinweis:╬r die Werte gelten für die Dachhälften links und rechts des Firstes und "
                              "für die Randbereiche aller Lasteinzugsflächen bis zehn Quadratmeter Tabelleneintrag";
    const std::string list = "\n#SHOWTABLE\n 0 1 0\n" + title + "\n 0 0 0 0 0\n\n" + ROOF_TABLE +
                             " ╬{╬R0xf00} ╬blinke Dachhälfte:╬r   Tabelleneingangswert α=30°\n" + VALUES + "#END_OF_TEXT\n";
    const std::string pdf = Render(Utf8_To_Cp437(list));
    ASSERT_NE(pdf, "");
    struct Case {
        const char* word;
        bool red;
    } const cases[] = {
        {"Dachhälfte:", true}, {"Tabelleneingangswert", false}, {"α=30°", false},
        {"Hinweis:", true},    {"Werte", false},                {"Tabelleneintrag", false},
    };
    for (const Case& c : cases) {
        const Ink_Colours ink = Colours_In(pdf, Box_Of(c.word));
        if (c.red) {
            EXPECT_GT(ink.red, 10) << c.word;
        } else {
            EXPECT_EQ(ink.red, 0) << c.word;
            EXPECT_GT(ink.dark, 10) << c.word;
        }
    }
}
