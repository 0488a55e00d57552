// Zone marks of the roof sketches placed clear of each other: the layout of
// a side plan whose strip beside the ridge is one pixel wide.
#include <gtest/gtest.h>

#include <cmath>

#include "building/sketch_zone_marks.h"

namespace {

Sketch_Mark_Area Rect(double x1, double y1, double x2, double y2) { return {4, {x1, x2, x2, x1}, {y1, y1, y2, y2}}; }

// Two badges (15 x 15 pixels) are clear when their centres lie 15 pixels
// apart across or down.
bool Clear(const Sketch_Mark& a, const Sketch_Mark& b)
{
    return std::fabs(a.x - b.x) >= 15 || std::fabs(a.y - b.y) >= 15;
}

}  // namespace

TEST(SketchZoneMarks, MarkOfAStripTooNarrowForItStandsBesideWithALeader)
{
    // H 12 pixels wide, J 1 pixel (e/10 on a small scale), I 12 pixels, and
    // the margin right of the plan.
    const Sketch_Mark_Area areas[4] = {Rect(100, 0, 112, 200), Rect(112, 0, 113, 200), Rect(113, 0, 125, 200),
                                       Rect(127, 0, 167, 200)};
    Sketch_Mark marks[3] = {{"H", 0, 106, 100, 0, 0, false}, {"J", 1, 112.5, 100, 0, 0, false},
                            {"I", 2, 119, 100, 0, 0, false}};
    Place_Sketch_Marks(marks, 3, areas, 3, 4, nullptr, 0);
    EXPECT_EQ(marks[0].x, 106);   // room at its own point: it stays
    EXPECT_EQ(marks[0].y, 100);
    EXPECT_FALSE(marks[0].leader);
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_TRUE(Clear(marks[a], marks[b])) << marks[a].letter << marks[b].letter;
    // J: beside, its leader ending in the J strip clear of the other badges.
    ASSERT_TRUE(marks[1].leader);
    EXPECT_GE(marks[1].ax, 112);
    EXPECT_LE(marks[1].ax, 113);
    for (int m : {0, 2})
        EXPECT_FALSE(std::fabs(marks[1].ax - marks[m].x) < 7.5 && std::fabs(marks[1].ay - marks[m].y) < 7.5);
    // I: within its own zone, its letter (10 x 10) inside it.
    EXPECT_FALSE(marks[2].leader);
    EXPECT_GE(marks[2].x - 5, 113);
    EXPECT_LE(marks[2].x + 5, 125);
}

TEST(SketchZoneMarks, LetterKeepsClearOfADimensionTick)
{
    // A tick of the chain beside the plan at y 100 through the mark's point:
    // the mark moves along its zone until its letter is clear of the tick.
    const Sketch_Mark_Area areas[1] = {Rect(100, 0, 140, 200)};
    const Sketch_Mark_Obstacle tick{90, 99.5, 130, 100.5};
    Sketch_Mark marks[1] = {{"F", 0, 120, 100, 0, 0, false}};
    Place_Sketch_Marks(marks, 1, areas, 1, 1, &tick, 1);
    EXPECT_FALSE(marks[0].leader);
    EXPECT_TRUE(marks[0].y - 6 >= tick.y2 || marks[0].y + 6 <= tick.y1) << marks[0].y;
    EXPECT_EQ(marks[0].x, 120);   // the nearest such place: straight up or down
}

TEST(SketchZoneMarks, LetterKeepsClearOfTheInnerCornerOfAVShapedZone)
{
    // The strip along a hip's two edges (the leeward hip's J) as a V: its
    // inner corner at (15.5, 47.5) lies inside the letter's square (half side
    // 5) around the mark's own point (12, 50), though the square's corners,
    // the middles of its sides and its centre all lie in the arms.  The
    // mark moves until the corner is outside its square, in its own zone.
    const Sketch_Mark_Area areas[1] = {{6, {-40, 100, 100, 15.5, 100, 100}, {47.5, 0, 7.5, 47.5, 87.5, 95}}};
    Sketch_Mark marks[1] = {{"J", 0, 12, 50, 0, 0, false}};
    Place_Sketch_Marks(marks, 1, areas, 1, 1, nullptr, 0);
    EXPECT_FALSE(marks[0].leader);
    EXPECT_FALSE(std::fabs(marks[0].x - 15.5) < 4.5 && std::fabs(marks[0].y - 47.5) < 4.5)
        << marks[0].x << " " << marks[0].y;
    EXPECT_LT(std::hypot(marks[0].x - 12, marks[0].y - 50), 5);   // near its own point
}
