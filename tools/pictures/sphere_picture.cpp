// "Wind-Kugel.bmp" (287 x 216, keyed on the page background 255/251/240):
// the sketch of the sphere section.  The section lays its fields for b at
// (221, 102) and z at (221, 181) of the picture, so the labels stand just
// left of those places.
#include <cmath>

#include "pictures/picture_registry.h"
#include "pictures/structure_sketch_art.h"

namespace {

using namespace structure_art;

void Draw_Sphere(int width, int height)
{
    Background(width, height, 255, 251, 240);
    const int cx = 110, cy = 95, r = 60;
    pxFgc_(C(205, 224, 233));
    for (int dy = -r; dy <= r; ++dy) {
        const int dx = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
        pxLine_(cx - dx, cy + dy, cx + dx, cy + dy);
    }
    pxFgc_(C(40, 40, 40));
    for (int a = 0; a < 360; a += 3) {
        const double t0 = a * M_PI / 180.0, t1 = (a + 3) * M_PI / 180.0;
        pxLine_(cx + static_cast<int>(r * std::cos(t0)), cy + static_cast<int>(r * std::sin(t0)),
                cx + static_cast<int>(r * std::cos(t1)), cy + static_cast<int>(r * std::sin(t1)));
    }
    pxFgc_(C(90, 90, 90));
    pxRect_(cx - 2, cy + r, cx + 2, 196);
    Ground(20, 270, 196);
    Arrow(8, cy, 42, cy, 0, 150, 0);
    Text(6, cy - 8, "Wind");
    Arrow(cx, cy, cx + r - 6, cy, 200, 0, 0);
    Text(cx + 18, cy - 6, "Rx");
    Arrow(cx, cy - r - 2, cx, cy - r - 30, 0, 0, 200);
    Text(cx + 6, cy - r - 20, "Rz");
    Dim_V(200, cy - r, cy + r);
    Text(184, 104, "b =");
    Dim_V(200, cy + r, 196);
    Text(184, 183, "z =");
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/Wind-Kugel.bmp", 287, 216, Draw_Sphere);

}  // namespace
