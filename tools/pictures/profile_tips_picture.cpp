// "SpecHelp.bmp": the "Tipps und Tricks" button of the user profile, 41 x 41,
// four looks side by side (disabled, enabled, hovered, pressed) at x = look *
// 41, one pixel row below the top: a light bulb.  The button is keyed on
// the view area's background, so the picture fills every cell itself.
#include <cmath>

#include "pictures/button_face.h"
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

constexpr int CELL = 41;
constexpr int TOP = 1;

int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

// A filled circle as a polygon of 24 corners.
void Disc(int cx, int cy, int radius)
{
    int xs[24], ys[24];
    for (int i = 0; i < 24; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / 24.0;
        xs[i] = cx + static_cast<int>(std::lround(radius * std::cos(a)));
        ys[i] = cy + static_cast<int>(std::lround(radius * std::sin(a)));
    }
    pxFill_(24, xs, ys);
}

void Draw_Look(int look)
{
    const int x1 = look * CELL, y1 = TOP, x2 = x1 + CELL - 2, y2 = y1 + CELL - 2;
    Draw_Button_Face(x1, y1, x2, y2, look);

    const int s = look == 3 ? 1 : 0;
    const int cx = x1 + 20 + s, cy = y1 + 15 + s;
    const int glass = look == 0 ? C(200, 200, 200) : C(250, 214, 40);
    const int ink = look == 0 ? C(150, 150, 150) : C(60, 60, 60);
    // Rays, the glass, the socket.
    pxFgc_(look == 0 ? C(190, 190, 190) : C(240, 170, 0));
    pxLine_(cx, cy - 13, cx, cy - 11);
    pxLine_(cx - 12, cy, cx - 10, cy);
    pxLine_(cx + 10, cy, cx + 12, cy);
    pxLine_(cx - 9, cy - 9, cx - 7, cy - 7);
    pxLine_(cx + 9, cy - 9, cx + 7, cy - 7);
    pxFgc_(glass);
    Disc(cx, cy, 8);
    const int neck_x[4] = {cx - 6, cx + 6, cx + 4, cx - 4};
    const int neck_y[4] = {cy + 4, cy + 4, cy + 11, cy + 11};
    pxFill_(4, neck_x, neck_y);
    pxFgc_(ink);
    pxRect_(cx - 4, cy + 12, cx + 4, cy + 17);
    pxFgc_(look == 0 ? C(225, 225, 225) : C(244, 244, 244));
    pxLine_(cx - 4, cy + 14, cx + 4, cy + 14);
    pxFgc_(ink);
    pxLine_(cx - 2, cy + 18, cx + 2, cy + 18);
    // The filament.
    pxLine_(cx - 3, cy + 2, cx - 1, cy - 2);
    pxLine_(cx - 1, cy - 2, cx + 1, cy + 2);
    pxLine_(cx + 1, cy + 2, cx + 3, cy - 2);
}

void Draw_Tips_Button(int width, int height)
{
    pxFgc_(C(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY));
    pxRect_(0, 0, width - 1, height - 1);
    for (int look = 0; look < 4; ++look) Draw_Look(look);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/SpecHelp.bmp", 4 * CELL, CELL + TOP + 1, Draw_Tips_Button);

}  // namespace
