// The roof plans of the "Wind(1)" page, read back from the headless
// framebuffer: zone colours where the zones lie, the hatch of an
// alternative pressure, chains and arrows.
//
// Plans are placed at x1 = y1 = 0: the plan's corner is (110, 5).  Zone
// boundaries follow e = min(2·h_ref, W), strips at e/10 and e/2 (duo-pitch
// side plan: e/10, L/2, L/2 + e/10), corner zones e/4 wide; pixel positions
// trunc(s·m + 110) and trunc(s·m + 5) are worked out by hand in each case.
// Ramp colours: c1 + (c2 - c1)·(p - p1)/(p2 - p1) per component, truncated,
// with p = trunc(100·ordinate).
#include <gtest/gtest.h>

#include <vector>

#include "building/roof_codes.h"
#include "building/sketch_common.h"
#include "building/wind1_sketches.h"
#include "building/zone_results.h"
#include "sketch_test_support.h"

namespace {

constexpr uint32_t SUCTION_DARK = Rgb_Of(198, 28, 28), SUCTION_LIGHT = Rgb_Of(242, 168, 168);
constexpr uint32_t PRESSURE_DARK = Rgb_Of(73, 132, 190), PRESSURE_LIGHT = Rgb_Of(164, 193, 223);
constexpr uint32_t HATCH = Rgb_Of(130, 167, 204), DIMENSION = Rgb_Of(120, 120, 120), WIND = Rgb_Of(0, 187, 0);
constexpr uint32_t BLACK = 0;

// Suction ramp from -1.8 (dark) to +0.2 (light), p1 = -180, p2 = 20:
// G -1.2: 198 + 44·60/200 = 211, 28 + 140·60/200 = 70; H -0.7: 198 + 44·110/200
// = 222, 28 + 140·110/200 = 105.
constexpr uint32_t FLAT_G = Rgb_Of(211, 70, 70), FLAT_H = Rgb_Of(222, 105, 105);

using Sketch_Function = int (*)(int32_t, int32_t, int32_t, int32_t, void*);

struct Roof_Case {
    const char* name;
    Sketch_Function draw;
    int view_code;
    bool side_scale;          // ROOF_SIDE_SKETCH_SCALE, else ROOF_FRONT_SKETCH_SCALE
    double scale;
    double h, b, d;
    int32_t roof_form;
    double parapet;           // > 0: flat roof with a parapet
    Roof_Zone_Result* zones;
    double ordinate[5], ordinate_alt[5];
    std::vector<Sketch_Probe> probes;
};

void Draw_Case(const Roof_Case& c)
{
    Clear_Sketch_Canvas();
    Set_Sketch_Building(c.h, c.b, c.d, c.roof_form);
    if (c.parapet > 0.0) {
        CURRENT_PROJECT->eaves_type = EAVES_PARAPET;
        CURRENT_PROJECT->parapet_height = c.parapet;
    }
    for (int i = 0; i < ZONE_RESULT_COUNT; ++i) c.zones[i] = Roof_Zone_Result{0, 0, c.ordinate[i], c.ordinate_alt[i], 0};
    // The other scale is set wrong on purpose.
    ROOF_FRONT_SKETCH_SCALE = c.side_scale ? 3.0 : c.scale;
    ROOF_SIDE_SKETCH_SCALE = c.side_scale ? c.scale : 3.0;
    int view = c.view_code;
    c.draw(0, 0, 522, 400, &view);
}

// Flat roof h 10, b 40, d 20, s 8, wind from the front: L = 20, W = 40,
// e = 20: along x 110, 126 (e/10), 190 (e/2), 270; across y 5, 45 (e/4),
// 285 (W - e/4), 325.
const std::vector<Sketch_Probe> FRONT_LAYOUT_COLOURS = {
    {123, 9, SUCTION_DARK, "F upper corner"},
    {123, 289, SUCTION_DARK, "F lower corner"},
    {123, 49, FLAT_G, "G"},
    {187, 9, FLAT_H, "H"},
    {179, 16, FLAT_H, "H has no hatch"},
    {267, 9, SUCTION_LIGHT, "I between the hatch rows"},
    {259, 16, HATCH, "I hatched (row 0 of the pattern, x % 8 = 3)"},
};

std::vector<Sketch_Probe> Join(std::vector<Sketch_Probe> a, const std::vector<Sketch_Probe>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Roof_Case CASES[] = {
    {"flat roof from the front, three strips", Draw_Flat_Roof_Sketch, 1, false, 8.0, 10, 40, 20, ROOF_FLAT, 0,
     FLAT_ROOF_ZONES, {-1.8, -1.2, -0.7, 0.2, 0}, {0, 0, 0, 0.2, 0},
     Join(FRONT_LAYOUT_COLOURS, {
         {35, 5, WIND, "first wind arrow at Y0"},
         {35, 320, WIND, "last wind arrow at 5 + 9·35"},
         {35, 329, SKETCH_CANVAS, "no arrow below the plan"},
         {48, 5, WIND, "arrow head"},
         {190, 338, DIMENSION, "along-wind tick at e/2"},
         {85, 285, DIMENSION, "cross-wind tick at W - e/4"},
     })},
    // Parapet hp 2: h_ref 8, view code 2: L = b = 40, W = d = 20, e = 16:
    // along 110, 122 (1.6 m), 174, 430; across 5, 37 (4 m), 133, 165.
    {"flat roof from the right with a parapet", Draw_Flat_Roof_Sketch, 2, true, 8.0, 10, 40, 20, ROOF_FLAT, 2.0,
     FLAT_ROOF_ZONES, {-1.8, -1.2, -0.7, 0.2, 0}, {0, 0, 0, 0.2, 0},
     {
         {119, 9, SUCTION_DARK, "F ends at e/10 of h - hp"},
         {124, 9, FLAT_H, "H begins at 1.6 m (2.0 m without the parapet)"},
         {119, 41, FLAT_G, "G"},
         {119, 137, SUCTION_DARK, "F lower corner from W - e/4 = 16 m"},
         {427, 9, SUCTION_LIGHT, "I reaches L = 40 m"},
     }},
    {"flat roof with every ordinate 0", Draw_Flat_Roof_Sketch, 1, false, 8.0, 10, 40, 20, ROOF_FLAT, 0,
     FLAT_ROOF_ZONES, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
     {{123, 9, SUCTION_DARK, "F"}, {187, 9, SUCTION_DARK, "H"}, {259, 16, SUCTION_DARK, "I, no hatch at alt 0"}}},
    // b 10, d 30, h 6, s 10: L = 10, W = 30, e = 12: along 110, 122, 210;
    // across 5, 35, 275, 305.  Sign ramp: suction -1.0 dark .. -0.5 light;
    // the only pressure +0.3 takes the dark pressure colour.
    {"mono-pitch roof from the right", Draw_Mono_Pitch_Side_Sketch, 1, true, 10.0, 6, 10, 30, ROOF_MONO_PITCH, 0,
     MONO_PITCH_ZONES_RIGHT, {-1.0, -0.5, 0.3, 0, 0}, {0.2, 0, 0.3, 0, 0},
     {
         {119, 7, SUCTION_DARK, "F upper"},
         {115, 8, HATCH, "F hatched: alt +0.2 differs from -1.0"},
         {119, 279, SUCTION_DARK, "F lower"},
         {119, 39, SUCTION_LIGHT, "G"},
         {207, 9, PRESSURE_DARK, "H"},
         {203, 16, PRESSURE_DARK, "H not hatched: alt equals the ordinate"},
     }},
    // Positive 0.5 dark .. 0.25 light; the only suction -0.4 dark.
    {"mono-pitch roof from the left", Draw_Mono_Pitch_Side_Sketch, 2, true, 10.0, 6, 10, 30, ROOF_MONO_PITCH, 0,
     MONO_PITCH_ZONES_LEFT, {0.5, 0.25, -0.4, 0, 0}, {0, 0, 0, 0, 0},
     {{119, 7, PRESSURE_DARK, "F"}, {119, 39, PRESSURE_LIGHT, "G"}, {207, 9, SUCTION_DARK, "H"}}},
    // Layout of the flat roof from the front.  Ramp -2.0 .. -0.5 (p1 -200,
    // p2 -50): Fu -1.0: 198 + 44·100/150 = 227, 28 + 140·100/150 = 121;
    // G -1.5: 198 + 44·50/150 = 212, 28 + 140·50/150 = 74.
    {"mono-pitch roof from the front", Draw_Mono_Pitch_Front_Sketch, 0, false, 8.0, 10, 40, 20, ROOF_MONO_PITCH, 0,
     MONO_PITCH_ZONES_FRONT, {-2.0, -1.0, -1.5, -0.5, -0.5}, {0, 0, 0, 0, 0},
     {
         {123, 9, SUCTION_DARK, "Fo, the upper corner"},
         {123, 289, Rgb_Of(227, 121, 121), "Fu, the lower corner"},
         {123, 49, Rgb_Of(212, 74, 74), "G"},
         {187, 9, SUCTION_LIGHT, "H"},
         {259, 16, SUCTION_LIGHT, "I not hatched at alt 0"},
     }},
    // b 20, d 40, h 5, s 8: L = 20, W = 40, e = 10, L/2 > e/10: along 110,
    // 118, 190 (ridge), 198, 270; across 5, 25, 305, 325.  Suction ramp
    // -0.9 .. -0.3 (p1 -90, p2 -30): G -0.6: 198 + 44·30/60 = 220,
    // 28 + 140·30/60 = 98; I -0.4: 198 + 44·50/60 = 234, 28 + 140·50/60 = 144.
    // J is 0 and keeps the colour of G, drawn just before it.
    {"duo-pitch roof from the right, four strips", Draw_Duo_Pitch_Side_Sketch, 0, true, 8.0, 5, 20, 40,
     ROOF_DUO_PITCH, 0, DUO_PITCH_ZONES_RIGHT, {-0.9, -0.6, -0.3, -0.4, 0.0}, {0, 0, 0, 0.2, 0},
     {
         {116, 7, SUCTION_DARK, "F upper"},
         {116, 31, Rgb_Of(220, 98, 98), "G"},
         {196, 9, Rgb_Of(220, 98, 98), "J (0) as G"},
         {150, 300, SUCTION_LIGHT, "H"},
         {267, 9, Rgb_Of(234, 144, 144), "I"},
         {259, 16, HATCH, "I hatched"},
         {270, 338, DIMENSION, "tick at L"},
     }},
    // The same at 45° (Table 7.4a: F, G, H -0.0 / +0.7, +0.7, +0.6, I -0.2,
    // J -0.3, two sets): the windward zones carry no suction but pressure,
    // coloured by it as the print fills them (ramp +0.7 dark .. +0.6 light),
    // not hatched; J -0.3 the darkest suction, I -0.2 the lightest.
    {"duo-pitch roof from the right at 45°", Draw_Duo_Pitch_Side_Sketch, 0, true, 8.0, 5, 20, 40, ROOF_DUO_PITCH,
     0, DUO_PITCH_ZONES_RIGHT, {-0.0, -0.0, -0.0, -0.2, -0.3}, {0.7, 0.7, 0.6, 0, 0},
     {
         {116, 7, PRESSURE_DARK, "F"},
         {115, 8, PRESSURE_DARK, "F not hatched"},
         {116, 31, PRESSURE_DARK, "G"},
         {150, 300, PRESSURE_LIGHT, "H"},
         {196, 9, SUCTION_DARK, "J"},
         {267, 9, SUCTION_LIGHT, "I"},
     }},
    // b 4, d 30, h 12, s 10: L = 4, W = 30, e = 24, e/10 ≥ L/2: two slopes,
    // along 110, 130, 150; across 5, 65, 245, 305.  No H or I.
    {"trough roof from the right, two strips", Draw_Duo_Pitch_Side_Sketch, 0, true, 10.0, 12, 4, 30, ROOF_TROUGH,
     0, DUO_PITCH_ZONES_RIGHT, {-1.0, -0.5, -0.8, -0.6, -0.2}, {0, 0, 0, 0, 0},
     {
         {127, 249, SUCTION_DARK, "F lower on the windward slope"},
         {147, 9, SUCTION_LIGHT, "J over the leeward slope"},
         {140, 100, SUCTION_LIGHT, "J across the whole width"},
         {160, 100, SKETCH_CANVAS, "nothing beyond L"},
     }},
    // Layout of the flat roof from the front, halves split at W/2 (y 165).
    {"duo-pitch roof from the front", Draw_Duo_Pitch_Front_Sketch, 0, false, 8.0, 10, 40, 20, ROOF_DUO_PITCH, 0,
     DUO_PITCH_ZONES_FRONT, {-1.8, -1.2, -0.7, 0.2, 0}, {0, 0, 0, 0.2, 0},
     Join(FRONT_LAYOUT_COLOURS, {
         {123, 169, FLAT_G, "G on the lower half"},
         {187, 169, FLAT_H, "H on the lower half"},
         {150, 165, BLACK, "the halves' common edge on the ridge"},
         {259, 184, HATCH, "I hatched on the lower half, below the ridge caption's ground"},
         {300, 100, DIMENSION, "second cross-wind chain at trunc(s·L + X0 + 30)"},
     })},
};

}  // namespace

TEST(RoofSketches, ZoneColoursHatchChainsAndArrowsWhereTheZonesLie)
{
    for (const Roof_Case& c : CASES) {
        Draw_Case(c);
        EXPECT_EQ(SKETCH_SCALE, c.scale) << c.name;
        for (const Sketch_Probe& p : c.probes)
            EXPECT_EQ(Canvas_At(p.x, p.y), p.rgb) << c.name << ": " << p.what << " at " << p.x << "," << p.y;
    }
}

// A plan without width or without depth has no zone to draw.
TEST(RoofSketches, VanishingPlanDrawsNoZone)
{
    struct Case { Sketch_Function draw; Roof_Zone_Result* zones; double b, d; };
    const Case cases[] = {
        {Draw_Flat_Roof_Sketch, FLAT_ROOF_ZONES, 0, 20},
        {Draw_Flat_Roof_Sketch, FLAT_ROOF_ZONES, 40, 0},
        {Draw_Mono_Pitch_Front_Sketch, MONO_PITCH_ZONES_FRONT, 0, 20},
        {Draw_Mono_Pitch_Side_Sketch, MONO_PITCH_ZONES_RIGHT, 40, 0},
        {Draw_Duo_Pitch_Front_Sketch, DUO_PITCH_ZONES_FRONT, 40, 0},
        {Draw_Duo_Pitch_Side_Sketch, DUO_PITCH_ZONES_RIGHT, 0, 20},
    };
    for (const Case& c : cases) {
        Clear_Sketch_Canvas();
        Set_Sketch_Building(10, c.b, c.d, ROOF_DUO_PITCH);
        for (int i = 0; i < ZONE_RESULT_COUNT; ++i) c.zones[i] = Roof_Zone_Result{0, 0, -1.0, 0.5, 0};
        ROOF_FRONT_SKETCH_SCALE = ROOF_SIDE_SKETCH_SCALE = 8.0;
        int view = 1;
        c.draw(0, 0, 522, 400, &view);
        int zone_pixels = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 522; ++x)
                if (Canvas_At(x, y) == SUCTION_DARK || Canvas_At(x, y) == HATCH) ++zone_pixels;
        EXPECT_EQ(zone_pixels, 0) << "b " << c.b << ", d " << c.d;
    }
}

