#include <gtest/gtest.h>

#include <vector>

#include "sheet_fixture.h"

namespace {

struct Paint_Call {
    int sx, sy, x1, y1, x2, y2;
    int vx1, vy1, vx2, vy2;   // the viewport during the call
};
std::vector<Paint_Call> CALLS;

void Record_Paint(int, int sx, int sy, int x1, int y1, int x2, int y2, intptr_t user)
{
    EXPECT_EQ(user, 77);
    Paint_Call c{sx, sy, x1, y1, x2, y2, 0, 0, 0, 0};
    pxQVwp_(&c.vx1, &c.vy1, &c.vx2, &c.vy2);
    CALLS.push_back(c);
}

// An area (150, 150)-(349, 349), 200 x 200 visible, with a vertical slider
// at x 350..366 over a content 200 x 1000 high: the origin runs 0..800.  The
// thumb is 200 * 200 / 1000 = 40 pixels long and travels 160 pixels.
class Scroll_Areas : public Sheet_Test {
protected:
    int area = 0, slider = 0;
    void SetUp() override
    {
        Sheet_Test::SetUp();
        CALLS.clear();
        Open_Sheet();
        area = Add_Scrollable_Area_to_PS_(150, 150, 349, 349, 1, 0, 10, 10, Record_Paint, 77, 1);
        slider = Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
        Set_VSlider_Speed_(slider, 0.1, 0, 0);
        Add_Std_Button_to_PS_(440, 360, 5, STD_BUTTON_OK, "");
        Resize_Origin_of_Scrollable_Area_PS_(area, 200, 1000);
        Activate_Prop_Sheet_();
    }
    int Origin_Y()
    {
        int sx = -1, sy = -1;
        Inquire_Scrollable_Area_PS_(area, &sx, &sy);
        EXPECT_EQ(sx, 0);
        return sy;
    }
};

}  // namespace

TEST_F(Scroll_Areas, PaintGetsTheVisibleRectangleAsViewport)
{
    ASSERT_FALSE(CALLS.empty());
    const Paint_Call& c = CALLS.back();
    EXPECT_EQ(c.x1, 150); EXPECT_EQ(c.y1, 150); EXPECT_EQ(c.x2, 349); EXPECT_EQ(c.y2, 349);
    EXPECT_EQ(c.vx1, 150); EXPECT_EQ(c.vy1, 150); EXPECT_EQ(c.vx2, 349); EXPECT_EQ(c.vy2, 349);
}

TEST_F(Scroll_Areas, OriginIsClampedIntoTheContent)
{
    struct Case { int sy, expected; } cases[] = {{300, 300}, {5000, 800}, {-20, 0}, {800, 800}};
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS_(area, 0, c.sy);
        EXPECT_EQ(Origin_Y(), c.expected);
        EXPECT_EQ(CALLS.back().sy, c.expected);   // repainted at the accepted origin
    }
    // A content shorter than the area leaves only the origin 0.
    Resize_Origin_of_Scrollable_Area_PS_(area, 200, 150);
    EXPECT_EQ(Origin_Y(), 0);
}

TEST_F(Scroll_Areas, SliderDragMovesTheOriginWithTheThumb)
{
    // Thumb at 150..189; dragged 40 pixels down: 40 * 800 / 160 = 200.
    Script("down 358 160\nmove 358 180\nmove 358 200\nup 358 200\nclick 450 370");
    EXPECT_EQ(Edit_Prop_Sheet_(), 5);
    EXPECT_EQ(Origin_Y(), 200);
    EXPECT_EQ(CALLS.back().sy, 200);
}

TEST_F(Scroll_Areas, ClickInTheTrackScrollsOnePage)
{
    Script("click 358 300\nclick 450 370");
    EXPECT_EQ(Edit_Prop_Sheet_(), 5);
    EXPECT_EQ(Origin_Y(), 200);             // one visible height
}

TEST_F(Scroll_Areas, WheelScrollsByThreeRowsTimesTheSpeed)
{
    // One notch is 48 pixels at speed 0.1; towards the user scrolls down.
    struct Case { double speed; const char* script; int expected; } cases[] = {
        {0.1, "move 200 200\nwheel -2\nclick 450 370", 96},
        {0.2, "move 200 200\nwheel -1\nclick 450 370", 96},
        {0.1, "move 358 200\nwheel -1\nclick 450 370", 48},   // over the slider
        {0.1, "move 200 200\nwheel 3\nclick 450 370", 0},     // clamped at the top
        {0.1, "move 420 200\nwheel -3\nclick 450 370", 0},    // beside the area
    };
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS_(area, 0, 0);
        Set_VSlider_Speed_(slider, c.speed, 0, 0);
        Script(c.script);
        EXPECT_EQ(Edit_Prop_Sheet_(), 5);
        EXPECT_EQ(Origin_Y(), c.expected) << c.script;
    }
}

TEST_F(Scroll_Areas, WheelOverMouseMoveEscapeAreaReturnsAndScrollsOnTheNextEdit)
{
    const int esc = Add_Escape_Area_to_PS_(150, 150, 340, 349, 1, 200);
    Set_Escape_Area_to_MouseMoveEvent_(esc, 1);
    Script("wheel -1\nclick 450 370");
    _M_XPOS = 200;
    _M_YPOS = 200;
    EXPECT_EQ(Edit_Prop_Sheet_(), 200);
    EXPECT_NE(_M_SCROLL, 0);                // left for the caller
    EXPECT_EQ(Origin_Y(), 0);
    EXPECT_EQ(Edit_Prop_Sheet_(), 5);
    EXPECT_EQ(Origin_Y(), 48);
    EXPECT_EQ(_M_SCROLL, 0);
}

TEST_F(Scroll_Areas, ActivatingTheAreaRepaintsIt)
{
    const size_t before = CALLS.size();
    Change_Activity_PS_(area, 1);
    EXPECT_EQ(CALLS.size(), before + 1);
}

TEST_F(Scroll_Areas, AreaUnderANestedSheetIsPaintedWhenUncovered)
{
    Define_Prop_Sheet_(200, 200, 300, 300, 1, 0, "Frage", 2, 1);
    const size_t before = CALLS.size();
    Set_Scrollable_Area_PS_(area, 0, 300);
    EXPECT_EQ(CALLS.size(), before);          // would paint over the nested sheet
    EXPECT_EQ(Origin_Y(), 300);
    Undefine_Prop_Sheet_();
    ASSERT_EQ(CALLS.size(), before + 1);
    EXPECT_EQ(CALLS.back().sy, 300);
}
