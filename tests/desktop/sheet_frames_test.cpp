#include <gtest/gtest.h>

#include <vector>

#include "sheet_fixture.h"

using Sheet_Frames = Sheet_Test;

static constexpr uint32_t GROUND = 0x0A141E;

static void Paint_Ground()
{
    pxFgc_(Nearest_RGB_Color_(10, 20, 30));
    pxRect_(0, 0, 639, 479);
}

static uint32_t At(int x, int y) { return VKD_FRAME[y * VKD_FRAME_W + x]; }

TEST_F(Sheet_Frames, FramedSheetCoversItsRectangleUntilUndefined)
{
    struct Case { int no_frame; int framed; bool covered; } cases[] = {
        {0, 1, true}, {1, 1, false}, {1, 0, false}, {0, 0, true}};
    for (const Case& c : cases) {
        Paint_Ground();
        if (c.no_frame) Set_NoFrameFlag_to_Next_PropSheet_();
        Define_Prop_Sheet_(100, 100, 500, 400, c.framed, 0, "Titel", 1, 1);
        Activate_Prop_Sheet_();
        EXPECT_EQ(At(110, 110) != GROUND, c.covered);   // title bar
        EXPECT_EQ(At(300, 300) != GROUND, c.covered);   // face
        Undefine_Prop_Sheet_();
        EXPECT_EQ(At(110, 110), GROUND);
        EXPECT_EQ(At(300, 300), GROUND);
    }
}

TEST_F(Sheet_Frames, CheckFramesKeepsTheSheetInsideTheScreenBase)
{
    Set_Prop_Sheet_Screen_Base_(2, 2, 629, 469);
    struct Case { int x1, y1, x2, y2, ex1, ey1; } cases[] = {
        {600, 400, 700, 500, 529, 369},
        {-20, -5, 80, 95, 2, 2},
        {100, 100, 200, 200, 100, 100},
        {-50, 100, 900, 200, 2, 100},    // wider than the base: the left edge stays inside
    };
    for (const Case& c : cases) {
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.ex1);
        EXPECT_EQ(y1, c.ey1);
        EXPECT_EQ(x2 - x1, c.x2 - c.x1);   // moved, never resized
        EXPECT_EQ(y2 - y1, c.y2 - c.y1);
    }
    Set_Prop_Sheet_Screen_Base_(0, 0, -1, -1);
}

static const unsigned char BITS[30 * 4] = {};
static const Mask_Glyph GLYPH = {30, 25, 4, BITS};

TEST_F(Sheet_Frames, DraggedSheetMovesWithItsElements)
{
    Paint_Ground();
    Open_Sheet();
    Add_Single_Button_to_PS_(120, 150, 7, &GLYPH);
    Activate_Prop_Sheet_();
    // Title bar dragged by (50, 60): the button now lies at (170, 210).
    Script("down 300 110\nmove 330 140\nup 350 170\nclick 130 160\nclick 180 220");
    EXPECT_EQ(Edit_Prop_Sheet_(), 7);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(dy, 60);
    EXPECT_EQ(At(105, 105), GROUND);      // uncovered part restored
    EXPECT_NE(At(160, 170), GROUND);      // the title bar at its new place
    Undefine_Prop_Sheet_();
    EXPECT_EQ(At(300, 300), GROUND);
}

TEST_F(Sheet_Frames, TooltipLeavesNoTraceWhenTheSheetReturns)
{
    Paint_Ground();
    Open_Sheet();
    const int b = Add_Single_Button_to_PS_(120, 150, 7, &GLYPH);
    Set_Comment_to_Button_PS_(b, "neuen Ordner\nerzeugen");
    Set_KeyboardBreakEvent_to_PS_(44);
    Activate_Prop_Sheet_();
    const std::vector<uint32_t> before(VKD_FRAME, VKD_FRAME + VKD_FRAME_W * VKD_FRAME_H);
    Script("move 130 160\nmove 300 300\nmove 131 161\nmove 132 162\nkey 65");
    EXPECT_EQ(Edit_Prop_Sheet_(), 44);
    EXPECT_EQ(getkey_(), 65);
    const std::vector<uint32_t> after(VKD_FRAME, VKD_FRAME + VKD_FRAME_W * VKD_FRAME_H);
    EXPECT_TRUE(before == after);
}
