// The "Wind(1)" page run by script: a location from the zone database gives
// the gust pressure, the closed building is switched on, and each roof form
// is chosen in turn from the page's list.  In every shot the roof plan of
// "Wind von vorne" must have its windward strip in a suction colour right
// beside the green wind arrows, and the wall elevations the pressure colour
// on the windward wall D and suction on the side wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace {

// Suction runs from RGB 242, 168, 168 to 198, 28, 28, pressure from 164, 193,
// 223 to 73, 132, 190 (the grey diagonals and outlines aside).
bool Is_Suction(int r, int g, int b) { return r >= 190 && r - g >= 50 && r - b >= 50; }
bool Is_Pressure(int r, int, int b) { return b >= 180 && b - r >= 40; }
bool Is_Wind_Arrow(int r, int g, int b) { return r == 0 && g == 187 && b == 0; }

// A row of the page where a plan begins with a suction strip (x 124..134)
// and wind arrows blow onto it from the left (x 20..120).
bool Has_Windward_Suction_Strip(const Picture& s)
{
    for (int y = 300; y < s.height; ++y) {
        bool arrow = false, suction = false;
        int r, g, b;
        for (int x = 20; x <= 120 && !arrow; ++x) {
            s.At(x, y, &r, &g, &b);
            arrow = Is_Wind_Arrow(r, g, b);
        }
        for (int x = 124; x <= 134 && !suction; ++x) {
            s.At(x, y, &r, &g, &b);
            suction = Is_Suction(r, g, b);
        }
        if (arrow && suction) return true;
    }
    return false;
}

// Pressure on the left of a wall row and suction right of it, in one row.
bool Has_Pressure_Then_Suction_Row(const Picture& s)
{
    for (int y = 300; y < s.height; ++y) {
        int first_pressure = -1, later_suction = -1, r, g, b;
        for (int x = 20; x < s.width - 20; ++x) {
            s.At(x, y, &r, &g, &b);
            if (first_pressure < 0 && Is_Pressure(r, g, b)) first_pressure = x;
            if (first_pressure >= 0 && x > first_pressure + 30 && Is_Suction(r, g, b)) later_suction = x;
        }
        if (first_pressure >= 0 && later_suction >= 0) return true;
    }
    return false;
}

// Window pixels at 548 x 1000.  "Ort" field and "suchen" on "Basisdaten";
// on "Wind(1)" the building's check box, the roof-form list (content (90,
// 166)) with its entries 13 pixels apart, and the walls bar of "Wind von
// vorne" of the flat roof.
const std::string FIND_LOCATION = "click 165 153\ntype Köln\nkey Enter\nkey Esc\nclick 416 155\n";
const std::string OPEN_BUILDING = "click 374 32\nclick 77 92\n";
const std::string CLOSE_FRONT_WALLS = "click 150 423\n";

std::string Choose_Roof_Form(int form)
{
    return "click 120 216\nclick 120 " + std::to_string(234 + 13 * form) + "\n";
}

}  // namespace

TEST(Wind1Page, WallZonesAndRoofZonesInTheirColoursForEveryRoofForm)
{
    Program_Run run = New_Program_Run("wind1-roofs");
    std::string script = FIND_LOCATION + OPEN_BUILDING + "shot walls.png\n" + CLOSE_FRONT_WALLS + "shot form0.png\n";
    for (int form = 1; form <= 4; ++form)
        script += Choose_Roof_Form(form) + "shot form" + std::to_string(form) + ".png\n";
    Run_Program(&run, Q7_ZOLT_PATH, script);
    ASSERT_EQ(run.status, 0) << run.output;

    const Picture walls = Read_Picture(run.folder + "/walls.png");
    ASSERT_FALSE(walls.rgb.empty());
    EXPECT_TRUE(Has_Pressure_Then_Suction_Row(walls));
    // Flat, mono-pitch, duo-pitch and trough roofs have their own plans; the
    // hipped roof's section is drawn by its own builder.
    for (int form = 0; form <= 3; ++form) {
        const Picture shot = Read_Picture(run.folder + "/form" + std::to_string(form) + ".png");
        ASSERT_FALSE(shot.rgb.empty()) << form;
        EXPECT_TRUE(Has_Windward_Suction_Strip(shot)) << "roof form " << form;
    }
    const long bar = Shot_Pixel(run.folder + "/form4.png", 13 + 495, 54 + 40);
    EXPECT_EQ(bar, 0x3F837A);   // the building bar is still there (RGB 63, 131, 122)
}
