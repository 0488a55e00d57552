// The shortened print plan of the hipped roof for wind from the right
// (DIN EN 1991-1-4 7.2.8, Figure 7.9, θ = 0°): e = min(d, 2h) along the
// ridge, the strips F e/4 long at both hip ends and G between them.  A plan
// drawn shorter than the hip ends and both F strips together would lay the
// strips over each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "building/asym_hipped_plans.h"
#include "building/cpe_hipped_roof.h"
#include "building/hipped_plan_geometry.h"
#include "building/print_drawn_widths.h"
#include "building/roof_section_grid.h"
#include "building/roof_codes.h"
#include "building/sketch_zone_marks.h"
#include "building/zone_results.h"
#include "record/project_record.h"
#include "print_graphics_capture.h"
#include "quibwin.h"

namespace {

struct Row {
    const char* name;
    double h, b, d;
    double e4;   // e/4 by hand
};

}  // namespace

TEST(Hipped_Plan_Geometry, ShortenedSidePlanKeepsBothStripsFWholeWithGBetween)
{
    const Row rows[] = {
        {"narrow b 4 d 40", 16, 4, 40, 8.0},   // e = min(40, 32) = 32
        {"deep b 10 d 30", 16, 10, 30, 7.5},   // e = min(30, 32) = 30
    };
    for (const Row& row : rows) {
        Project_Record& p = *CURRENT_PROJECT;
        Reset_Project_Record(&p);
        p.roof_form = ROOF_HIPPED;
        p.building_height = row.h, p.building_width = row.b, p.building_depth = row.d;
        p.roof_pitch = 30, p.roof_pitch2 = 20;
        Hipped_Plan g;
        ASSERT_TRUE(Compute_Hipped_Plan(0, 12.0, &g)) << row.name;
        EXPECT_LT(g.Dd, row.d) << row.name << ": drawn shortened";
        EXPECT_NEAR(g.e / 4, row.e4, 1e-9) << row.name;
        Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
        const int32_t count = Hipped_Plan_Zones(g, 0, zones);
        double f_lo[2], f_hi[2], g_lo = 0, g_hi = 0;
        int fs = 0;
        for (int32_t i = 0; i < count; ++i) {
            const Hipped_Plan_Zone& z = zones[i];
            const double lo = *std::min_element(z.y, z.y + z.n), hi = *std::max_element(z.y, z.y + z.n);
            if (z.zone == ROOF_ZONE_F && fs < 2) f_lo[fs] = lo, f_hi[fs++] = hi;
            if (z.zone == ROOF_ZONE_G) g_lo = lo, g_hi = hi;
        }
        ASSERT_EQ(fs, 2) << row.name;
        EXPECT_NEAR(f_hi[0] - f_lo[0], row.e4, 1e-9) << row.name << ": first F strip";
        EXPECT_NEAR(f_hi[1] - f_lo[1], row.e4, 1e-9) << row.name << ": second F strip";
        EXPECT_NEAR(g_lo, row.e4, 1e-9) << row.name << ": G begins where F ends";
        EXPECT_NEAR(g_hi, g.Dd - row.e4, 1e-9) << row.name << ": G ends where the other F begins";
        // The break band at 0.4 of the drawn length lies in G, beyond F.
        EXPECT_GT(0.4 * g.Dd, row.e4) << row.name;
        EXPECT_LT(0.4 * g.Dd, g.Dd - row.e4) << row.name;
    }
    Reset_Project_Record(CURRENT_PROJECT);
}

namespace {

bool Inside(const Hipped_Plan_Zone& z, double x, double y)
{
    bool in = false;
    for (int32_t i = 0, j = z.n - 1; i < z.n; j = i++)
        if ((z.y[i] > y) != (z.y[j] > y) && x < (z.x[j] - z.x[i]) * (y - z.y[i]) / (z.y[j] - z.y[i]) + z.x[i]) in = !in;
    return in;
}

void Hipped_Record(double h, double b, double d, double a1, double a2)
{
    Project_Record& p = *CURRENT_PROJECT;
    Reset_Project_Record(&p);
    p.roof_form = ROOF_HIPPED;
    p.building_height = h, p.building_width = b, p.building_depth = d;
    p.roof_pitch = a1, p.roof_pitch2 = a2;
    p.overhang_front = p.overhang_back = p.overhang_left = p.overhang_right = 0;
}

double Area(const Hipped_Plan_Zone& z)
{
    double a = 0;
    for (int32_t i = 0, j = z.n - 1; i < z.n; j = i++) a += z.x[j] * z.y[i] - z.x[i] * z.y[j];
    return a / 2;
}

}  // namespace

