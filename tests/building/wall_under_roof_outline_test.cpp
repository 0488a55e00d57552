// The wall of a "Wind(1)" elevation as it shows under its roof outline: the
// corners the zone letters are kept within.
//
// Every view at scale 10 from (100, 50): u metres at trunc(10·u + 100),
// z metres below the top at trunc(10·z + 50).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "building/roof_codes.h"
#include "building/wall_roof_outline.h"
#include "record/project_record.h"

namespace {

struct Outline_Case {
    const char* name;
    int32_t roof_form, kind;
    double h, b, d, pitch, pitch2;
    int32_t symmetric;
    double ridge_offset;
    std::vector<std::pair<int, int>> corners;
};

}  // namespace

TEST(WallUnderRoofOutline, CornersOfEachRoofFormAndView)
{
    const Outline_Case cases[] = {
        // Rise b/2·tan 20° = 3.6397 m: y trunc(86.397) = 86; ridge at u 10.
        {"duo-pitch gable", ROOF_DUO_PITCH, WALL_VIEW_GABLE_FRONT, 10, 20, 30, 20, 0, 1, 0,
         {{100, 150}, {100, 86}, {200, 50}, {300, 86}, {300, 150}}},
        // Ridge a = 5 m from the left: rises 5·tan 30° = 2.8868 m (y 78)
        // and 15·tan 10° = 2.6449 m (y 76); seen from behind the ridge is
        // b - a = 15 m from the left and the sides change places.
        {"unsymmetrical duo-pitch gable", ROOF_DUO_PITCH, WALL_VIEW_GABLE_FRONT, 10, 20, 30, 30, 10, 0, 5,
         {{100, 150}, {100, 78}, {150, 50}, {300, 76}, {300, 150}}},
        {"unsymmetrical duo-pitch gable from behind", ROOF_DUO_PITCH, WALL_VIEW_GABLE_BACK, 10, 20, 30, 30, 10, 0, 5,
         {{100, 150}, {100, 76}, {250, 50}, {300, 78}, {300, 150}}},
        // Rise b·tan 10° = 3.5265 m (y 85), high at the left seen from the
        // front and at the right from behind.
        {"mono-pitch gable", ROOF_MONO_PITCH, WALL_VIEW_GABLE_FRONT, 10, 20, 30, 10, 0, 1, 0,
         {{100, 150}, {100, 50}, {300, 85}, {300, 150}}},
        {"mono-pitch gable from behind", ROOF_MONO_PITCH, WALL_VIEW_GABLE_BACK, 10, 20, 30, 10, 0, 1, 0,
         {{100, 150}, {100, 85}, {300, 50}, {300, 150}}},
        // The trough's valley b/2·tan 10° = 1.7633 m down (y 67) at u 10.
        {"trough gable", ROOF_TROUGH, WALL_VIEW_GABLE_FRONT, 10, 20, 30, 10, 0, 1, 0,
         {{100, 150}, {100, 50}, {200, 67}, {300, 50}, {300, 150}}},
        // Hipped: rise 10·tan 30° = 5.7735 m (y 107); on the eaves wall
        // (d 30) the hip ends run 5.7735/tan 45° = 5.7735 m in (x 157 and
        // trunc(10·24.2265 + 100) = 342).
        {"hipped eaves wall", ROOF_HIPPED, WALL_VIEW_EAVES_RIGHT, 10, 20, 30, 30, 45, 1, 0,
         {{100, 150}, {100, 107}, {157, 50}, {342, 50}, {400, 107}, {400, 150}}},
        {"hipped gable", ROOF_HIPPED, WALL_VIEW_GABLE_BACK, 10, 20, 30, 30, 45, 1, 0,
         {{100, 150}, {100, 107}, {200, 50}, {300, 107}, {300, 150}}},
        // A flat hip end (tan α2 = 0) runs to the middle, u 15.
        {"hipped eaves wall, flat hip ends", ROOF_HIPPED, WALL_VIEW_EAVES_LEFT, 10, 20, 30, 30, 0, 1, 0,
         {{100, 150}, {100, 107}, {250, 50}, {250, 50}, {400, 107}, {400, 150}}},
        // A roof rising above the building (10·tan 45° = 10 m > h 2) is held
        // at the wall's height: the gable is a triangle from the foot.
        {"duo-pitch gable risen to the foot", ROOF_DUO_PITCH, WALL_VIEW_GABLE_FRONT, 2, 20, 30, 45, 0, 1, 0,
         {{100, 70}, {100, 70}, {200, 50}, {300, 70}, {300, 70}}},
        // Eaves walls of pitched roofs and every wall under a flat roof show
        // whole: the roof beyond is faded over them, not cut away.
        {"duo-pitch eaves wall", ROOF_DUO_PITCH, WALL_VIEW_EAVES_LEFT, 10, 20, 30, 20, 0, 1, 0,
         {{100, 150}, {100, 50}, {400, 50}, {400, 150}}},
        {"mono-pitch low eaves wall", ROOF_MONO_PITCH, WALL_VIEW_EAVES_RIGHT, 10, 20, 30, 10, 0, 1, 0,
         {{100, 150}, {100, 50}, {400, 50}, {400, 150}}},
        {"trough eaves wall", ROOF_TROUGH, WALL_VIEW_EAVES_RIGHT, 10, 20, 30, 10, 0, 1, 0,
         {{100, 150}, {100, 50}, {400, 50}, {400, 150}}},
        {"flat roof gable", ROOF_FLAT, WALL_VIEW_GABLE_FRONT, 10, 20, 30, 0, 0, 1, 0,
         {{100, 150}, {100, 50}, {300, 50}, {300, 150}}},
    };
    for (const Outline_Case& c : cases) {
        Project_Record r{};
        r.building_height = c.h;
        r.building_width = c.b;
        r.building_depth = c.d;
        r.roof_form = c.roof_form;
        r.roof_pitch = c.pitch;
        r.roof_pitch2 = c.pitch2;
        r.duo_pitch_symmetric = c.symmetric;
        r.ridge_offset = c.ridge_offset;
        const bool gable = c.kind == WALL_VIEW_GABLE_FRONT || c.kind == WALL_VIEW_GABLE_BACK;
        const Wall_View_Frame v{10.0, 100, 50, gable ? c.b : c.d, c.kind};
        double x[6], y[6];
        const int32_t n = Wall_Under_Roof_Outline(v, r, x, y);
        ASSERT_EQ(n, static_cast<int32_t>(c.corners.size())) << c.name;
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(x[i], c.corners[i].first) << c.name << ", corner " << i;
            EXPECT_EQ(y[i], c.corners[i].second) << c.name << ", corner " << i;
        }
    }
}
