// Pictures of a view area: bitmap-button looks by picture column, picture
// menu cells, pinned pictures, and the tooltip box of the hover phase.  The
// pictures are small BMP files written for the test.
#include <cstdlib>
#include <string>
#include <vector>

#include "sheet_test_support.h"
#include "shot_reader.h"

namespace {

const uint32_t BACKGROUND = Rgb(255, 251, 240);
const uint32_t MAGENTA = Rgb(255, 0, 255);
// Looks of the button picture by column: disabled, normal, under the
// mouse, pressed; the second button (row 20) has a darker normal look.
const uint32_t LOOK[4] = {Rgb(100, 100, 100), Rgb(0, 0, 200), Rgb(0, 200, 0), Rgb(200, 0, 0)};
const uint32_t SECOND_NORMAL = Rgb(0, 0, 100);
const uint32_t CELL[4] = {Rgb(200, 0, 0), Rgb(0, 160, 0), Rgb(0, 0, 220), Rgb(150, 100, 0)};

class View_Area_Pictures : public Sheet_Test {
protected:
    static void SetUpTestSuite()
    {
        Sheet_Test::SetUpTestSuite();
        std::string pattern = testing::TempDir() + "sheetlib_pictures_XXXXXX";
        FOLDER = mkdtemp(pattern.data());
        Write_Bmp(FOLDER + "/knopf.bmp", 160, 40, [](int x, int y) {
            if (x == 40 && y == 0) return MAGENTA;            // left out: the transparent colour
            if (y >= 20 && x / 40 == 1) return SECOND_NORMAL;
            return LOOK[x / 40];
        });
        Write_Bmp(FOLDER + "/dach.bmp", 80, 80, [](int x, int y) {
            return x < 40 ? CELL[y / 20] : Rgb(180, 180, 180);
        });
        Write_Bmp(FOLDER + "/marke.bmp", 10, 10, [](int, int) { return Rgb(220, 0, 0); });
    }

    void SetUp() override
    {
        Sheet_Test::SetUp();
        Set_VKD_Data_Path_(FOLDER.c_str());
    }

    static std::string FOLDER;
    int32_t on = 1, off = 0;
};

std::string View_Area_Pictures::FOLDER;

}  // namespace

TEST_F(View_Area_Pictures, BitmapButtonDrawsTheColumnOfItsState)
{
    Open_Area(20, 40, 420, 340, 0, 0);
    Set_View_Area_Frame(area, 0);
    int32_t value = 0;
    const int magenta = Colour(255, 0, 255);
    struct Case {
        int row;
        int32_t* enabled;
        uint32_t look;
    } cases[] = {{0, &on, LOOK[1]}, {0, &off, LOOK[0]}, {20, &on, SECOND_NORMAL}};
    for (const Case& c : cases) {
        Clear_View_Area(area);
        // Content (100, 100), 40 x 20: the screen rectangle (120, 140)-(159, 159).
        Add_Bitmap_Button(area, 100, 100, 40, 20, "knopf.bmp", c.row, magenta, 0, nullptr, 1, &value, c.enabled);
        Finish_View_Area(area);
        EXPECT_EQ(Pixel(125, 145), c.look) << c.row;
        EXPECT_EQ(Pixel(159, 159), c.look) << c.row;
        EXPECT_EQ(Pixel(160, 150), BACKGROUND);
    }
    EXPECT_EQ(Pixel(160, 140), BACKGROUND);
    Clear_View_Area(area);
    Add_Bitmap_Button(area, 100, 100, 40, 20, "knopf.bmp", 0, magenta, 0, nullptr, 1, &value, &on);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(120, 140), BACKGROUND);        // the transparent pixel
}

