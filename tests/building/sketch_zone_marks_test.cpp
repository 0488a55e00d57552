// Zone marks of the roof sketches placed clear of each other: the layout of
// a side plan whose strip beside the ridge is one pixel wide, and of
// steep hip ends from the front.
#include <gtest/gtest.h>

#include <cmath>

#include "building/print_zone_polygon.h"
#include "building/sketch_zone_marks.h"

namespace {

Sketch_Mark_Area Rect(double x1, double y1, double x2, double y2) { return {4, {x1, x2, x2, x1}, {y1, y1, y2, y2}}; }

// Two badges (15 x 15 pixels) are clear when their centres lie 15 pixels
// apart across or down.
bool Clear(const Sketch_Mark& a, const Sketch_Mark& b)
{
    return std::fabs(a.x - b.x) >= 15 || std::fabs(a.y - b.y) >= 15;
}

void Expect_All_Clear(const Sketch_Mark* marks, int n)
{
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) EXPECT_TRUE(Clear(marks[a], marks[b])) << marks[a].letter << marks[b].letter;
}

bool In(const Sketch_Mark_Area& area, double x, double y) { return Point_In_Zone_Polygon(area.n, area.x, area.y, x, y); }

// The leader of a mark beyond its badge's rim runs through the zone it
// names and the one its badge stands in alone (of the first n zones).
void Expect_Leader_Through_No_Third_Zone(const Sketch_Mark& k, const Sketch_Mark_Area* areas, int n, int stands_in)
{
    const double length = std::hypot(k.ax - k.x, k.ay - k.y);
    ASSERT_GT(length, 7.5);
    for (double d = 7.5; d <= length; d += 0.25) {
        const double x = k.x + (k.ax - k.x) * d / length, y = k.y + (k.ay - k.y) * d / length;
        for (int z = 0; z < n; ++z)
            if (z != k.area && z != stands_in) {
                EXPECT_FALSE(In(areas[z], x, y)) << k.letter << " zone " << z << " at " << x << " " << y;
            }
    }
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
    Expect_All_Clear(marks, 3);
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

// The windward hip end of a steep hipped roof from the front (16 pixels a
// metre along, 8.8 across): the strip of G 10 to 16 pixels wide, H the
// triangle 5 pixels wide between it and the hips' strips of L, M beyond
// them, F in the corners, the margin left of the plan.  G's badge at the
// middle of its strip leaves H no place with a leader through no third
// zone (from M or the margin it would cross L or G); G takes its letter
// higher or lower in its strip and H's badge the middle, its leader
// straight into H.
TEST(SketchZoneMarks, MarkOfASmallHipEndTakesTheMiddleOfTheStripBeside)
{
    const Sketch_Mark_Area areas[9] = {
        {3, {123, 133, 123}, {412, 434, 434}},                               // F
        {3, {133, 123, 123}, {478, 500, 478}},                               // F
        {6, {133, 139, 139, 133, 123, 123}, {434, 444, 467, 478, 478, 434}},  // G
        {3, {139, 144, 139}, {444, 456, 467}},                               // H
        {4, {123, 138, 160, 144}, {412, 412, 456, 456}},                     // L
        {4, {123, 138, 160, 144}, {500, 500, 456, 456}},                     // L
        {4, {138, 203, 203, 160}, {412, 412, 456, 456}},                     // M
        {4, {138, 203, 203, 160}, {500, 500, 456, 456}},                     // M
        Rect(102.5, 392, 121.5, 520)};
    Sketch_Mark marks[8] = {{"F", 0, 124, 423, 0, 0, false}, {"F", 1, 124, 489, 0, 0, false},
                            {"G", 2, 124, 456, 0, 0, false}, {"H", 3, 141, 456, 0, 0, false},
                            {"L", 4, 143, 438, 0, 0, false}, {"L", 5, 143, 473, 0, 0, false},
                            {"M", 6, 187, 425, 0, 0, false}, {"M", 7, 187, 486, 0, 0, false}};
    Place_Sketch_Marks(marks, 8, areas, 8, 9, nullptr, 0);
    Expect_All_Clear(marks, 8);
    const auto in = [&](int z, double x, double y) { return In(areas[z], x, y); };
    // G: its letter (10 x 10) in its strip, no leader.
    const Sketch_Mark& g = marks[2];
    EXPECT_FALSE(g.leader);
    for (double dx : {-5.0, 5.0})
        for (double dy : {-5.0, 5.0}) EXPECT_TRUE(in(2, g.x + dx, g.y + dy)) << dx << " " << dy;
    // H: its badge in G, its leader's end in H, the leader beyond the
    // badge's rim through G and H alone.
    const Sketch_Mark& h = marks[3];
    ASSERT_TRUE(h.leader);
    EXPECT_TRUE(in(2, h.x, h.y));
    EXPECT_TRUE(in(3, h.ax, h.ay));
    Expect_Leader_Through_No_Third_Zone(h, areas, 8, 2);
}

// A narrower hip end from the front (45 degrees across, 75 along): the
// strip of G 13 pixels wide beside H (x 123 to 136), H the triangle 5
// pixels wide, the strips of L about 11 pixels across, margins left of,
// above and below the plan.  H's badge fits only in G's strip, its disc
// (drawn a half pixel right of and below its point) 6.4 pixels either
// side of x 129.5 within it, so at x 129; G's letter, 15 pixels above or
// below it, would leave the strip (y 1155 to 1190), so G stands in the
// margin left of the plan between the F marks, each leader through no
// third zone.
TEST(SketchZoneMarks, MarkOfANarrowHipEndTakesTheStripBesideItsMarkTheMargin)
{
    const Sketch_Mark_Area areas[11] = {
        {3, {123, 132, 123}, {1138, 1155, 1155}},                                      // F
        {3, {132, 123, 123}, {1190, 1208, 1190}},                                      // F
        {6, {132, 136, 136, 132, 123, 123}, {1155, 1164, 1182, 1190, 1190, 1155}},     // G
        {3, {136, 141, 136}, {1164, 1173, 1182}},                                      // H
        {4, {123, 136, 155, 141}, {1138, 1138, 1173, 1173}},                           // L
        {4, {123, 136, 155, 141}, {1208, 1208, 1173, 1173}},                           // L
        {4, {136, 191, 191, 155}, {1138, 1138, 1173, 1173}},                           // M
        {4, {136, 191, 191, 155}, {1208, 1208, 1173, 1173}},                           // M
        Rect(102.5, 1118, 121.5, 1228), Rect(125, 1118, 295, 1136), Rect(125, 1210, 295, 1228)};
    Sketch_Mark marks[8] = {{"F", 0, 121, 1146, 0, 0, false}, {"F", 1, 121, 1199, 0, 0, false},
                            {"G", 2, 121, 1173, 0, 0, false}, {"H", 3, 139, 1173, 0, 0, false},
                            {"L", 4, 140, 1159, 0, 0, false}, {"L", 5, 140, 1187, 0, 0, false},
                            {"M", 6, 177, 1148, 0, 0, false}, {"M", 7, 177, 1197, 0, 0, false}};
    Place_Sketch_Marks(marks, 8, areas, 8, 11, nullptr, 0);
    Expect_All_Clear(marks, 8);
    const auto in = [&](int z, double x, double y) { return In(areas[z], x, y); };
    const Sketch_Mark& h = marks[3];
    ASSERT_TRUE(h.leader);
    EXPECT_EQ(h.x, 129);
    EXPECT_TRUE(in(2, h.x, h.y));
    EXPECT_TRUE(in(3, h.ax, h.ay));
    Expect_Leader_Through_No_Third_Zone(h, areas, 8, 2);
    const Sketch_Mark& g = marks[2];
    ASSERT_TRUE(g.leader);
    EXPECT_TRUE(in(8, g.x - 7.5, g.y) && in(8, g.x + 7.5, g.y));   // its badge in the margin
    EXPECT_TRUE(in(2, g.ax, g.ay));
    Expect_Leader_Through_No_Third_Zone(g, areas, 8, 8);
}