TEST(RoofSketches, SidePlanReadsWiderAlongTheWindWhereItsMiddleStripsHoldNoBadge)
{
    // Each strip between the edge strips at least 15 pixels (a badge's disc
    // and a pixel each side) where a quarter and more (1.3) of the scale
    // gives it; strips of no width left out.
    struct Case {
        double scale;
        double strips[2];
        double along;
    };
    const Case cases[] = {
        {2.58, {4.6, 4.6}, 15 / 4.6},   // 11.9 pixels at scale: 3.261 a metre (1.26 times)
        {2.0, {4.6, 1.0}, 2.6},         // 1 m would need 15: 1.3 times the scale at most
        {5.0, {4.6, 10}, 5.0},          // 23 pixels: the scale
        {3.0, {0, 4.6}, 15 / 4.6},      // 13.8 pixels: 3.261
        {3.0, {0, 0}, 3.0},             // no middle strip
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Side_Plan_Scale_Along(c.scale, c.strips, 2), c.along, 1e-9)
            << c.scale << ": " << c.strips[0] << ", " << c.strips[1];
}

TEST(RoofSketches, SidePlanReadsWiderStillWhereNoStripBesideAnEnclosedOneHoldsItsBadge)
{
    // A strip with strips on both sides (H; J where I lies beyond it) has
    // its badge in it or in a neighbour: where none of the three is 15
    // pixels wide, the scale that makes the widest of them so.
    struct Case {
        double scale;
        double strips[4];   // F/G, H, J, I (m)
        double along;
    };
    const Case cases[] = {
        {4.0, {1.2, 0.3, 1.2, 0.3}, 12.5},   // h 6, b 3: F/G and J 4.8 pixels, 15 / 1.2
        {4.0, {2, 3, 2, 3}, 5.0},            // h 10, b 10, d 60: H and I 12 pixels, 15 / 3
        {6.0, {2, 3, 2, 3}, 6.0},            // 18 pixels: kept
        {4.0, {1.2, 0.8, 1.0, 0}, 12.5},     // no I: only H enclosed, 15 / 1.2
        {6.55, {1.6, 0.9, 0.5, 0}, 9.375},   // H beside a J 3.3 pixels wide: 15 / 1.6
        {6.55, {3.2, 0.3, 0.5, 0}, 6.55},    // F/G 21 pixels holds H's badge
        {3.0, {1.5, 0, 1.5, 0}, 3.0},        // no H, J at the leeward edge
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Side_Plan_Scale_Enclosed(c.scale, c.strips, 4), c.along, 1e-9)
            << c.scale << ": " << c.strips[0] << ", " << c.strips[1] << ", " << c.strips[2] << ", " << c.strips[3];
}