TEST_F(View_Area_Pictures, PressedLookWhileHeldNormalAfter)
{
    Open_Area(20, 40, 420, 340, 0, 0);
    int32_t value = 0;
    Add_Bitmap_Button(area, 100, 100, 40, 20, "knopf.bmp", 0, Colour(255, 0, 255), 0, nullptr, 4, &value, &on);
    Finish_View_Area(area);
    const std::string shot = FOLDER + "/pressed.png";
    EXPECT_EQ(Page_Event(("down 130 150\nshot " + shot + "\nup 130 150").c_str()), 1);
    EXPECT_EQ(Read_Shot(shot).At(130, 150), LOOK[3]);
    EXPECT_EQ(Pixel(130, 150), LOOK[1]);
    EXPECT_EQ(value, 4);
}

TEST_F(View_Area_Pictures, HoverShowsLookAndTooltipAndUndoesBoth)
{
    Open_Area(20, 40, 420, 340, 0, 0, 1);       // the escape area reacts to movement
    int32_t value = 0;
    Add_Bitmap_Button(area, 100, 100, 40, 20, "knopf.bmp", 0, Colour(255, 0, 255), 0, "Dach\nWand", 4, &value,
                      &on);
    Finish_View_Area(area);
    Pop_RFont_(0x1000);
    const int line = _RFONT_HEIGHT;
    Push_RFont_();
    const std::string shot = FOLDER + "/hover.png";
    // The box: at the mouse x, 20 below it, two lines: 2 font heights + 5 high.
    EXPECT_EQ(Page_Event(("move 130 150\nshot " + shot + "\nmove 30 330\nmove 600 900").c_str()), 0);
    const Shot s = Read_Shot(shot);
    ASSERT_FALSE(s.rgb.empty());
    EXPECT_EQ(s.At(125, 145), LOOK[2]);
    EXPECT_EQ(s.At(130, 170), Rgb(0, 0, 0));                   // frame corner
    EXPECT_EQ(s.At(132, 172), Rgb(255, 255, 255));             // inside
    EXPECT_EQ(s.At(130, 170 + 2 * line + 5), Rgb(0, 0, 0));   // lower frame
    EXPECT_NE(s.At(130, 170 + 2 * line + 6), Rgb(0, 0, 0));
    // Afterwards: the normal look, the box gone.
    EXPECT_EQ(Pixel(125, 145), LOOK[1]);
    EXPECT_EQ(Pixel(132, 172), BACKGROUND);
    EXPECT_EQ(value, 0);
}

TEST_F(View_Area_Pictures, PictureMenuShowsTheCellOfItsValue)
{
    Open_Area(20, 40, 420, 340, 0, 0);
    int32_t roof = 2;
    // Field at (270, 80); the cell is drawn at (273, 83), 40 x 20.
    Add_Picture_Menu(area, 250, 40, "dach.bmp", 40, 20, 4, 0, &roof, &on);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(280, 90), CELL[2]);
    EXPECT_EQ(Pixel(312, 102), CELL[2]);
    Clear_View_Area(area);
    Add_Picture_Menu(area, 250, 40, "dach.bmp", 40, 20, 4, 0, &roof, &off);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(280, 90), Rgb(180, 180, 180));            // the disabled column
}

TEST_F(View_Area_Pictures, PinnedPictureStaysWhileTheContentScrolls)
{
    Open_Area(20, 40, 420, 340, 0, 1);
    Add_Filled_Box(area, 0, 0, 10, 1000, Colour(0, 0, 0));
    Add_Picture(area, "marke.bmp", 5, 5, 14, 14, 0);
    Pin_Last_Picture(area);
    Add_Picture(area, "marke.bmp", 305, 5, 314, 14, 0);
    Finish_View_Area(area);
    EXPECT_EQ(Pixel(20 + 8, 40 + 8), Rgb(220, 0, 0));
    EXPECT_EQ(Pixel(20 + 308, 40 + 8), Rgb(220, 0, 0));
    Set_Scrollable_Area_PS_(VIEW_AREAS[area].handle, 0, 300);
    EXPECT_EQ(Pixel(20 + 8, 40 + 8), Rgb(220, 0, 0));
    EXPECT_EQ(Pixel(20 + 308, 40 + 8), BACKGROUND);
}
