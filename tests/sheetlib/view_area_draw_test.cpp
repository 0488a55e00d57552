// Painting a view area: a few pixels of each item kind in the framebuffer.
// Area (20, 40)-(420, 340) without sliders: content (x, y) lies on the
// screen at (x + 20, y + 40).
#include <cstdlib>
#include <string>

#include "cp437.h"
#include "layout_check.h"
#include "quibgrft.h"
#include "sheet_test_support.h"
#include "sheetlib/text_utils.h"

namespace {

const uint32_t BACKGROUND = Rgb(255, 251, 240);
const uint32_t GREY = Rgb(190, 190, 190);
const uint32_t BLACK = Rgb(0, 0, 0);
const uint32_t WHITE = Rgb(255, 255, 255);

class View_Area_Draw : public Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        Open_Area(20, 40, 420, 340, 0, 0);
        Set_View_Area_Frame(area, 0);
        Clear_View_Area(area);
    }
    int32_t on = 1, off = 0;
};

}  // namespace

TEST_F(View_Area_Draw, LinesBoxesAndBackground)
{
    Add_Filled_Box(area, 10, 10, 50, 30, Colour(200, 0, 0));
    Add_Line(area, 60, 10, 160, 10, Colour(0, 0, 200));
    Add_Filled_Box(area, 40, 20, 45, 25, Colour(0, 150, 0));   // later items over earlier ones
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(20 + 30, 40 + 15), Rgb(200, 0, 0));
    EXPECT_EQ(Pixel(20 + 42, 40 + 22), Rgb(0, 150, 0));
    EXPECT_EQ(Pixel(20 + 100, 40 + 10), Rgb(0, 0, 200));
    EXPECT_EQ(Pixel(20 + 300, 40 + 200), BACKGROUND);
    EXPECT_NE(Pixel(20 + 30, 40 + 31), Rgb(200, 0, 0));        // box edges included, no more
}

TEST_F(View_Area_Draw, CheckBoxAndRadioMarksFollowTheirValue)
{
    // Built-in glyphs, top-left at (x - 20, y - 10): row 5 of the checked box
    // (d1d8) has pixel 3 set where the empty box (c018) has not; row 5 of the
    // selected radio (cf30) has pixel 5 set where the ring (c030) has not.
    struct Case {
        int kind;
        int32_t value;
        int on;
    } cases[] = {
        {ITEM_CHECK_BOX, 0, 0}, {ITEM_CHECK_BOX, 1, 1}, {ITEM_CHECK_BOX, 7, 1},
        {ITEM_RADIO_BUTTON, 2, 1}, {ITEM_RADIO_BUTTON, 3, 0},
    };
    const int colour = Colour(0, 0, 160);
    for (const Case& c : cases) {
        int32_t value = c.value;
        Clear_View_Area(area);
        if (c.kind == ITEM_CHECK_BOX)
            Add_Check_Box(area, 60, 50, "Dach", 0x1003, colour, &value, &on);
        else
            Add_Radio_Button(area, 60, 50, "Dach", 0x1003, colour, 2, &value, &on);
        Finish_View_Area(area);
        const int gx = 20 + 60 - 20, gy = 40 + 50 - 10;
        const int dx = c.kind == ITEM_CHECK_BOX ? 3 : 5;
        EXPECT_EQ(Pixel(gx + dx, gy + 5), c.on ? Rgb(0, 0, 160) : BACKGROUND) << c.kind << " " << c.value;
        EXPECT_EQ(Pixel(gx + 4, gy), Rgb(0, 0, 160));                       // the outline
        EXPECT_GT(Count_Pixels(80, 75, 140, 95, Rgb(0, 0, 160)), 5);         // the label
    }
}

TEST_F(View_Area_Draw, DisabledCheckBoxIsGrey)
{
    int32_t value = 1;
    Add_Check_Box(area, 60, 50, "Dach", 0x1003, Colour(0, 0, 160), &value, &off);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(20 + 40, 40 + 40), GREY);
    EXPECT_EQ(Count_Pixels(60, 70, 160, 100, Rgb(0, 0, 160)), 0);
}

TEST_F(View_Area_Draw, CheckImagesReplaceTheGlyphs)
{
    static const unsigned char full[] = {0xE0, 0xE0, 0xE0};
    static const Mask_Glyph plane = {3, 3, 1, full};
    static const Mask_Glyph* planes[] = {&plane};
    static int32_t green[1], red[1];
    green[0] = Colour(0, 200, 0);
    red[0] = Colour(200, 0, 0);
    static const Tree_View_Image minus = {1, green, planes}, plus = {1, red, planes};
    for (int32_t value : {0, 1}) {
        Clear_View_Area(area);
        Add_Check_Box(area, 60, 50, nullptr, 0x1003, Colour(0, 0, 0), &value, &on);
        Set_Check_Images(area, &minus, &plus);
        Finish_View_Area(area);
        // Drawn centred on (x - 13, y - 3).
        EXPECT_EQ(Pixel(20 + 60 - 13, 40 + 50 - 3), value ? Rgb(0, 200, 0) : Rgb(200, 0, 0));
        EXPECT_EQ(Count_Pixels(55, 75, 75, 95, BLACK), 0);   // no built-in glyph
    }
}

