// "ZOLT-Buts.bmp": the art of the main sheet's head, keyed on grey 192:
// only a small emblem between the buttons and the tabs shows.
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

void Draw_Main_Sheet_Art(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY));
    pxRect_(0, 0, width - 1, height - 1);
    // Emblem at picture x 202..238, y 1..33 (window x 210..246, y 11..43):
    // three wind lines over a roof with snow.
    const int blue = Nearest_RGB_Color_(73, 132, 190);
    const int dark = Nearest_RGB_Color_(46, 36, 24);
    const int white = Nearest_RGB_Color_(255, 255, 255);
    pxFgc_(blue);
    for (int i = 0; i < 3; ++i) {
        const int y = 4 + 5 * i;
        pxLine_(202, y, 226 - 4 * i, y);
        pxLine_(203, y + 1, 227 - 4 * i, y + 1);
    }
    pxFgc_(dark);
    const int roof_x[3] = {204, 221, 238};
    const int roof_y[3] = {33, 19, 33};
    pxFill_(3, roof_x, roof_y);
    pxFgc_(white);
    const int snow_x[4] = {210, 221, 232, 221};
    const int snow_y[4] = {28, 22, 28, 24};
    pxFill_(4, snow_x, snow_y);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/ZOLT-Buts.bmp", 491, 315, Draw_Main_Sheet_Art);

}  // namespace