// The zones tile the roof: every zone inside the plan's outline, and every
// point of the plan in exactly one zone, for wind from the right and from
// the front, drawn whole (the sketch) and shortened (the print), over
// narrow (b 3, 4), square, deep and wide buildings, low and tall, flat and
// steep pitches.  A zone of no area is left out.  Narrow roofs from the
// right are where the zones used to leave the outline: b 3, h 16, d 40, α
// 45°/10° has e = 32, e/10 = 3.2 > B = 3 and e/20 = 1.6 > B/2 = 1.5.
TEST(Hipped_Plan_Geometry, ZonesTileTheRoofWithinItsOutline)
{
    int plans = 0;
    for (double h : {2.0, 8.0, 16.0, 40.0})
        for (double b : {3.0, 4.0, 10.0, 20.0})
            for (double d : {8.0, 14.0, 40.0, 60.0})
                for (double a1 : {5.0, 30.0, 45.0, 75.0})
                    for (double a2 : {10.0, 30.0, 60.0})
                        for (int32_t front : {0, 1})
                            for (double units : {0.0, 12.0}) {
                                Hipped_Record(h, b, d, a1, a2);
                                Hipped_Plan g;
                                if (!Compute_Hipped_Plan(front, units, &g)) continue;
                                ++plans;
                                Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
                                const int32_t count = Hipped_Plan_Zones(g, front, zones);
                                const double lx = front ? g.Dd : g.B, ly = front ? g.B : g.Dd;
                                const ::testing::Message where = ::testing::Message()
                                                                 << (front ? "front" : "right") << (units > 0 ? " print" : " sketch")
                                                                 << " h " << h << " b " << b << " d " << d << " α " << a1 << "/" << a2;
                                double sum = 0;
                                for (int32_t i = 0; i < count; ++i) {
                                    const Hipped_Plan_Zone& z = zones[i];
                                    EXPECT_GT(std::fabs(Area(z)), 1e-9 * lx * ly) << where << ": zone " << z.zone << " of no area";
                                    sum += std::fabs(Area(z));
                                    bool outside = false;
                                    for (int32_t j = 0; j < z.n; ++j)
                                        outside = outside || z.x[j] < -1e-9 || z.x[j] > lx + 1e-9 || z.y[j] < -1e-9 ||
                                                  z.y[j] > ly + 1e-9;
                                    EXPECT_FALSE(outside) << where << ": zone " << z.zone << " leaves the outline";
                                }
                                EXPECT_NEAR(sum, lx * ly, 1e-6 * lx * ly) << where;
                                int wrong = 0;
                                double wx = 0, wy = 0;
                                for (int ix = 0; ix < 23; ++ix)
                                    for (int iy = 0; iy < 23; ++iy) {
                                        const double x = lx * (ix + 0.5123) / 23, y = ly * (iy + 0.4871) / 23;
                                        int in = 0;
                                        for (int32_t i = 0; i < count; ++i) in += Inside(zones[i], x, y);
                                        if (in != 1 && wrong++ == 0) wx = x, wy = y;
                                    }
                                EXPECT_EQ(wrong, 0) << where << ": first at (" << wx << ", " << wy << ")";
                            }
    EXPECT_GT(plans, 500);
    Reset_Project_Record(CURRENT_PROJECT);
}

namespace {

// The extent of the first (nth) zone of that name: x and y ranges.
bool Zone_Extent(const Hipped_Plan_Zone* zones, int32_t count, int32_t zone, int nth, double box[4])
{
    for (int32_t i = 0; i < count; ++i) {
        if (zones[i].zone != zone || nth-- > 0) continue;
        const Hipped_Plan_Zone& z = zones[i];
        box[0] = *std::min_element(z.x, z.x + z.n), box[1] = *std::max_element(z.x, z.x + z.n);
        box[2] = *std::min_element(z.y, z.y + z.n), box[3] = *std::max_element(z.y, z.y + z.n);
        return true;
    }
    return false;
}

}  // namespace

