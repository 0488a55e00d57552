#include <gtest/gtest.h>

#include <vector>

#include "cp437.h"
#include "frame_fixture.h"
#include "vkd_fonts.h"

class Text : public Frame_Test {
protected:
    void SetUp() override
    {
        Frame_Test::SetUp();
        Vkd_Resize_Frame(200, 60);
        pxView_(0, 0, 199, 59);
        pxFgc_(Nearest_RGB_Color_(255, 255, 255));
        pxRect_(0, 0, 199, 59);
        pxFgc_(_BLACK_CI);
        Pop_RFont_(0x1000);
    }
    void TearDown() override { Push_RFont_(); }
    static int Width(const char* text)
    {
        int c[4];
        pxQTxX_(text, 1000, c);
        return c[2] - c[0];
    }
    static std::vector<uint32_t> Picture() { return {VKD_FRAME, VKD_FRAME + VKD_FRAME_W * VKD_FRAME_H}; }
};

TEST_F(Text, MeasuredWidthIsTheAdvanceOfDrawing)
{
    for (const char* text : {"W", "Höhe über NN", "q_p(z) = 0,65 kN/m²"}) {
        SetUp();
        pxText_(10, 30, text, 1000);
        pxText_(10, 30, text, 1000);
        pxText_(10 + Width(text), 30, "Wj", 2);
        const std::vector<uint32_t> split = Picture();
        SetUp();
        std::string joined = std::string(text) + "Wj";
        pxText_(10, 30, joined.c_str(), 1000);
        pxText_(10, 30, text, 1000);
        EXPECT_EQ(Picture(), split) << text;
    }
}

TEST_F(Text, StopsAtNulOrAfterNBytes)
{
    pxText_(5, 30, "AB\0CD", 5);
    const std::vector<uint32_t> with_nul = Picture();
    SetUp();
    pxText_(5, 30, "ABCD", 2);
    EXPECT_EQ(Picture(), with_nul);
    EXPECT_EQ(Width("AB\0CD"), Width("AB"));
}

TEST_F(Text, LargerFontsGiveWiderAndTallerTexts)
{
    Pop_RFont_(0x1002);
    const int small_w = Width("Windlast"), small_h = _RFONT_HEIGHT;
    Pop_RFont_(0x1004);
    EXPECT_GT(Width("Windlast"), small_w);
    EXPECT_GT(_RFONT_HEIGHT, small_h);
    Push_RFont_();
    EXPECT_EQ(_RFONT_HEIGHT, small_h);   // the stack gives the previous font back
    Push_RFont_();
    // Style bits above the low 16 are ignored.
    const int plain = Width("Windlast");
    Pop_RFont_(0x1000 | 0x20000);
    EXPECT_EQ(Width("Windlast"), plain);
    Push_RFont_();
}

TEST_F(Text, FieldFontFitsTheSheetRows)
{
    // Number fields span 13 px above to 5 px below the baseline; rows are 16 px apart.
    Pop_RFont_(0x1000);
    int c[4];
    pxQTxX_("Äg", 2, c);
    EXPECT_GE(c[1], -13);
    EXPECT_LE(c[3], 5);
    EXPECT_LE(_RFONT_HEIGHT, 16);
    Push_RFont_();
    Pop_RFont_(0x1002);
    EXPECT_LE(_RFONT_HEIGHT, 12);
    Push_RFont_();
}

TEST_F(Text, SubstitutedBytesDrawTheirSymbols)
{
    struct Case { unsigned char byte; char32_t drawn; } cases[] = {
        {0xA5, U'Φ'}, {0xCB, U'ρ'}, {0xCC, U'σ'}, {0xB0, U'θ'}, {0xBA, U'α'}, {0xB8, U'ψ'},
        {0xC5, U'λ'}, {0xDA, U'φ'}, {0xC6, U'μ'}, {0xD3, U'z'}, {0xA3, U'e'}, {0x8C, U'⌀'},
        {0x88, U'→'},
        // Unsubstituted bytes keep their code-page glyph.
        {0x94, U'ö'}, {0xE1, U'ß'}, {0xF8, U'°'}, {0xFD, U'²'}, {0xE6, U'µ'}, {'A', U'A'}};
    for (const Case& c : cases) {
        EXPECT_EQ(Vkd_Glyph_Code_Point(c.byte), c.drawn) << int(c.byte);
        SetUp();
        const char text[2] = {static_cast<char>(c.byte), 0};
        pxText_(20, 30, text, 1);
        EXPECT_GT(Not_White(), 4) << "byte " << int(c.byte) << " drew no glyph";
    }
}

TEST_F(Text, TurnedTextRunsUpwardFromItsPoint)
{
    pxRTxt_(100, 50, "Traufe", 6, 256);
    int min_x = 999, max_x = -1, min_y = 999, max_y = -1;
    for (int y = 0; y < VKD_FRAME_H; ++y)
        for (int x = 0; x < VKD_FRAME_W; ++x)
            if (At(x, y) != WHITE) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
                min_y = std::min(min_y, y);
                max_y = std::max(max_y, y);
            }
    EXPECT_LE(max_y, 51);                      // above the start point (ink may lean out by a pixel)
    EXPECT_LT(min_x, 100);                     // the letters' tops point left
    EXPECT_GT(max_y - min_y, max_x - min_x);   // taller than wide
    EXPECT_NEAR(max_y - min_y + 1, Width("Traufe"), 3);

    // pxBTxt_ 0x100 is the same quarter turn.
    const std::vector<uint32_t> turned = Picture();
    SetUp();
    pxBTxt_(100, 50, 100, 50, "Traufe", 6, 0x100);
    EXPECT_EQ(Picture(), turned);
}

TEST_F(Text, ClippedToTheViewport)
{
    pxView_(0, 0, 30, 59);
    pxText_(10, 30, "Schneelastzone", 14);
    for (int y = 0; y < 60; ++y)
        for (int x = 31; x < 200; ++x) ASSERT_EQ(At(x, y), WHITE);
    EXPECT_GT(Not_White(), 0);
}
