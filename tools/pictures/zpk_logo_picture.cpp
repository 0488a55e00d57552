// "zpk-logo.bmp": the emblem of the export sheet, keyed on grey 192: a
// parcel with a sheet of paper leaving it, and an arrow to the right.

#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

void Draw_Package_Logo(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY));
    pxRect_(0, 0, width - 1, height - 1);
    const int brown = Nearest_RGB_Color_(176, 128, 72);
    const int dark = Nearest_RGB_Color_(92, 62, 30);
    const int white = Nearest_RGB_Color_(255, 255, 255);
    const int blue = Nearest_RGB_Color_(73, 132, 190);
    // Parcel: front face, top face, tape.
    pxFgc_(brown);
    pxRect_(4, 20, 38, 44);
    const int top_x[4] = {4, 14, 48, 38};
    const int top_y[4] = {20, 12, 12, 20};
    pxFill_(4, top_x, top_y);
    const int side_x[4] = {38, 48, 48, 38};
    const int side_y[4] = {20, 12, 36, 44};
    pxFgc_(Nearest_RGB_Color_(150, 104, 56));
    pxFill_(4, side_x, side_y);
    pxFgc_(dark);
    pxLine_(4, 20, 38, 20);
    pxLine_(38, 20, 48, 12);
    pxLine_(38, 20, 38, 44);
    pxLine_(4, 44, 38, 44);
    pxLine_(4, 20, 4, 44);
    pxLine_(21, 20, 21, 44);
    // A data sheet leaving the parcel.
    pxFgc_(white);
    pxRect_(18, 2, 32, 16);
    pxFgc_(dark);
    pxLine_(18, 2, 32, 2);
    pxLine_(18, 2, 18, 16);
    pxLine_(32, 2, 32, 16);
    for (int y = 5; y <= 13; y += 3) pxLine_(21, y, 29, y);
    // Arrow: on its way.
    pxFgc_(blue);
    pxRect_(52, 26, 63, 29);
    const int head_x[3] = {63, 70, 63};
    const int head_y[3] = {21, 27, 34};
    pxFill_(3, head_x, head_y);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/zpk-logo.bmp", 72, 48, Draw_Package_Logo);

}  // namespace