// The hand case, wind from the right (DIN EN 1991-1-4 7.2.6, Figure 7.9,
// θ = 0°): h 16, b 4, d 40, α 30°/30°: e = min(40, 32) = 32, e/10 = 3.2 >
// b/2 = 2.  Only F, G and H end at the ridge: F and G 2 m wide, no H.  J's
// e/10 runs along the ridge: J reaches y = 3.2 at the leeward eaves (not
// 2.0).  L's e/10 runs along the hip end's eaves to x = 3.2; K's e/20 = 1.6
// beyond the ridge to x = 3.6.  t = 2·tan 30° = 1.155, c = t/tan 30° = 2,
// the leeward hip at x = 3.6: u = 2c(B - 3.6)/B = 0.4; J from y = 0.4 to
// 3.6 at x = 3.6.  The same with α 45°/10° (c = 2/tan 10° = 11.34, u =
// 2.27): J to y = 3.2 at the eaves, L to 3.2 on the eaves.
TEST(Hipped_Plan_Geometry, NarrowRoofStripsRunAsFarAsTheirFaces)
{
    for (double a2 : {30.0, 10.0}) {
        const double a1 = a2 == 30.0 ? 30.0 : 45.0;
        Hipped_Record(16, 4, 40, a1, a2);
        Hipped_Plan g;
        ASSERT_TRUE(Compute_Hipped_Plan(0, 0.0, &g));
        EXPECT_NEAR(g.e, 32, 1e-9);
        EXPECT_NEAR(g.e10_face, 2.0, 1e-9);
        EXPECT_NEAR(g.e10_eaves, 3.2, 1e-9);
        EXPECT_NEAR(g.x_k, 3.6, 1e-9);
        Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
        const int32_t count = Hipped_Plan_Zones(g, 0, zones);
        double box[4];
        ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_G, 0, box)) << a1;
        EXPECT_NEAR(box[1], 2.0, 1e-9) << a1 << ": G to the ridge";
        EXPECT_FALSE(Zone_Extent(zones, count, ROOF_ZONE_H, 0, box)) << a1 << ": no H";
        ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_J, 0, box)) << a1;
        EXPECT_NEAR(box[0], 3.6, 1e-9) << a1 << ": J from K's end";
        EXPECT_NEAR(box[1], 4.0, 1e-9) << a1 << ": J to the eaves";
        EXPECT_NEAR(box[3], g.u + 3.2, 1e-9) << a1 << ": J e/10 above the hip";
        ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_J, 1, box)) << a1;
        EXPECT_NEAR(box[2], 40 - 3.2 - g.u, 1e-9) << a1 << ": the other J";
        ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_L, 1, box)) << a1;   // the one at y = 0
        EXPECT_NEAR(box[1], 3.6, 1e-9) << a1 << ": L to the leeward hip at K's end";
        ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_M, 1, box)) << a1;
        EXPECT_NEAR(box[0], 3.2, 1e-9) << a1 << ": M from L's end on the eaves";
        ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_K, 0, box)) << a1;
        EXPECT_NEAR(box[1] - box[0], 1.6, 1e-9) << a1 << ": K e/20";
        if (a2 == 30.0) {
            EXPECT_NEAR(g.u, 0.4, 1e-9);
        }
    }
    // Own case: b 3, α 45°/10°: e/10 = 3.2 > B = 3 and B/2 + e/20 = 3.1 > B.
    // K takes the leeward face (1.5 m), L the whole hip end; no H, M, J, I.
    Hipped_Record(16, 3, 40, 45, 10);
    Hipped_Plan g;
    ASSERT_TRUE(Compute_Hipped_Plan(0, 0.0, &g));
    EXPECT_NEAR(g.x_k, 3.0, 1e-9);
    EXPECT_NEAR(g.u, 0.0, 1e-9);
    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
    const int32_t count = Hipped_Plan_Zones(g, 0, zones);
    std::string names;
    for (int32_t i = 0; i < count; ++i) names += "FGHIJKLMN"[zones[i].zone];
    EXPECT_EQ(names, "FFGLLK");
    double box[4];
    ASSERT_TRUE(Zone_Extent(zones, count, ROOF_ZONE_K, 0, box));
    EXPECT_NEAR(box[1] - box[0], 1.5, 1e-9);
    // From the front e = min(B, 2h) = 3 ≤ B: every strip fits, all zones but K.
    ASSERT_TRUE(Compute_Hipped_Plan(1, 0.0, &g));
    const int32_t front = Hipped_Plan_Zones(g, 1, zones);
    names.clear();
    for (int32_t i = 0; i < front; ++i) names += "FGHIJKLMN"[zones[i].zone];
    EXPECT_EQ(names, "FFGHLLMMNNJJI");
    Reset_Project_Record(CURRENT_PROJECT);
}

