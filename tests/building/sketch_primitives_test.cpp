// The pixel drawing operations of the zone sketches, read back from the
// headless framebuffer.
#include <gtest/gtest.h>

#include <cstdint>

#include "building/sketch_primitives.h"
#include "building/wind1_area.h"
#include "quibwin.h"
#include "sheetlib/text_utils.h"
#include "sheetlib/view_area.h"
#include "vkd_internal.h"

namespace {

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF, GREY = 0x6E6E6E;   // grey: 110, 110, 110
constexpr uint32_t CANVAS = 0x102030;

class SketchPrimitives : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Grafik_Mode_();
        pxView_(0, 0, VKD_FRAME_W - 1, VKD_FRAME_H - 1);
        pxFgc_(Nearest_RGB_Color_(0x10, 0x20, 0x30));
        pxRect_(0, 0, 300, 300);
    }
    static uint32_t At(int x, int y) { return VKD_FRAME[y * VKD_FRAME_W + x] & 0xFFFFFFu; }
    static uint32_t Rgb(int colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }
};

}  // namespace

TEST_F(SketchPrimitives, InterpolateScreenColourIntegerSteps)
{
    const int32_t dark = Nearest_RGB_Color_(0, 0, 0);
    const int32_t light = Nearest_RGB_Color_(255, 100, 10);
    struct Case { int32_t p1, c1, p2, c2, p; uint32_t rgb; };
    const Case cases[] = {
        {0, dark, 3, light, 1, 0x552103},    // 255/3 = 85, 100/3 = 33, 10/3 = 3
        {0, light, 3, dark, 1, 0xAA4307},    // 255 - 85, 100 - 33 (truncated toward zero), 10 - 3
        {0, dark, 3, light, 3, 0xFF640A},    // at p2: c2
        {0, dark, 3, light, 0, 0x000000},    // at p1: c1
        {-120, dark, -20, light, -70, 0x7F3205},  // ordinates ×100: half-way, 127, 50, 5
        {0, dark, 3, light, 30, 0xFFFF64},   // far beyond: 2550 and 1000 end at 255; 10·30/3 = 100
        {5, light, 5, dark, 99, 0xFF640A},   // p1 = p2: c1
    };
    for (const Case& c : cases) EXPECT_EQ(Rgb(Interpolate_Screen_Colour(c.p1, c.c1, c.p2, c.c2, c.p)), c.rgb) << c.p;
    EXPECT_EQ(Interpolate_Screen_Colour(7, light, 7, dark, 0), light);
}

TEST_F(SketchPrimitives, DotIsBlackWithWhiteCentre)
{
    Draw_Sketch_Dot(50, 60);
    EXPECT_EQ(At(50, 60), WHITE);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) { EXPECT_EQ(At(50 + dx, 60 + dy), BLACK) << dx << "," << dy; }
    EXPECT_EQ(At(52, 60), CANVAS);
    EXPECT_EQ(At(50, 58), CANVAS);
}

TEST_F(SketchPrimitives, PolygonFillOutlineAndDiagonal)
{
    // Lower left, lower right, upper right, upper left.
    const int32_t xs[] = {10, 50, 50, 10}, ys[] = {90, 90, 50, 50};
    const int32_t fill = Nearest_RGB_Color_(73, 132, 190);
    Draw_Sketch_Polygon(xs, ys, 4, fill);
    EXPECT_EQ(At(40, 60), Rgb(fill));      // above the diagonal
    EXPECT_EQ(At(20, 80), Rgb(fill));      // below it
    EXPECT_EQ(At(30, 70), GREY);           // on the diagonal upper left .. lower right
    EXPECT_EQ(At(12, 52), GREY);
    EXPECT_EQ(At(10, 70), BLACK);          // edges
    EXPECT_EQ(At(30, 90), BLACK);
    EXPECT_EQ(At(50, 70), BLACK);
    EXPECT_EQ(At(30, 50), BLACK);
    EXPECT_EQ(At(30, 92), CANVAS);
}

TEST_F(SketchPrimitives, ArrowGradientFromTopToBottom)
{
    const int32_t xs[] = {100, 140, 140, 100}, ys[] = {110, 110, 10, 10};
    const int32_t top = Nearest_RGB_Color_(0, 0, 0), bottom = Nearest_RGB_Color_(200, 100, 50);
    Draw_Sketch_Arrow(xs, ys, 4, top, bottom);
    // Row 60 is half-way from the upper edge (10) to the lower one (110).
    EXPECT_EQ(At(105, 60), 0x643219u);
    EXPECT_EQ(At(105, 11), 0x020100u);     // one row down: 200/100, 100/100, 50/100 truncated
    EXPECT_EQ(At(105, 109), 0xC66331u);    // last row filled: 99 % of the way
    EXPECT_EQ(At(100, 60), BLACK);         // outline
    EXPECT_EQ(At(120, 110), BLACK);
    EXPECT_EQ(At(110, 10), BLACK);         // (120, 10) is where the grey lines meet
    EXPECT_EQ(At(110, 60), GREY);          // from the lower left corner to (120, 10)
    EXPECT_EQ(At(130, 60), GREY);          // from the lower right corner
}