TEST(RoofSketches, SidePlanTooLongForTheViewHasItsNarrowStripsABadgeWideTheLongOneCutWhereNeeded)
{
    // Strips F/G, H, J, I of 0.8, 27.7, 0.8, 0.7 m (h 4, b 30, d 8, ridge
    // 1.5 m from the leeward eaves), each at least 15 pixels, a truly wider
    // one at least the step (8) or its excess at the row's scale k beyond.
    // In 352 pixels: 45 + 27.9 k = 352, k = 11.0036, the widest scale (I,
    // 15 / 0.7 = 21.43) 1.947 times k, within the 1.95 kept: drawn so.  In
    // 330: k = 10.215, 2.10 times, too far; H cut, the others at 21.43 / 1.8
    // = 11.905 (F and J 15 + 1.19), H the rest of the room.
    struct Case {
        double scale, along, room;
        double u[5];
        bool columns;
        double x[5];
        int32_t broken[4];
    };
    const double k352 = 307 / 27.9, k330 = 15 / 0.7 / 1.8;
    const Case cases[] = {
        {11, 14.3, 330, {0, 0.8, 10, 10.8, 20}, false, {}, {}},   // 286 pixels at 14.3: kept
        {11, 11, 330, {0, 3, 3, 30, 30}, false, {}, {}},          // no H nor I, 330 at 11: kept
        {352 / 30.0, 14.5, 352, {0, 0.8, 28.5, 29.3, 30}, true,
         {0, 15 + 0.1 * k352, 15 + 0.1 * k352 + 27.7 * k352, 337, 352}, {0, 0, 0, 0}},
        {11, 14.3, 330, {0, 0.8, 28.5, 29.3, 30}, true, {0, 15 + 0.1 * k330, 315 - 15 - 0.1 * k330, 315, 330},
         {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        double x[5] = {};
        int32_t broken[4] = {};
        ASSERT_EQ(Side_Plan_Column_Pixels(c.scale, c.along, c.u, 4, c.room, x, broken), c.columns) << c.room;
        if (!c.columns) continue;
        for (int k = 0; k <= 4; ++k) EXPECT_NEAR(x[k], c.x[k], 1e-6) << c.room << ": bound " << k;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(broken[k], c.broken[k]) << c.room << ": strip " << k;
    }
}