// The pyramid roof: b 20 across, d 10 along the ridge, α1 30°, the hip
// pitch raised to where the hips meet (the page's least hip pitch): the
// ridge rise t = 10·tan 30° = 5.774, c = t/tan α2 = d/2 = 5 for tan α2 =
// 5.774/5, α2 = 49.107°.  The roof is four triangles; from the front (wind
// onto the hip end, DIN EN 1991-1-4 Figure 7.9, θ = 90°, e = min(b, 2h) =
// 20): F, G and H on the windward hip end, L and M on each main face (e/2
// = 10 reaches the leeward end: no N), J and I on the leeward hip end.  The
// print plan dimensions the hip runs 5.00 and 5.00 and no ridge between
// them, and is drawn 5 units long for its 10 m (twice 6/20 a metre at most)
// so that the faces' marks have room.
TEST(Hipped_Plan_Geometry, PyramidRoofIsFourTrianglesWithTheirZones)
{
    const double a2 = std::atan(10 * std::tan(30 * M_PI / 180) / 5) * 180 / M_PI;
    Hipped_Record(16, 20, 10, 30, a2);
    Hipped_Plan g;
    ASSERT_TRUE(Compute_Hipped_Plan(1, 12.0, &g));
    EXPECT_NEAR(g.c, 5.0, 1e-9);
    EXPECT_NEAR(g.s, 0.3, 1e-12);
    EXPECT_NEAR(g.s_along, 0.5, 1e-12);
    // The faces: the windward hip end, the two main faces, the leeward hip end.
    const Hipped_Plan_Zone faces[4] = {{0, 3, {0, 5, 0}, {0, 10, 20}},
                                       {0, 3, {0, 10, 5}, {0, 0, 10}},
                                       {0, 3, {10, 0, 5}, {20, 20, 10}},
                                       {0, 3, {10, 10, 5}, {0, 20, 10}}};
    const int32_t face_of_zone[HIPPED_ZONE_COUNT] = {0, 0, 0, 3, 3, -1, 1, 1, -1};   // F G H I J K L M N
    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
    const int32_t count = Hipped_Plan_Zones(g, 1, zones);
    int per_zone[HIPPED_ZONE_COUNT] = {};
    for (int32_t i = 0; i < count; ++i) {
        const Hipped_Plan_Zone& z = zones[i];
        ++per_zone[z.zone];
        ASSERT_GE(face_of_zone[z.zone], 0) << "zone " << z.zone;
        // Its middle lies in its face; a main face's zone in either of the two.
        double cx = 0, cy = 0;
        for (int32_t j = 0; j < z.n; ++j) cx += z.x[j] / z.n, cy += z.y[j] / z.n;
        const int f = face_of_zone[z.zone];
        EXPECT_TRUE(Inside(faces[f], cx, cy) || (f == 1 && Inside(faces[2], cx, cy))) << "zone " << z.zone;
    }
    const int expected[HIPPED_ZONE_COUNT] = {2, 1, 1, 1, 2, 0, 2, 2, 0};
    for (int k = 0; k < HIPPED_ZONE_COUNT; ++k) EXPECT_EQ(per_zone[k], expected[k]) << "zone " << k;

    const std::vector<std::string> lines = Capture_Print_Lines([](FILE* fp) { Print_Hipped_Roof_Plan_Front(fp); });
    std::vector<std::string> chain;   // the values of the chain below the plan (y 0.2, raised 0.5)
    for (const std::string& l : lines) {
        double y = 0;
        char value[32];
        if (std::sscanf(l.c_str(), " 9 %*f %lf %*f %*f %*d \xAE%31[^\xAF]", &y, value) == 2 &&
            (std::fabs(y - 0.2) < 1e-9 || std::fabs(y - 0.5) < 1e-9 || std::fabs(y - 0.72) < 1e-9))
            chain.push_back(value);
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"5.00", "5.00"}));
    Reset_Project_Record(CURRENT_PROJECT);
}