TEST_F(SketchPrimitives, ArrowWithoutHeightDrawsOnlyLines)
{
    const int32_t xs[] = {100, 140, 140, 100}, ys[] = {200, 200, 200, 200};
    Draw_Sketch_Arrow(xs, ys, 4, Nearest_RGB_Color_(255, 0, 0), Nearest_RGB_Color_(255, 0, 0));
    EXPECT_EQ(At(100, 200), GREY);         // the grey lines lie on the outline's row, drawn last
    EXPECT_EQ(At(120, 199), CANVAS);
    EXPECT_EQ(At(120, 201), CANVAS);
}

TEST_F(SketchPrimitives, LabelRaisedAndMovedWhenItDoesNotFit)
{
    const char* text = "12.50";
    const int32_t w = Text_Width_In_Font(text, 0x1002);
    ASSERT_GT(w, 8);
    const uint32_t background = Rgb(Get_View_Area_Background(WIND1_AREA));
    ASSERT_NE(background, CANVAS);
    struct Case { int32_t width, alignment, dx, dy; };
    const Case cases[] = {
        {w + 8, 0, 0, 0},                     // fits with 4 pixels each side: centred
        {0, 1, 0, 0},                         // belongs to no dimension: never moved
        {w + 7, 0, 0, -8},                    // one pixel short: raised only
        {w - 10, -1, (-10) / 2 - 4, -8},      // (width - w)/2 - 4: to the left
        {w - 10, 1, 10 / 2 + 4, -8},          // (w - width)/2 + 4: to the right
    };
    for (const Case& c : cases) {
        SetUp();
        Draw_Sketch_Label(150, 150, text, c.width, c.alignment);
        const int left = 150 - w / 2 - 2 + c.dx, right = 150 + w / 2 + 2 + c.dx;
        const int top = 150 - 4 + c.dy, bottom = 150 + 4 + c.dy;
        EXPECT_EQ(At(left, top), background) << c.width << " " << c.alignment;
        EXPECT_EQ(At(right, bottom), background) << c.width << " " << c.alignment;
        EXPECT_EQ(At(left - 1, top), CANVAS) << c.width << " " << c.alignment;
        EXPECT_EQ(At(right + 1, bottom), CANVAS) << c.width << " " << c.alignment;
        EXPECT_EQ(At(left, bottom + 1), CANVAS) << c.width << " " << c.alignment;
        bool ink = false;   // the text drawn over the box
        for (int x = left; x <= right; ++x)
            for (int y = top; y <= bottom; ++y) ink = ink || At(x, y) != background;
        EXPECT_TRUE(ink) << c.width << " " << c.alignment;
    }
}

TEST_F(SketchPrimitives, HaloBadgesAndFontRestored)
{
    Pop_RFont_(0x1005);
    const int height = _RFONT_HEIGHT;

    Draw_Sketch_Halo_Text(100, 200, "G", nullptr);   // 15 x 15 badge
    EXPECT_EQ(At(93, 200), BLACK);     // ring, row 7: the outermost columns
    EXPECT_EQ(At(107, 200), BLACK);
    EXPECT_EQ(At(97, 193), BLACK);     // ring, top row: columns 4..10
    EXPECT_EQ(At(94, 202), WHITE);     // disc inside the ring
    EXPECT_EQ(At(92, 200), CANVAS);
    EXPECT_EQ(At(93, 193), CANVAS);    // the corner outside the ring
    EXPECT_EQ(_RFONT_HEIGHT, height);

    Draw_Sketch_Halo_Text(200, 200, "F", "o");   // 24 x 18 badge with the index
    EXPECT_EQ(At(188, 200), BLACK);    // ring, row 9: columns 0 and 23
    EXPECT_EQ(At(211, 200), BLACK);
    EXPECT_EQ(At(192, 191), BLACK);    // ring, top row: columns 4..19
    EXPECT_EQ(At(207, 191), BLACK);
    EXPECT_EQ(At(189, 202), WHITE);    // disc
    EXPECT_EQ(At(187, 200), CANVAS);
    EXPECT_EQ(At(212, 200), CANVAS);
    EXPECT_EQ(_RFONT_HEIGHT, height);
    Push_RFont_();
}
