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
    // H 20 pixels wide, J 1 pixel (e/10 on a small scale), I 20 pixels, and
    // the margin right of the plan.
    const Sketch_Mark_Area areas[4] = {Rect(100, 0, 120, 200), Rect(120, 0, 121, 200), Rect(121, 0, 141, 200),
                                       Rect(143, 0, 183, 200)};
    Sketch_Mark marks[3] = {{"H", 0, 110, 100, 0, 0, false}, {"J", 1, 120.5, 100, 0, 0, false},
                            {"I", 2, 131, 100, 0, 0, false}};
    Place_Sketch_Marks(marks, 3, areas, 3, 4, nullptr, 0);
    EXPECT_EQ(marks[0].x, 110);   // room at its own point: it stays
    EXPECT_EQ(marks[0].y, 100);
    EXPECT_FALSE(marks[0].leader);
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_TRUE(Clear(marks[a], marks[b])) << marks[a].letter << marks[b].letter;
    // J: beside, its leader ending in the J strip clear of the other badges.
    ASSERT_TRUE(marks[1].leader);
    EXPECT_GE(marks[1].ax, 120);
    EXPECT_LE(marks[1].ax, 121);
    for (int m : {0, 2})
        EXPECT_FALSE(std::fabs(marks[1].ax - marks[m].x) < 7.5 && std::fabs(marks[1].ay - marks[m].y) < 7.5);
    // I: within its own zone, its letter (10 x 10) inside it.
    EXPECT_FALSE(marks[2].leader);
    EXPECT_GE(marks[2].x - 5, 121);
    EXPECT_LE(marks[2].x + 5, 141);
}

// The badge (15 x 15, drawn at the whole pixel x - 7 .. x + 8) whose disc
// would cover the line between its strip and the next: H 12 pixels wide at
// the plan's edge beside G 60 pixels.  At its own point (the middle of H)
// the disc reaches over the H|G line by 1.5 pixels, more than the check's
// 1.1; H moves towards the plan's edge (no zone lies beyond it) until the
// line stays clear, its letter still in H and no leader.  With G too
// narrow on both sides (H between two zones), H stands beside in the
// margin with its leader straight into H.
TEST(SketchZoneMarks, BadgeWhoseDiscWouldCoverAZoneLineMovesOffIt)
{
    const Sketch_Mark_Area areas[3] = {Rect(100, 0, 112, 200), Rect(112, 0, 172, 200), Rect(70, 0, 98, 200)};
    Sketch_Mark marks[2] = {{"H", 0, 106, 100, 0, 0, false}, {"G", 1, 140, 100, 0, 0, false}};
    Place_Sketch_Marks(marks, 2, areas, 2, 3, nullptr, 0);
    EXPECT_FALSE(marks[1].leader);
    EXPECT_EQ(marks[1].x, 140);
    EXPECT_FALSE(marks[0].leader);
    EXPECT_LE(std::round(marks[0].x) + 8, 112 + 1.1);   // the disc's rim at most 1.1 pixels over the line
    EXPECT_GE(marks[0].x - 5, 100);                    // its letter in H
    EXPECT_EQ(marks[0].y, 100);

    // F 40 pixels, H 12, G 60: H's disc covers the F|H or the H|G line
    // wherever it stands in H.
    const Sketch_Mark_Area between[4] = {Rect(60, 0, 100, 200), Rect(100, 0, 112, 200), Rect(112, 0, 172, 200),
                                         Rect(100, 202, 112, 230)};
    Sketch_Mark h[3] = {{"F", 0, 80, 100, 0, 0, false}, {"H", 1, 106, 100, 0, 0, false},
                        {"G", 2, 140, 100, 0, 0, false}};
    Place_Sketch_Marks(h, 3, between, 3, 4, nullptr, 0);
    ASSERT_TRUE(h[1].leader);
    EXPECT_GE(h[1].ay, 0);
    EXPECT_LE(h[1].ay, 200);   // its leader ends in H
    EXPECT_GE(h[1].ax, 100);
    EXPECT_LE(h[1].ax, 112);
}

// A leader passes through no third zone where the mark has another place:
// F 2 pixels wide, G 6 pixels beside it, then H 60 pixels; the margin left
// of the plan.  The nearest room for F's badge lies in H, its leader there
// would cross G; F stands in the margin instead, its leader straight into
// F.  Where no margin is given, F stands in H, its leader across G: the
// place it had before, a leader rather than no place.
TEST(SketchZoneMarks, LeaderPassesNoThirdZoneWhereThereIsAnotherPlace)
{
    const Sketch_Mark_Area areas[4] = {Rect(100, 0, 102, 200), Rect(102, 0, 108, 200), Rect(108, 0, 168, 200),
                                       Rect(70, 0, 98, 200)};
    Sketch_Mark with_margin[1] = {{"F", 0, 101, 100, 0, 0, false}};
    Place_Sketch_Marks(with_margin, 1, areas, 3, 4, nullptr, 0);
    ASSERT_TRUE(with_margin[0].leader);
    EXPECT_LE(std::round(with_margin[0].x) + 8, 98);
    Sketch_Mark without_margin[1] = {{"F", 0, 101, 100, 0, 0, false}};
    Place_Sketch_Marks(without_margin, 1, areas, 3, 3, nullptr, 0);
    ASSERT_TRUE(without_margin[0].leader);
    EXPECT_GE(without_margin[0].x - 5, 108);   // its letter in H
}