// Main faces flatter than 5° beside steep hip ends keep their true pitch in
// the plan: the ridge stands (b/2)·tan α1 high and the hip ends run that
// height over tan α2 along the ridge.  b 20, α1 3°, α2 40°: 10 · 0.05241 /
// 0.83910 = 0.62 m (the plan had drawn and dimensioned 1.04 m, the run of a
// 5° face); α1 4.99°: 1.04 m; α1 0.5°: 0.10 m.
TEST(Hipped_Plan_Geometry, AMainFaceFlatterThan5DegreesKeepsItsTrueHipRun)
{
    const struct { double a1, run; } rows[] = {{3.0, 0.6246}, {4.99, 1.0406}, {0.5, 0.1040}};
    for (const auto& row : rows) {
        Hipped_Record(8, 20, 30, row.a1, 40);
        Hipped_Plan g;
        ASSERT_TRUE(Compute_Hipped_Plan(1, 12.0, &g)) << row.a1;
        EXPECT_NEAR(g.c, row.run, 5e-5) << row.a1;
        EXPECT_NEAR(g.t, 10 * std::tan(row.a1 * M_PI / 180), 1e-9) << row.a1;
    }
    Reset_Project_Record(CURRENT_PROJECT);
}

// The pyramid roof b 12, d 12 at 30°/30° from the front (DIN EN 1991-1-4
// Figure 7.9, θ = 90°): t = 6·tan 30°, c = t/tan 30° = 6 = d/2, k = 1; e =
// min(b, 2h) = 12, e/10 = 1.2, e/2 = 6.  L runs e/10 along the windward hip
// and ends at the apex (x = 6), where the main face turns down the leeward
// hip: (0, 0), (1.2, 0), (6, 4.8), (6, 6), 1.2 · 4.8 + 1.2²/2 = 6.48 m²; M
// the rest of the face up to e/2 = 6: 4.8²/2 = 11.52 m²; N beyond the
// apex: 12 · 6 / 2 - 6 · 6 / 2 = 18 m²; together the face's 36 m².
TEST(Hipped_Plan_Geometry, PyramidRoofsLStripEndsAtTheApex)
{
    Hipped_Record(10, 12, 12, 30, 30);
    Hipped_Plan g;
    ASSERT_TRUE(Compute_Hipped_Plan(1, 0.0, &g));
    EXPECT_NEAR(g.c, 6.0, 1e-9);
    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
    const int32_t count = Hipped_Plan_Zones(g, 1, zones);
    const struct {
        int32_t zone;
        double area, x_max;
    } rows[] = {{ROOF_ZONE_L, 6.48, 6.0}, {ROOF_ZONE_M, 11.52, 6.0}, {ROOF_ZONE_N, 18.0, 12.0}};
    for (const auto& row : rows) {
        int found = 0;
        for (int32_t i = 0; i < count; ++i) {
            const Hipped_Plan_Zone& z = zones[i];
            if (z.zone != row.zone) continue;
            ++found;
            EXPECT_NEAR(std::fabs(Area(z)), row.area, 1e-9) << "zone " << row.zone;
            EXPECT_LE(*std::max_element(z.x, z.x + z.n), row.x_max + 1e-9) << "zone " << row.zone;
        }
        EXPECT_EQ(found, 2) << "zone " << row.zone << ": one on each main face";
    }
    Reset_Project_Record(CURRENT_PROJECT);
}

