// "zpk-Background.bmp": the faint background of the package information,
// keyed on the view areas' background (RGB 255/251/240): the outline of a
// parcel with its tape, light enough for the header texts over it.
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

void Draw_Package_Background(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(255, 251, 240));
    pxRect_(0, 0, width - 1, height - 1);
    const int face = Nearest_RGB_Color_(240, 226, 196);
    const int line = Nearest_RGB_Color_(206, 182, 138);
    const int front_x[4] = {10, 150, 150, 10};
    const int front_y[4] = {70, 70, 210, 210};
    const int top_x[4] = {10, 60, 200, 150};
    const int top_y[4] = {70, 20, 20, 70};
    const int side_x[4] = {150, 200, 200, 150};
    const int side_y[4] = {70, 20, 160, 210};
    pxFgc_(face);
    pxFill_(4, front_x, front_y);
    pxFill_(4, top_x, top_y);
    pxFill_(4, side_x, side_y);
    pxFgc_(line);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        pxLine_(front_x[i], front_y[i], front_x[j], front_y[j]);
        pxLine_(top_x[i], top_y[i], top_x[j], top_y[j]);
        pxLine_(side_x[i], side_y[i], side_x[j], side_y[j]);
    }
    // The tape over the top and down the front.
    pxLine_(80, 70, 130, 20);
    pxLine_(80, 70, 80, 210);
    pxLine_(84, 70, 84, 210);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/zpk-Background.bmp", 205, 221, Draw_Package_Background);

}  // namespace
