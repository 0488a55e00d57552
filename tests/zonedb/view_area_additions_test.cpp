// The two view area additions of the zone database program.
#include <gtest/gtest.h>

#include "quibwin.h"
#include "sheetlib/view_area.h"
#include "sheetlib/view_area_additions.h"

namespace {

class View_Area_Additions : public ::testing::Test {
protected:
    int32_t area = -1;
    void SetUp() override
    {
        Init_Grafik_Mode_();
        Init_Prop_Sheets_();
        Define_Prop_Sheet_(0, 0, 499, 499, 0, 0, "", 0, 0);
        area = Create_View_Area(10, 10, 209, 409, 1, 1);   // 200 x 400 visible
        ASSERT_GE(area, 0);
        Activate_Prop_Sheet_();
    }
    void TearDown() override
    {
        Free_View_Area(area);
        Undefine_Prop_Sheet_();
    }
};

}  // namespace

// The origin is trunc((content - visible) x fraction): 0.5 of the room, 0.0999
// of it truncated, 1.7 taken as 1, a negative fraction keeps the axis.
TEST_F(View_Area_Additions, ScrollingToFractionsOfTheContent)
{
    Clear_View_Area(area);
    Add_Filled_Box(area, 0, 0, 1190, 990, _BLACK_CI);   // extent grows by 10
    Finish_View_Area(area);
    const Scrollable_View_Area& a = VIEW_AREAS[area];
    const int room_x = a.content_width - (a.x2 - a.x1 + 1), room_y = a.content_height - (a.y2 - a.y1 + 1);
    ASSERT_GT(room_x, 900);
    ASSERT_GT(room_y, 500);
    const struct {
        double fx, fy;
        int x, y;
    } cases[] = {{0.5, 0.5, room_x / 2, room_y / 2},
                 {-1.0, 0.0999, room_x / 2, static_cast<int>(room_y * 0.0999)},
                 {1.7, -0.5, room_x, static_cast<int>(room_y * 0.0999)},
                 {0.0, 1.0, 0, room_y}};
    for (const auto& c : cases) {
        Scroll_View_Area_To_Fractions(area, c.fx, c.fy);
        Finish_View_Area(area);
        EXPECT_EQ(a.scroll_x, c.x) << c.fx;
        EXPECT_EQ(a.scroll_y, c.y) << c.fy;
    }
}

TEST_F(View_Area_Additions, AnIconGrowsTheContentToItsCornerAndTen)
{
    static const unsigned char rows[20] = {};
    static const Mask_Glyph glyph = {10, 10, 2, rows};
    Clear_View_Area(area);
    Add_Icon_Item(area, 28, 15, &glyph, _BLACK_CI);
    EXPECT_EQ(VIEW_AREAS[area].content_width, 47);
    EXPECT_EQ(VIEW_AREAS[area].content_height, 34);
    EXPECT_EQ(VIEW_AREAS[area].last_item->kind, ITEM_ICON);
    Finish_View_Area(area);
}
