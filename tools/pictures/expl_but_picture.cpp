// "expl_but.bmp": the picture of the browse buttons, keyed on grey 192: an
// open folder.
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

void Draw_Browse_Button(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY));
    pxRect_(0, 0, width - 1, height - 1);
    const int dark = Nearest_RGB_Color_(120, 84, 20);
    // Back of the folder with its tab, then the open front flap.
    pxFgc_(Nearest_RGB_Color_(230, 180, 60));
    pxRect_(2, 5, 8, 6);
    pxRect_(2, 6, 17, 16);
    pxFgc_(Nearest_RGB_Color_(250, 214, 110));
    const int flap_x[4] = {5, 21, 17, 1};
    const int flap_y[4] = {9, 9, 16, 16};
    pxFill_(4, flap_x, flap_y);
    pxFgc_(dark);
    pxLine_(2, 5, 8, 5);
    pxLine_(2, 5, 2, 16);
    pxLine_(1, 16, 17, 16);
    pxLine_(5, 9, 21, 9);
    pxLine_(21, 9, 17, 16);
    pxLine_(17, 6, 17, 9);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/expl_but.bmp", 22, 20, Draw_Browse_Button);

}  // namespace
