#include <gtest/gtest.h>

#include <vector>

#include "frame_fixture.h"

using Pixels = Frame_Test;

TEST_F(Pixels, LinesIncludeBothEndPoints)
{
    struct Case { int x1, y1, x2, y2; } cases[] = {
        {3, 5, 20, 5}, {20, 5, 3, 5}, {7, 2, 7, 30}, {2, 2, 30, 30}, {40, 3, 33, 40}, {10, 10, 10, 10}};
    for (const Case& c : cases) {
        SetUp();
        pxLine_(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(At(c.x1, c.y1), INK) << c.x1 << "," << c.y1;
        EXPECT_EQ(At(c.x2, c.y2), INK) << c.x2 << "," << c.y2;
        // One pixel per step of the longer axis.
        EXPECT_EQ(Not_White(), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
    }
}

TEST_F(Pixels, LinePatternPicksPixelsFromTheMostSignificantBit)
{
    pxSULn_(0xAAAAAAAAu);   // dotted: the first pixel on, then every second one
    pxLine_(0, 0, 9, 0);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, 0), x % 2 == 0 ? INK : WHITE) << x;
    pxSULn_(0xF0000000u);   // four on, 28 off
    pxLine_(0, 1, 40, 1);
    for (int x = 0; x <= 40; ++x) EXPECT_EQ(At(x, 1), (x % 32) < 4 ? INK : WHITE) << x;
    pxSULn_(0xFFFFFFFFu);
    pxLine_(0, 2, 40, 2);
    for (int x = 0; x <= 40; ++x) EXPECT_EQ(At(x, 2), INK);
}

TEST_F(Pixels, FarOffScreenLineDrawsItsVisiblePart)
{
    pxLine_(-900000, 10, 900000, 10);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(At(x, 10), INK);
    EXPECT_EQ(Not_White(), 64);
}

TEST_F(Pixels, RectangleFilledWithCornersInEitherOrder)
{
    pxRect_(10, 8, 5, 3);
    EXPECT_EQ(Not_White(), 6 * 6);
    EXPECT_EQ(At(5, 3), INK);
    EXPECT_EQ(At(10, 8), INK);
    EXPECT_EQ(At(4, 3), WHITE);
    EXPECT_EQ(At(11, 8), WHITE);
    EXPECT_EQ(At(5, 9), WHITE);
}

TEST_F(Pixels, MaskPaintsSetBitsOnlyMostSignificantLeft)
{
    // 10 x 2 box, two bytes per row.
    const unsigned char bits[] = {0x80, 0x40, 0x01, 0x80};
    pxMask_(20, 30, 29, 31, bits, 2);
    EXPECT_EQ(At(20, 30), INK);   // row 0 bit 7 of byte 0
    EXPECT_EQ(At(29, 30), INK);   // row 0 bit 6 of byte 1 = column 9
    EXPECT_EQ(At(27, 31), INK);   // row 1 bit 0 of byte 0 = column 7
    EXPECT_EQ(At(28, 31), INK);   // row 1 bit 7 of byte 1 = column 8
    EXPECT_EQ(Not_White(), 4);
}

TEST_F(Pixels, PolygonFillsPixelCentresInside)
{
    const int xs[] = {2, 12, 12, 2}, ys[] = {2, 2, 7, 7};
    pxFill_(4, xs, ys);
    EXPECT_EQ(Not_White(), 10 * 5);
    EXPECT_EQ(At(2, 2), INK);
    EXPECT_EQ(At(11, 6), INK);
    EXPECT_EQ(At(12, 6), WHITE);

    // Right triangle with legs 20: row y has its centres x + 0.5 < y + 0.5
    // inside (the centres on the diagonal lie on the open right edge), so
    // 0 + 1 + ... + 19 = 190 pixels.
    SetUp();
    const int tx[] = {0, 20, 0}, ty[] = {0, 20, 20};
    pxFill_(3, tx, ty);
    EXPECT_EQ(Not_White(), 190);
}

