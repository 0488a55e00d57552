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
    // H 14 pixels wide (its badge's disc, 13 pixels, clear of its lines), J
    // 1 pixel (e/10 on a small scale), I 14 pixels, and the margin right of
    // the plan.
    const Sketch_Mark_Area areas[4] = {Rect(98, 0, 112, 200), Rect(112, 0, 113, 200), Rect(113, 0, 127, 200),
                                       Rect(129, 0, 169, 200)};
    Sketch_Mark marks[3] = {{"H", 0, 105, 100, 0, 0, false}, {"J", 1, 112.5, 100, 0, 0, false},
                            {"I", 2, 120, 100, 0, 0, false}};
    Place_Sketch_Marks(marks, 3, areas, 3, 4, nullptr, 0);
    EXPECT_EQ(marks[0].x, 105);   // room at its own point: it stays
    EXPECT_EQ(marks[0].y, 100);
    EXPECT_FALSE(marks[0].leader);
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_TRUE(Clear(marks[a], marks[b])) << marks[a].letter << marks[b].letter;
    // J: beside, its leader ending in the J strip clear of the other badges,
    // visible beyond its rim, from H or I beside it: from the margin it
    // would pass through I.
    ASSERT_TRUE(marks[1].leader);
    EXPECT_GE(marks[1].ax, 112);
    EXPECT_LE(marks[1].ax, 113);
    for (int m : {0, 2})
        EXPECT_FALSE(std::fabs(marks[1].ax - marks[m].x) < 7.5 && std::fabs(marks[1].ay - marks[m].y) < 7.5);
    EXPECT_GE(std::hypot(marks[1].x - marks[1].ax, marks[1].y - marks[1].ay), 10.5);
    EXPECT_LT(marks[1].x, 127) << "J's badge in the margin, its leader through I";
    // I: within its own zone, its disc (13 x 13) inside it.
    EXPECT_FALSE(marks[2].leader);
    EXPECT_GE(marks[2].x - 6.5, 113);
    EXPECT_LE(marks[2].x + 6.5, 127);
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

TEST(SketchZoneMarks, MarkOfASliverCrowdedAtItsPointLeadsToWhereItHasANeighbourWithRoom)
{
    // A strip 3 pixels wide from y 0 to 200, its own point at y 20; beside
    // it a zone 10 pixels wide on the left all along, on the right one 10
    // pixels wide down to y 100 and a wide one below: neither narrow
    // neighbour holds a disc (13 pixels), and a leader from the wide zone
    // back to y 20 would cross the narrow one on the right.  The mark
    // stands in the wide zone with its leader to the strip beside it.
    const Sketch_Mark_Area areas[4] = {Rect(100, 0, 103, 200), Rect(90, 0, 100, 200), Rect(103, 0, 113, 100),
                                       Rect(103, 100, 143, 200)};
    Sketch_Mark marks[1] = {{"L", 0, 101.5, 20, 0, 0, false}};
    EXPECT_EQ(Place_Sketch_Marks(marks, 1, areas, 4, 4, nullptr, 0), 0);
    const Sketch_Mark& k = marks[0];
    ASSERT_TRUE(k.leader);
    EXPECT_GE(k.x - 6.5, 103) << k.x;   // its disc in the wide zone
    EXPECT_GE(k.y - 6.5, 100) << k.y;
    EXPECT_GE(k.ax, 100);   // the leader ends in the strip
    EXPECT_LE(k.ax, 103);
    EXPECT_GE(std::hypot(k.x - k.ax, k.y - k.ay), 10.5);   // visible beyond the badge's rim
    // Nowhere more than a pixel inside the narrow zone on the right.
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0, x = k.x + t * (k.ax - k.x), y = k.y + t * (k.ay - k.y);
        EXPECT_FALSE(x > 104 && x < 112 && y < 99) << x << " " << y;
    }
}

TEST(SketchZoneMarks, MarkWithoutRoomAnywhereKeepsItsPointAndIsCounted)
{
    // The strip between two zones 10 pixels wide, no margin: no disc fits
    // beside it.
    const Sketch_Mark_Area areas[3] = {Rect(100, 0, 103, 200), Rect(90, 0, 100, 200), Rect(103, 0, 113, 200)};
    Sketch_Mark marks[1] = {{"J", 0, 101.5, 100, 0, 0, false}};
    EXPECT_EQ(Place_Sketch_Marks(marks, 1, areas, 3, 3, nullptr, 0), 1);
    EXPECT_FALSE(marks[0].leader);
    EXPECT_EQ(marks[0].x, 101.5);
    EXPECT_EQ(marks[0].y, 100);
}

