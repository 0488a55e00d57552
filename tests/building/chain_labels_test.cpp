// The values of the along-wind dimension chain of the roof plans: a value
// too wide for its segment stands above the chain line; a second one that
// would cover it goes below the line, so that no two values overlap.
#include <gtest/gtest.h>

#include "building/sketch_common.h"
#include "building/wind1_area.h"
#include "sketch_test_support.h"

namespace {

// Dark (text) pixels, the canvas aside, in the rows y1..y2 between x1 and x2.
int Ink(int x1, int x2, int y1, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint32_t c = Canvas_At(x, y);
            n += c != SKETCH_CANVAS && ((c >> 16) & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80;
        }
    return n;
}

}  // namespace

TEST(ChainLabels, NarrowNeighboursDoNotCoverEachOther)
{
    Clear_Sketch_Canvas();
    // 10 px a metre: segments of 1.4 m and 1.1 m are 14 and 11 pixels, too
    // narrow for "1.40" and "1.10"; a wide segment of 8 m keeps its value on
    // the line.
    const Roof_Plan_Frame f{10.0, 100, 50, 20.0, 10.0, 5.0};
    const int32_t line = Plan_Y(f, f.width) + 25;
    Draw_Along_Chain_Line(f);
    Draw_Along_Chain_Label(f, 0.0, 1.4, 0);
    Draw_Along_Chain_Label(f, 1.4, 2.5, 0);
    Draw_Along_Chain_Label(f, 2.5, 10.5, 0);
    const int x_first = Plan_X(f, 0.0), x_second = Plan_X(f, 2.5), x_wide = Plan_X(f, 10.5);
    // The first above the line, the second below it, the wide one on it.
    EXPECT_GT(Ink(x_first - 10, x_first + 24, line - 13, line - 5), 0);
    EXPECT_GT(Ink(x_second - 20, x_second + 10, line + 6, line + 14), 0);
    EXPECT_EQ(Ink(x_second - 4, x_second + 4, line - 13, line - 5), 0) << "the second stands above as well";
    EXPECT_GT(Ink(x_second + 20, x_wide - 20, line - 3, line + 3), 0);
    // A new chain forgets the labels of the last one.
    Clear_Sketch_Canvas();
    Draw_Along_Chain_Line(f);
    Draw_Along_Chain_Label(f, 1.4, 2.5, 0);
    EXPECT_GT(Ink(x_second - 20, x_second + 10, line - 13, line - 5), 0);
}
