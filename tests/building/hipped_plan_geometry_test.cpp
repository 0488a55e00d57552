// The shortened print plan of the hipped roof for wind from the right
// (DIN EN 1991-1-4 7.2.8, Figure 7.9, θ = 0°): e = min(d, 2h) along the
// ridge, the strips F e/4 long at both hip ends and G between them.  A plan
// drawn shorter than the hip ends and both F strips together would lay the
// strips over each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "building/hipped_plan_geometry.h"
#include "building/roof_codes.h"
#include "building/zone_results.h"
#include "record/project_record.h"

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
