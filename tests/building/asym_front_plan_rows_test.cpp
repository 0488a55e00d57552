// The print plan of the unsymmetrical duo-pitch roof for wind along the
// ridge (DIN EN 1991-1-4 7.2.5, Figure 7.8, θ = 90°): e = min(b, 2h), the
// strips F e/4 from each eave, G between F and the ridge.  A narrow half's
// rows are drawn at least as high as a zone mark, wider than to scale; the
// dimensions written are the true ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "building/asym_hipped_plans.h"
#include "building/roof_codes.h"
#include "building/roof_sections.h"
#include "building/zone_results.h"
#include "desktop/cp437.h"
#include "record/project_record.h"
#include "print_graphics_capture.h"

TEST(Asym_Front_Plan_Rows, NarrowHalfRowsHoldAMarkAndKeepTheirTrueDimensions)
{
    Project_Record& p = *CURRENT_PROJECT;
    Reset_Project_Record(&p);
    p.roof_form = ROOF_DUO_PITCH;
    p.building_height = 16, p.building_width = 4, p.building_depth = 40;
    p.ridge_offset = 1.2;   // the left half 1.2 m wide, the right one 2.8 m
    for (Roof_Zone_Result* r : {ASYM_ZONES_FRONT_RIGHT, ASYM_ZONES_FRONT_LEFT})
        for (int i = 0; i < 4; ++i) r[i] = Roof_Zone_Result{}, r[i].ordinate = -0.5 - 0.1 * i;
    const std::vector<std::string> lines = Capture_Print_Lines([](FILE* fp) { Print_Asym_Duo_Pitch_Plan_Front(fp); });

    // e = min(4, 32) = 4: F e/4 = 1.00 at both eaves, G 2.8 - 1 = 1.80 on
    // the right half and 1.2 - 1 = 0.20 on the left one.
    for (const char* value : {"«1.00»", "«1.80»", "«0.20»"}) {
        bool found = false;
        for (const std::string& l : lines) found = found || l.find(Utf8_To_Cp437(value)) != std::string::npos;
        EXPECT_TRUE(found) << value;
    }
    // The chain left of the plan (at x0 - 0.9 = 2.9): four rows, each drawn
    // at least 0.7 high, together the plan's 6 units across.
    std::vector<double> heights;
    for (const std::string& l : lines) {
        double xa, ya, xb, yb;
        if (std::sscanf(l.c_str(), " 1 %lf %lf %lf %lf", &xa, &ya, &xb, &yb) == 4 && xa == 2.9 && xb == 2.9)
            heights.push_back(yb - ya - 0.2);   // each line runs 0.1 past its ends
    }
    ASSERT_EQ(heights.size(), 4u);
    double total = 0;
    for (double h : heights) {
        EXPECT_GE(h, 0.7 - 1e-3);
        total += h;
    }
    EXPECT_NEAR(total, 6.0, 1e-2);
    Reset_Project_Record(CURRENT_PROJECT);
}