TEST_F(View_Area_Draw, NumberFieldEnabledDisabledAndWithHint)
{
    double value = 123.45;
    const int x = 20 + 100, y = 40 + 60;
    const int colour = Colour(0, 0, 160);
    Add_Number_Field(area, 100, 60, &value, "%7.2f", 0x1003, colour, &on);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(x - 5, y - 12), WHITE);
    EXPECT_GT(Count_Pixels(x - 7, y - 13, x + 60, y - 13, BLACK), 5);   // dotted frame
    EXPECT_GT(Count_Pixels(x, y - 12, x + 60, y + 3, Rgb(0, 0, 160)), 10);

    Clear_View_Area(area);
    Add_Number_Field(area, 100, 60, &value, "%7.2f", 0x1003, colour, &off);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(x - 5, y - 12), BACKGROUND);                        // no white box
    EXPECT_GT(Count_Pixels(x - 7, y - 13, x + 60, y - 13, GREY), 5);
    EXPECT_EQ(Count_Pixels(x - 7, y - 13, x + 60, y - 13, BLACK), 0);
    const int value_pixels = Count_Pixels(x, y - 12, x + 12, y + 3, Rgb(0, 0, 160));
    EXPECT_GT(value_pixels, 3);                                          // "1" of " 123.45"

    // A hint of blanks and dashes: nothing where the value's digits began.
    Clear_View_Area(area);
    Add_Number_Field(area, 100, 60, &value, "%7.2f", 0x1003, colour, &off);
    Set_Field_Disabled_Text(area, "      --- ");
    Finish_View_Area(area);
    EXPECT_EQ(Count_Pixels(x, y - 12, x + 12, y + 3, Rgb(0, 0, 160)), 0);
    EXPECT_GT(Count_Pixels(x + 12, y - 12, x + 100, y + 3, Rgb(0, 0, 160)), 3);
}

// A number wider than its field's format shows cut to the format's width
// ("1000." of 1000.00 in "%5.2f"): the layout check reports it; a format
// wide enough for the value, or a value that fits, is no finding.
TEST_F(View_Area_Draw, NumberCutToItsFormatIsALayoutFinding)
{
    struct Case {
        const char* format;
        double value;
        bool cut;
    } cases[] = {
        {"%5.2f", 1000.0, true}, {"%6.2f", 1000.0, true}, {"%5.2f", 100.5, true},
        {"%7.2f", 1000.0, false}, {"%5.2f", 99.99, false}, {"%6.3f", 0.123, false},
    };
    for (const Case& c : cases) {
        double value = c.value;
        Layout_Forget_Pages();
        Layout_Record(true);
        Clear_View_Area(area);
        Add_Number_Field(area, 100, 60, &value, c.format, 0, Colour(0, 0, 0), &on);
        Finish_View_Area(area);
        Layout_Record(false);
        std::string cut;
        for (const Layout_Page& page : Layout_Pages())
            for (const Layout_Finding& f : Layout_Check_Page(page))
                if (f.kind == "cut by clip") cut += f.what;
        Layout_Forget_Pages();
        EXPECT_EQ(!cut.empty(), c.cut) << c.format << " " << c.value << ": " << cut;
    }
}

TEST_F(View_Area_Draw, OptionListShowsTheCurrentOptionInItsColour)
{
    const Option_Entry options[] = {{Colour(0, 0, 0), "Binnenland"}, {Colour(220, 0, 0), "Küste"_cp}};
    int32_t value = 1;
    const int x = 20 + 50, y = 40 + 80;
    Add_Option_List(area, 50, 80, options, 0x1003, 12, 2, &value, &on);
    Finish_View_Area(area);
    EXPECT_GT(Count_Pixels(x, y - 12, x + 80, y + 3, Rgb(220, 0, 0)), 10);
    EXPECT_GT(Count_Pixels(x - 7, y - 13, x + 150, y - 13, BLACK), 10);
    EXPECT_EQ(Pixel(x - 5, y - 12), WHITE);
}

