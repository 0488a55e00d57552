// The option-list drop-down when the screen has no room for all rows: it
// opens on the side with more room, with a scroll bar, around the current
// row.
#include <string>

#include "sheet_test_support.h"
#include "shot_reader.h"

namespace {

class Drop_Down : public Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        Open_Area(20, 40, 420, 340, 0, 0);
        saved_height = _NPIXEL_Y;
    }
    void TearDown() override
    {
        _NPIXEL_Y = saved_height;
        Sheet_Test::TearDown();
    }
    int saved_height = 0;
};

}  // namespace

TEST_F(Drop_Down, TwentyOptionsOnAShortScreenScrollAroundTheCurrentOne)
{
    static const char* names[20] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                    "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"};
    Option_Entry options[20];
    for (int i = 0; i < 20; ++i) options[i] = {Colour(0, 0, 0), names[i]};
    int32_t value = 10, on = 1;
    Add_Option_List(area, 50, 160, options, 0x1003, 10, 20, &value, &on);
    Finish_View_Area(area);
    // Field at y' = 200 on a screen 352 high: 152 below, 200 above, 266
    // needed.  More room above: (200 - 48) / 13 = 11 rows, H = 11 x 13 + 6 =
    // 149, top = 200 - 149 - 13 = 38.  The first row shown is 10 - 11 / 2 = 5.
    _NPIXEL_Y = 352;
    const std::string shot = testing::TempDir() + "sheetlib_drop_down.png";
    // Row 2 of the shown rows is hit at y = 38 + 2 + 2 x 13 + 6 = 72.
    EXPECT_EQ(Page_Event(("click 75 196\nmove 90 72\nshot " + shot + "\nclick 90 72").c_str()), 1);
    EXPECT_EQ(value, 7);
    EXPECT_GT(Count_Shot_Pixels(shot, 0, 38, 547, 187, Rgb(201, 237, 237)), 100);   // the scroll bar's track
    // Now the first row shown is 7 - 5 = 2; a wheel step towards the user
    // moves the rows down by one, so row 2 of the shown rows is option 5.
    EXPECT_EQ(Page_Event("click 75 196\nmove 90 72\nwheel -1\nmove 91 72\nclick 91 72"), 1);
    EXPECT_EQ(value, 5);
}