// The front sketch's plan axes of long roofs (SKETCH_MARGINS 110 left, 60
// right, 26 of the page: the plan 352 pixels wide on a page 548 wide; the
// scale the section gives, 352 / D, or less where B caps the height at
// 220).  A narrow roof, b 3, h 6, d 60, α 45°/60°: e = min(3, 12) = 3, c =
// 1.5 / tan 60° = 0.866; across 64 / 3 = 21.33 px/m, so its hip ends are
// drawn at 1.95 · 21.33 = 41.6 px/m: e/10 = 0.3 m 12.48 px, the windward
// end up to e/2 = 1.5 m 62.4 px, the leeward one c 36.0 px, N between them
// cut under one band.  b 10, h 10, d 60, α 5°/22.3°: e = 10, across 6.4
// px/m, the ends at 12.48 px/m, e/10 = 1 m 12.48 px, where the plan whole
// at 5.87 px/m drew it 5.9.  A wide low roof, b 40, h 2, d 60, α 5°/75°: e
// = 4, its strip e/10 = 0.4 m would be 2.5 pixels even at the factor, and
// the plan stays whole at its scale, (220 - 30 - 60) / 40 = 3.25 px/m.
TEST(Hipped_Plan_Geometry, FrontSketchDrawsTheHipEndsOfALongRoofWideAndCutsNBetween)
{
    const struct {
        const char* name;
        double h, b, d, a1, a2, scale;
        double ends;   // px/m of both hip ends, by hand
        bool cut;
    } rows[] = {
        {"narrow b 3 d 60", 6, 3, 60, 45, 60, 352.0 / 60, 1.95 * 64 / 3, true},
        {"square ends b 10 d 60", 10, 10, 60, 5, 22.3, 352.0 / 60, 1.95 * 6.4, true},
        {"wide low b 40 d 60", 2, 40, 60, 5, 75, 3.25, 3.25, false},
    };
    const int saved = _NPIXEL_X;
    _NPIXEL_X = 548;
    for (const auto& row : rows) {
        Hipped_Record(row.h, row.b, row.d, row.a1, row.a2);
        Hipped_Plan g;
        ASSERT_TRUE(Compute_Hipped_Plan(1, 0.0, &g)) << row.name;
        const Hipped_Sketch_Axes a = Hipped_Sketch_Plan_Axes(g, 1, row.scale);
        EXPECT_EQ(Plan_Axis_Is_Cut(a.x), row.cut) << row.name;
        EXPECT_FALSE(Plan_Axis_Is_Cut(a.y)) << row.name;
        EXPECT_LE(Plan_Axis_Length(a.x), 352.0 + 1e-6) << row.name << ": within the room";
        const double windward = std::max(g.e / 2, g.c + g.e / 10);
        EXPECT_NEAR(Plan_Axis_Position(a.x, g.e / 10), row.ends * g.e / 10, 1e-6) << row.name << ": F and G";
        EXPECT_NEAR(Plan_Axis_Position(a.x, windward), row.ends * windward, 1e-6) << row.name << ": windward end";
        EXPECT_NEAR(Plan_Axis_Length(a.x) - Plan_Axis_Position(a.x, g.D - g.c), row.ends * g.c, 1e-6)
            << row.name << ": leeward end";
        // Outside the band every piece of both axes within the factor kept.
        double lo = 1e30, hi = 0;
        for (const Plan_Axis* axis : {&a.x, &a.y})
            for (int32_t k = 0; k < axis->n; ++k) {
                if (axis->cut[k]) continue;
                const double s = (axis->p[k + 1] - axis->p[k]) / (axis->m[k + 1] - axis->m[k]);
                lo = std::min(lo, s), hi = std::max(hi, s);
            }
        EXPECT_LE(hi / lo, DRAWN_RATIO_KEPT + 1e-9) << row.name;
    }
    _NPIXEL_X = saved;
    Reset_Project_Record(CURRENT_PROJECT);
}

namespace {

// The hip pitch at which the hips of a roof b wide and d long at pitch a1
// meet in one point (c = d/2).
double Meeting_Hip_Pitch(double b, double d, double a1)
{
    const double rad = 3.14159265358979323846 / 180.0;
    return std::atan(b / 2 * std::tan(a1 * rad) / (d / 2)) / rad;
}

}  // namespace