TEST_F(View_Area_Draw, ShadowIsDarkerThanFaintShadowAndBlendTruncates)
{
    // The shadow is the text once more one pixel to the right, in a blend of
    // background and text colour: 0.65 of the background for the shadow,
    // 0.9 for the faint one.
    auto darkness = [this](int32_t style) {
        Clear_View_Area(area);
        Add_Text(area, 30, 60, "HHHH", style, Colour(0, 0, 0), 0);
        Finish_View_Area(area);
        long sum = 0;
        for (int y = 70; y <= 105; ++y)
            for (int x = 40; x <= 140; ++x) sum += 255 - int(Pixel(x, y) >> 16);
        return sum;
    };
    const long plain = darkness(0x1006), shadow = darkness(0x21006), faint = darkness(0x41006);
    EXPECT_GT(shadow, faint);
    EXPECT_GT(faint, plain);
    EXPECT_EQ(darkness(0x61006), shadow);     // both shadow bits: the shadow
    EXPECT_EQ(darkness(0x11006) > plain, true);

    // 200 x 0.65 = 130, 100 x 0.65 = 65, 50 x 0.65 = 32.5 truncated.
    int r, g, b;
    pxQCR_(Blend_Colour(Colour(200, 100, 50), Colour(0, 0, 0), 0.65), &r, &g, &b);
    EXPECT_EQ(Rgb(r, g, b), Rgb(130, 65, 32));
    // From the background towards black, 0.9: 229.5, 225.9, 216.
    pxQCR_(Blend_Colour(Colour(255, 251, 240), Colour(0, 0, 0), 0.9), &r, &g, &b);
    EXPECT_EQ(Rgb(r, g, b), Rgb(229, 225, 216));
}

TEST_F(View_Area_Draw, TextJustBelowTheBottomEdgeIsStillDrawn)
{
    // Baseline 5 pixels below the visible bottom (340): its upper part shows.
    Add_Text(area, 30, 305, "HHHH", 0x1004, Colour(0, 0, 200), 0);
    Finish_View_Area(area);
    EXPECT_GT(Count_Pixels(50, 325, 150, 340, Rgb(0, 0, 200)), 10);
}

TEST_F(View_Area_Draw, DrawAreaGetsItsScreenRectangleAndUserPointer)
{
    struct Seen {
        int x1, y1, x2, y2;
        void* user;
    };
    static Seen seen;
    static int marker;
    Add_Draw_Area(area, 10, 20, 110, 70, &marker, [](int32_t x1, int32_t y1, int32_t x2, int32_t y2, void* user) {
        seen = {x1, y1, x2, y2, user};
        return 0;
    });
    Finish_View_Area(area);
    EXPECT_EQ(seen.x1, 30);
    EXPECT_EQ(seen.y1, 60);
    EXPECT_EQ(seen.x2, 130);
    EXPECT_EQ(seen.y2, 110);
    EXPECT_EQ(seen.user, &marker);
}

TEST(Outside_Rect, ItemRectangleAgainstVisibleRectangle)
{
    // Visible (20, 40)-(420, 340); item corners relative to its top-left.
    struct Case {
        int x1, x2, y1, y2, outside;
    } cases[] = {
        {10, 50, 10, 50, 0},
        {50, 10, 50, 10, 0},       // corners in either order
        {-30, -1, 10, 20, 1},      // left of it
        {-30, 0, 10, 20, 0},       // touches the left edge
        {10, 50, 301, 400, 1},     // below
        {10, 50, 300, 400, 0},
        {401, 500, 10, 20, 1},     // right of it
        {10, 50, -20, -1, 1},      // above
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Outside_Rect(20, 40, 420, 340, c.x1, c.x2, c.y1, c.y2), c.outside)
            << c.x1 << " " << c.x2 << " " << c.y1 << " " << c.y2;
}

TEST_F(View_Area_Draw, RotatedTextTreeImageAndTextField)
{
    // Turned by 90 degrees the text runs upward from (x, y): its ink lies
    // above y, left of x + a font height, none to the right along y.
    const int blue = Colour(0, 0, 200);
    Add_Rotated_Text(area, 100, 200, "HHHHHH", 0x1006, blue, 90);
    Finish_View_Area(area);
    EXPECT_GT(Count_Pixels(120 - 20, 240 - 60, 120 + 2, 240, Rgb(0, 0, 200)), 20);
    EXPECT_EQ(Count_Pixels(125, 225, 200, 245, Rgb(0, 0, 200)), 0);

    // A tree image is drawn centred on its rectangle: (10 + 31) / 2 = 20 and
    // (20 + 41) / 2 = 30 in content, truncated.
    static const unsigned char dot[] = {0x80};
    static const Mask_Glyph plane = {1, 1, 1, dot};
    static const Mask_Glyph* planes[] = {&plane};
    static int32_t green[1];
    green[0] = Colour(0, 200, 0);
    static const Tree_View_Image image = {1, green, planes};
    Clear_View_Area(area);
    Add_Tree_Image(area, &image, 10, 20, 31, 41, Colour(255, 255, 255));
    char place[] = "Ulm  ";
    Add_Text_Field(area, 150, 100, place, 0x1003, blue, &on);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(20 + 20, 40 + 30), Rgb(0, 200, 0));
    EXPECT_EQ(Count_Pixels(20 + 19, 40 + 29, 20 + 21, 40 + 31, Rgb(0, 200, 0)), 1);
    EXPECT_EQ(Pixel(170 - 5, 140 - 12), WHITE);
    EXPECT_GT(Count_Pixels(170, 140 - 12, 200, 143, Rgb(0, 0, 200)), 5);
}
