// View areas: slots, content extents, style words, choices forced into
// range, scroll position across a rebuild.
#include <string>

#include "cp437.h"
#include "sheet_test_support.h"
#include "sheetlib/text_utils.h"

using View_Area = Sheet_Test;

TEST_F(View_Area, TwentyFirstAreaIsRefusedAndAFreedSlotIsTakenFirst)
{
    int slots[MAX_VIEW_AREAS];
    for (int i = 0; i < MAX_VIEW_AREAS; ++i) {
        slots[i] = Create_View_Area(10, 10 + i, 200, 100 + i, 0, 0);
        ASSERT_EQ(slots[i], i);
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_View_Area(10, 10, 200, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");

    Free_View_Area(7);
    Free_View_Area(3);
    EXPECT_EQ(Create_View_Area(10, 10, 200, 100, 0, 0), 3);
    EXPECT_EQ(Create_View_Area(10, 10, 200, 100, 0, 0), 7);
}

TEST_F(View_Area, BadIndexOrFreeSlotDoesNothing)
{
    const int a = Open_Area(20, 40, 420, 340, 0, 0);
    Free_View_Area(a);
    for (int bad : {-1, 20, a}) {
        EXPECT_EQ(Get_View_Area_Background(bad), -1);
        Add_Line(bad, 0, 0, 10, 10, 1);
        Clear_View_Area(bad);
        Finish_View_Area(bad);
        EXPECT_EQ(Handle_View_Area_Event(bad), 0);
    }
    EXPECT_EQ(VIEW_AREAS[a].first_item, nullptr);
}

TEST_F(View_Area, SlidersTakeSeventeenPixelsAndDefaultsAreSet)
{
    const int a = Open_Area(20, 40, 420, 340, 1, 1);
    EXPECT_EQ(VIEW_AREAS[a].x2, 403);
    EXPECT_EQ(VIEW_AREAS[a].y2, 323);
    EXPECT_EQ(VIEW_AREAS[a].frame, 1);
    EXPECT_NE(VIEW_AREAS[a].v_slider, 0);
    EXPECT_NE(VIEW_AREAS[a].h_slider, 0);
    int r, g, b;
    pxQCR_(Get_View_Area_Background(a), &r, &g, &b);
    EXPECT_EQ(Rgb(r, g, b), Rgb(255, 251, 240));
    EXPECT_EQ(VIEW_LIBRARY_READY, 1);
}

// Content extent after one adder on an empty area: the right and bottom
// edges of the item plus the margin each adder grows by.
TEST_F(View_Area, ContentExtentGrowsByEachAddersRule)
{
    static int32_t value = 0, on = 1;
    static double number = 2.5;
    static const Option_Entry options[] = {{Colour(0, 0, 0), "eins"}, {Colour(0, 0, 0), "zwei"}};
    const int t = Text_Width_In_Font("Höhe"_cp, 0x1003);
    const int f0 = [] {
        Pop_RFont_(0);
        const int w = _RFONT_WIDTH + _RFONT_SPACE;
        Push_RFont_();
        return w;
    }();
    struct Case {
        const char* what;
        void (*add)(int);
        int width, height;
    } cases[] = {
        {"line, corners in any order", [](int a) { Add_Line(a, 300, 200, 10, 40, 1); }, 310, 210},
        {"filled box, no margin", [](int a) { Add_Filled_Box(a, 5, 6, 300, 80, 1); }, 300, 80},
        {"picture", [](int a) { Add_Picture(a, "x.bmp", 5, 6, 120, 90, 1); }, 130, 100},
        {"draw area", [](int a) { Add_Draw_Area(a, 0, 0, 50, 60, nullptr, nullptr); }, 60, 70},
        {"bitmap button, no margin",
         [](int a) { Add_Bitmap_Button(a, 20, 30, 40, 22, "b.bmp", 0, 1, 0, nullptr, 1, &value, &on); }, 60, 52},
        {"click area: only to its top edge",
         [](int a) { Add_Click_Area(a, 10, 500, 60, 560, 1, nullptr); }, 70, 510},
        {"picture menu", [](int a) { Add_Picture_Menu(a, 10, 20, "m.bmp", 50, 30, 3, 0, &value, &on); }, 91, 66},
        {"text aligned right ends at x", [](int a) { Add_Text(a, 200, 50, "Höhe"_cp, 0x1003, 1, 1); }, 210, 60},
        {"rotated text at 90 degrees", [](int a) { Add_Rotated_Text(a, 40, 70, "Höhe"_cp, 0x1003, 1, 90); }, 50, 80},
        {"number field", [](int a) { Add_Number_Field(a, 30, 40, &number, "%6.2f", 0x1003, 1, &on); },
         -1, 50},
    };
    for (const Case& c : cases) {
        const int a = Create_View_Area(20, 40, 420, 340, 0, 0);
        c.add(a);
        if (c.width >= 0) {
            EXPECT_EQ(VIEW_AREAS[a].content_width, c.width) << c.what;
        }
        EXPECT_EQ(VIEW_AREAS[a].content_height, c.height) << c.what;
        Free_View_Area(a);
    }
    // Widths measured in the item's font (the text helpers' own query).
    const int a = Create_View_Area(20, 40, 420, 340, 0, 0);
    Add_Text(a, 15, 30, "Höhe"_cp, 0x1003, 1, 0);
    EXPECT_EQ(VIEW_AREAS[a].content_width, 15 + t + 10);
    Add_Rotated_Text(a, 400, 70, "Höhe"_cp, 0x1003, 1, 270);
    EXPECT_EQ(VIEW_AREAS[a].content_height, 70 + t + 10);
    Add_Option_List(a, 500, 10, options, 0x1003, 12, 2, &value, &on);
    EXPECT_EQ(VIEW_AREAS[a].content_width, 500 + 12 * f0 + 10);
    Clear_View_Area(a);
    EXPECT_EQ(VIEW_AREAS[a].content_width, 0);
    EXPECT_EQ(VIEW_AREAS[a].content_height, 0);
    EXPECT_EQ(VIEW_AREAS[a].first_item, nullptr);
}

TEST_F(View_Area, StyleWordGivesFontAndEmphasis)
{
    static int32_t v = 0, on = 1;
    static double d = 0;
    static char text[] = "abc";
    struct Case {
        void (*add)(int, int);
        int32_t style;
        int32_t font, emphasis;
    } cases[] = {
        // Add_Text: bold, faint shadow, shadow tested in this order, the last wins.
        {[](int a, int s) { Add_Text(a, 10, 20, "x", s, 1, 0); }, 0x61006, 0x1006, EMPHASIS_SHADOW},
        {[](int a, int s) { Add_Text(a, 10, 20, "x", s, 1, 0); }, 0x11000, 0x1000, EMPHASIS_BOLD},
        {[](int a, int s) { Add_Text(a, 10, 20, "x", s, 1, 0); }, 0x51003, 0x1003, EMPHASIS_FAINT_SHADOW},
        {[](int a, int s) { Add_Text(a, 10, 20, "x", s, 1, 0); }, 0x31002, 0x1002, EMPHASIS_SHADOW},
        {[](int a, int s) { Add_Text(a, 10, 20, "x", s, 1, 0); }, 0x1004, 0x1004, EMPHASIS_PLAIN},
        // The other adders know only bold and keep the other bits.
        {[](int a, int s) { Add_Radio_Button(a, 10, 20, "r", s, 1, 2, &v, &on); }, 0x41003, 0x41003, EMPHASIS_PLAIN},
        {[](int a, int s) { Add_Check_Box(a, 10, 20, "c", s, 1, &v, &on); }, 0x11003, 0x1003, EMPHASIS_BOLD},
        {[](int a, int s) { Add_Option_List(a, 10, 20, nullptr, s, 5, 0, &v, &on); }, 0x51003, 0x41003, EMPHASIS_BOLD},
        // Fields also drop bit 0x1000.
        {[](int a, int s) { Add_Number_Field(a, 10, 20, &d, "%5.1f", s, 1, &on); }, 0x11003, 0x0003, EMPHASIS_BOLD},
        {[](int a, int s) { Add_Text_Field(a, 10, 20, text, s, 1, &on); }, 0x41003, 0x40003, EMPHASIS_PLAIN},
    };
    const int a = Create_View_Area(20, 40, 420, 340, 0, 0);
    for (const Case& c : cases) {
        c.add(a, c.style);
        EXPECT_EQ(VIEW_AREAS[a].last_item->style, c.font) << std::hex << c.style;
        EXPECT_EQ(VIEW_AREAS[a].last_item->x2, c.emphasis) << std::hex << c.style;
    }
}

TEST_F(View_Area, TextAlignedRightMovesLeftOtherAlignsDoNot)
{
    const int a = Create_View_Area(20, 40, 420, 340, 0, 0);
    const int w = Text_Width_In_Font("Wind", 0x1003);
    for (int align : {0, 1, 2, -1}) {
        Add_Text(a, 200, 50, "Wind", 0x1003, 1, align);
        EXPECT_EQ(VIEW_AREAS[a].last_item->x1, align == 1 ? 200 - w : 200) << align;
    }
}

TEST_F(View_Area, ChoiceOutsideItsRangeIsSetToZero)
{
    static const Option_Entry options[3] = {{1, "a"}, {1, "b"}, {1, "c"}};
    int32_t on = 1;
    const int a = Create_View_Area(20, 40, 420, 340, 0, 0);
    for (auto [given, stored] : {std::pair{3, 0}, {-1, 0}, {2, 2}, {0, 0}, {99, 0}}) {
        int32_t value = given;
        Add_Option_List(a, 10, 20, options, 0x1003, 8, 3, &value, &on);
        EXPECT_EQ(value, stored) << given;
        value = given;
        Add_Picture_Menu(a, 10, 20, "m.bmp", 20, 20, 3, 0, &value, &on);
        EXPECT_EQ(value, stored) << given;
    }
    Clear_View_Area(a);
}

TEST_F(View_Area, LastItemSettingsApplyOnlyToTheirKind)
{
    int32_t on = 1;
    double d = 1;
    intptr_t target = 0;
    const int a = Create_View_Area(20, 40, 420, 340, 0, 0);
    Set_Field_Disabled_Text(a, "---");                 // no items yet: nothing
    Add_Number_Field(a, 10, 20, &d, "%5.1f", 0x1003, 1, &on);
    Set_Click_Area_Cursor(a, 18);                      // wrong kind: nothing
    Set_Field_Disabled_Text(a, "      --- ");
    EXPECT_STREQ(VIEW_AREAS[a].last_item->hint, "      --- ");
    EXPECT_EQ(VIEW_AREAS[a].last_item->aux, 5);        // field width of "%5.1f" of 0.0
    Add_Click_Area(a, 0, 0, 10, 10, 5, &target);
    Set_Field_Disabled_Text(a, "x");
    EXPECT_EQ(VIEW_AREAS[a].last_item->hint, nullptr);
    Set_Click_Area_Cursor(a, 18);
    EXPECT_EQ(VIEW_AREAS[a].last_item->aux, 18);
    Add_Picture(a, "p.bmp", 0, 0, 10, 10, 1);
    Pin_Last_Picture(a);
    EXPECT_EQ(VIEW_AREAS[a].last_item->aux, 1);
}

TEST_F(View_Area, RebuildKeepsTheScrollPositionUntilTheContentGetsShort)
{
    const int a = Open_Area(20, 40, 420, 340, 0, 1);
    auto build = [a](int height) {
        Clear_View_Area(a);
        for (int y = 20; y < height; y += 20) Add_Text(a, 10, y, "Zeile", 0x1003, Colour(0, 0, 0), 0);
        Finish_View_Area(a);
    };
    build(1000);
    EXPECT_EQ(VIEW_AREAS[a].content_height, 990);
    Set_Scrollable_Area_PS_(VIEW_AREAS[a].handle, 0, 250);    // the user scrolls
    build(1000);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS_(VIEW_AREAS[a].handle, &sx, &sy);
    EXPECT_EQ(sy, 250);
    EXPECT_EQ(VIEW_AREAS[a].scroll_y, 250);
    build(200);                                                 // now fits: back to the top
    Inquire_Scrollable_Area_PS_(VIEW_AREAS[a].handle, &sx, &sy);
    EXPECT_EQ(sy, 0);
    EXPECT_EQ(VIEW_AREAS[a].scroll_y, 0);
}

TEST_F(View_Area, ScrollStepsAreClampedToTheContent)
{
    const int a = Open_Area(20, 40, 420, 340, 0, 1);   // visible 383 x 300
    Add_Filled_Box(a, 0, 0, 300, 1000, Colour(0, 0, 0));
    Finish_View_Area(a);
    struct Case {
        int start, dx, dy;
        int applied_dx, applied_dy, position;
    } cases[] = {
        {0, 0, 100, 0, 100, 100},
        {0, 0, 1000, 0, 700, 700},       // at most content less visible: 1000 - 300
        {400, 50, -300, 0, -300, 100},   // no horizontal slider: nothing across
        {400, 0, -900, 0, -400, 0},
    };
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS_(VIEW_AREAS[a].handle, 0, c.start);
        int32_t dx = c.dx, dy = c.dy;
        Scroll_View_Area(a, &dx, &dy);
        EXPECT_EQ(dx, c.applied_dx);
        EXPECT_EQ(dy, c.applied_dy);
        EXPECT_EQ(VIEW_AREAS[a].scroll_y, c.position);
    }
}

TEST_F(View_Area, SmoothScrollBringsARegionIntoView)
{
    const int a = Open_Area(20, 40, 420, 340, 0, 1);
    Add_Filled_Box(a, 0, 0, 300, 2000, Colour(0, 0, 0));
    Finish_View_Area(a);
    Scroll_View_Area_Smoothly(a, 0, 1200, 100, 1250);   // below: ends at the lower border
    EXPECT_EQ(VIEW_AREAS[a].scroll_y, 1250 - 300);
    Scroll_View_Area_Smoothly(a, 0, 1000, 100, 1100);   // already visible: stays
    EXPECT_EQ(VIEW_AREAS[a].scroll_y, 950);
    Scroll_View_Area_Smoothly(a, 0, 100, 100, 150);     // above: starts at the upper border
    EXPECT_EQ(VIEW_AREAS[a].scroll_y, 100);
}