// From the right a hip end far shallower than it is long (b 60, d 1, the
// hips meeting: c = 0.5) has L a sliver beside its windward hip, 0.1/60 of
// a metre thick along the ridge.  Asked for at least 0.02, L is a band that
// thick below the hip from the eaves (x0 = 0.02 · 60 / (2 · 0.5) = 1.2) to
// x_k = 30.05, M smaller by as much, and the zones still tile the roof; an
// L thicker than asked (b 10, d 14) keeps its true line.
TEST(Hipped_Plan_Geometry, SideLThinnerThanAskedIsDrawnABandBesideItsHip)
{
    const struct {
        const char* name;
        double h, b, d, a1, a2, least;
        bool band;
    } rows[] = {
        {"b 60 d 1", 80, 60, 1, 3, Meeting_Hip_Pitch(60, 1, 3), 0.02, true},
        {"b 40 d 2", 30, 40, 2, 4, Meeting_Hip_Pitch(40, 2, 4) + 0.5, 0.04, true},
        {"b 10 d 14", 8, 10, 14, 30, 60, 0.02, false},
    };
    for (const auto& row : rows) {
        Hipped_Record(row.h, row.b, row.d, row.a1, row.a2);
        Hipped_Plan g;
        ASSERT_TRUE(Compute_Hipped_Plan(0, 0.0, &g)) << row.name;
        Hipped_Plan_Zone thin[HIPPED_PLAN_ZONE_MAX], wide[HIPPED_PLAN_ZONE_MAX];
        const int32_t count = Hipped_Plan_Zones(g, 0, thin);
        ASSERT_EQ(Hipped_Plan_Zones(g, 0, wide, row.least), count) << row.name;
        double sum = 0, l_thin = 0, l_wide = 0;
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_EQ(wide[i].zone, thin[i].zone) << row.name;
            sum += std::fabs(Area(wide[i]));
            if (wide[i].zone == ROOF_ZONE_L) l_thin += std::fabs(Area(thin[i])), l_wide += std::fabs(Area(wide[i]));
        }
        EXPECT_NEAR(sum, g.B * g.D, 1e-9 * g.B * g.D) << row.name;
        if (!row.band) {
            EXPECT_NEAR(l_wide, l_thin, 1e-12) << row.name << ": L as it is";
            continue;
        }
        // Both L, the band least thick from x0 to x_k: at least that long.
        const double x0 = row.least * g.B / (2 * g.c);
        EXPECT_GE(l_wide, 2 * row.least * (g.x_k - x0)) << row.name;
        EXPECT_LT(l_thin, row.least * (g.x_k - x0)) << row.name << ": the sliver";
        // Along the hip y = 2c·x/B at the low end, points a quarter and
        // three quarters of the band below it in L, half a band further in M.
        for (const double x : {2 * x0, g.B / 4, g.B / 2 - 0.5}) {
            const double hip = 2 * g.c * x / g.B;
            for (const double below : {0.25, 0.75, 1.5}) {
                const double y = hip - below * row.least;
                int32_t in = -1, hits = 0;
                for (int32_t i = 0; i < count; ++i)
                    if (Inside(wide[i], x, y)) in = wide[i].zone, ++hits;
                EXPECT_EQ(hits, 1) << row.name << " at (" << x << ", " << y << ")";
                EXPECT_EQ(in, below < 1 ? ROOF_ZONE_L : ROOF_ZONE_M) << row.name << " at (" << x << ", " << y << ")";
            }
        }
    }
    Reset_Project_Record(CURRENT_PROJECT);
}

// The side sketch of b 60, d 1 (c = 0.5) is drawn across at 96 / 1.8 px/m
// in windows with seven break bands between, 96 pixels down the metre along
// (the least length along the ridge): its zones, split where they cross
// the bands' bounds, keep every corner within what a sketch's zone holds
// and tile the drawn plan, 352 by 96 pixels.
TEST(Hipped_Plan_Geometry, SideSketchZonesAcrossManyBandsKeepEveryCorner)
{
    const int saved = _NPIXEL_X;
    _NPIXEL_X = 548;
    Hipped_Record(80, 60, 1, 3, Meeting_Hip_Pitch(60, 1, 3));
    Hipped_Plan g;
    ASSERT_TRUE(Compute_Hipped_Plan(0, 0.0, &g));
    const Hipped_Sketch_Axes a = Hipped_Sketch_Plan_Axes(g, 0, 352.0 / 60);
    int32_t bands = 0;
    for (int32_t k = 0; k < a.x.n; ++k) bands += a.x.cut[k];
    EXPECT_EQ(bands, 7);
    EXPECT_NEAR(Plan_Axis_Length(a.x), 352, 1e-6);
    EXPECT_NEAR(Plan_Axis_Length(a.y), 96, 1e-6);
    Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX];
    const int32_t count = Hipped_Plan_Zones(g, 0, zones, 2.0 / 96);
    double drawn = 0;
    for (int32_t i = 0; i < count; ++i) {
        double x[200], y[200];
        const int32_t n = Split_Plan_Polygon(a.x, a.y, zones[i].n, zones[i].x, zones[i].y, x, y, 200);
        EXPECT_LE(n, SKETCH_MARK_AREA_MAX) << "zone " << zones[i].zone;
        double twice = 0;
        for (int32_t k = 0, j = n - 1; k < n; j = k++)
            twice += Plan_Axis_Position(a.x, x[j]) * Plan_Axis_Position(a.y, y[k]) -
                     Plan_Axis_Position(a.x, x[k]) * Plan_Axis_Position(a.y, y[j]);
        drawn += std::fabs(twice) / 2;
    }
    EXPECT_NEAR(drawn, 352.0 * 96, 1e-6 * 352 * 96);
    _NPIXEL_X = saved;
    Reset_Project_Record(CURRENT_PROJECT);
}