TEST_F(Pixels, PatternedPolygonPaintsOnlyPatternBitsAnchoredToTheWindow)
{
    // Rows of two bytes; only the first of each pair counts.  Row r sets
    // column r: a diagonal repeating every 8 pixels.
    unsigned char pattern[16] = {};
    for (int r = 0; r < 8; ++r) {
        pattern[2 * r] = static_cast<unsigned char>(0x80 >> r);
        pattern[2 * r + 1] = 0xFF;
    }
    pxSUFA_(pattern);
    const int xs[] = {3, 35, 35, 3}, ys[] = {5, 5, 21, 21};
    pxFill_(4, xs, ys);
    for (int y = 5; y < 21; ++y)
        for (int x = 3; x < 35; ++x) EXPECT_EQ(At(x, y), (x % 8) == (y % 8) ? INK : WHITE) << x << "," << y;
    pxSFA_(0);
    pxFill_(4, xs, ys);
    EXPECT_EQ(Not_White(), 32 * 16);
}

TEST_F(Pixels, EverythingIsClippedToTheViewport)
{
    pxView_(20, 15, 10, 25);   // corners in either order
    int x1, y1, x2, y2;
    pxQVwp_(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 15, 20, 25}));
    pxRect_(0, 0, 63, 47);
    EXPECT_EQ(Not_White(), 11 * 11);
    SetUp();
    pxView_(10, 15, 20, 25);
    pxLine_(0, 0, 63, 47);
    const int xs[] = {0, 63, 63, 0}, ys[] = {0, 0, 47, 47};
    pxFill_(4, xs, ys);
    const unsigned char full[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    pxMask_(0, 0, 63, 0, full, 8);
    pxDot_(5, 5);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            if (x < 10 || x > 20 || y < 15 || y > 25) {
                ASSERT_EQ(At(x, y), WHITE) << x << "," << y;
            }
}

TEST_F(Pixels, SavedRectangleComesBackAfterOverdrawing)
{
    pxRect_(5, 5, 9, 9);
    const std::vector<uint32_t> before(VKD_FRAME, VKD_FRAME + 64 * 48);
    const int inner = Save_Screen_Rectangle_(0, 0, 20, 20);
    const int outer = Save_Screen_Rectangle_(30, 30, 90, 90);   // partly off screen
    EXPECT_GT(inner, 0);
    EXPECT_NE(inner, outer);
    pxFgc_(Nearest_RGB_Color_(0, 0, 255));
    pxRect_(0, 0, 63, 47);
    Restore_Screen_Rectangle_(outer);
    Restore_Screen_Rectangle_(inner);
    Restore_Screen_Rectangle_(inner);   // freed: nothing happens
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool saved = (x <= 20 && y <= 20) || (x >= 30 && y >= 30);
            ASSERT_EQ(At(x, y), saved ? before[y * 64 + x] : 0x0000FFu) << x << "," << y;
        }
}

TEST(Colours, NeverZeroAndRoundTripThroughQuery)
{
    const int rgb[][3] = {{0, 0, 0}, {255, 255, 255}, {220, 0, 0}, {1, 2, 3}, {192, 192, 192}};
    for (const auto& c : rgb) {
        for (int colour : {Nearest_Color_Index_(c[0], c[1], c[2]), Nearest_RGB_Color_(c[0], c[1], c[2])}) {
            EXPECT_NE(colour, 0);
            int r = -1, g = -1, b = -1;
            pxQCR_(colour, &r, &g, &b);
            EXPECT_EQ(r, c[0]);
            EXPECT_EQ(g, c[1]);
            EXPECT_EQ(b, c[2]);
        }
    }
    for (int which : {-1, -2, -3, -4, -15}) EXPECT_NE(GetVKDColor_(which), 0);
    int r, g, b;
    pxQCR_(_BLACK_CI, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    EXPECT_NE(_BLACK_CI, 0);
    pxQCR_(_RED_CI, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{220, 0, 0}));
}
