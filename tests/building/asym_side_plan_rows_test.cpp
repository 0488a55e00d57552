// The print plan of the unsymmetrical duo-pitch roof for wind across the
// ridge (DIN EN 1991-1-4 7.2.5, Figure 7.8, θ = 0°) of a very wide, shallow
// building: e = min(d, 2h), the rows F e/4 at each end, G between them.
// A plan whose scale is set by its length along the wind draws them at
// least as high as a zone mark (higher where a zone has two values, which
// then stand beside its ring); the dimensions written are the true ones.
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

TEST(Asym_Side_Plan_Rows, ShallowPlanRowsHoldAMarkAndKeepTheirTrueDimensions)
{
    struct Case {
        double alt;            // the alternative ordinate of every zone (0: none)
        double least_height;   // the least drawn height of a row (units)
    };
    const Case cases[] = {{0.0, 0.7}, {0.4, 0.9}};
    for (const Case& c : cases) {
        Project_Record& p = *CURRENT_PROJECT;
        Reset_Project_Record(&p);
        p.roof_form = ROOF_DUO_PITCH;
        p.duo_pitch_symmetric = 0;
        p.building_height = 8, p.building_width = 40, p.building_depth = 4;
        p.ridge_offset = 12;
        for (int i = 0; i < ZONE_RESULT_COUNT; ++i)
            ASYM_ZONES_LEFT[i] = Roof_Zone_Result{}, ASYM_ZONES_LEFT[i].ordinate = -0.5 - 0.1 * i,
            ASYM_ZONES_LEFT[i].ordinate_alt = c.alt;
        const std::vector<std::string> lines =
            Capture_Print_Lines([](FILE* fp) { Print_Asym_Duo_Pitch_Plan_Side(fp, 1); });

        // e = min(4, 16) = 4: F e/4 = 1.00, G 4 - 2 = 2.00; along the wind
        // 0.1 e = 0.40, 12 - 0.4 = 11.60, 0.40 and 40 - 12.4 = 27.60.
        for (const char* value : {"«1.00»", "«2.00»", "«0.40»", "«11.60»", "«27.60»"}) {
            bool found = false;
            for (const std::string& l : lines) found = found || l.find(Utf8_To_Cp437(value)) != std::string::npos;
            EXPECT_TRUE(found) << value;
        }
        // The chain left of the plan (at x0 - 0.9 = 2.8): three rows, at the
        // scale min(6/4, 12/40) = 0.3 only 0.3, 0.6 and 0.3 high.
        std::vector<double> heights;
        for (const std::string& l : lines) {
            double xa, ya, xb, yb;
            if (std::sscanf(l.c_str(), " 1 %lf %lf %lf %lf", &xa, &ya, &xb, &yb) == 4 && xa == 2.8 && xb == 2.8)
                heights.push_back(yb - ya - 0.2);   // each line runs 0.1 past its ends
        }
        ASSERT_EQ(heights.size(), 3u) << c.alt;
        for (double h : heights) EXPECT_GE(h, c.least_height - 1e-3) << c.alt;
    }
    Reset_Project_Record(CURRENT_PROJECT);
}
