// "NAD/Buttons.bmp": the buttons of the annex sheets, 28 x 28 each, keyed on
// grey 192, four looks side by side (disabled, enabled, hovered, pressed) at
// x = look * 28.  Rows: 0 the choice marker of the selection strip (a list
// with a tick), 28 the editor (a sheet with a pencil), 56 the choice of
// another annex (a flag with a pointer).
#include "pictures/button_face.h"
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

constexpr int CELL = 28;

int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

void Face(int x1, int y1, int look)
{
    const int x2 = x1 + CELL - 2, y2 = y1 + CELL - 2;
    Draw_Button_Face(x1, y1, x2, y2, look);
}

void Choice_Symbol(int x, int y, int ink, int accent)
{
    pxFgc_(ink);
    for (int i = 0; i < 3; ++i) {
        pxRect_(x + 6, y + 6 + 6 * i, x + 8, y + 8 + 6 * i);
        pxLine_(x + 11, y + 7 + 6 * i, x + 21, y + 7 + 6 * i);
    }
    pxFgc_(accent);
    pxLine_(x + 4, y + 13, x + 7, y + 16);
    pxLine_(x + 7, y + 16, x + 12, y + 10);
    pxLine_(x + 4, y + 14, x + 7, y + 17);
    pxLine_(x + 7, y + 17, x + 12, y + 11);
}

void Editor_Symbol(int x, int y, int ink, int accent)
{
    pxFgc_(C(255, 255, 255));
    pxRect_(x + 5, y + 4, x + 17, y + 22);
    pxFgc_(ink);
    pxLine_(x + 5, y + 4, x + 17, y + 4);
    pxLine_(x + 17, y + 4, x + 17, y + 22);
    pxLine_(x + 17, y + 22, x + 5, y + 22);
    pxLine_(x + 5, y + 22, x + 5, y + 4);
    for (int i = 0; i < 4; ++i) pxLine_(x + 7, y + 8 + 3 * i, x + 14, y + 8 + 3 * i);
    // The pencil across the sheet's lower right corner.
    pxFgc_(accent);
    const int px[4] = {x + 21, x + 24, x + 14, x + 11};
    const int py[4] = {y + 9, y + 12, y + 22, y + 19};
    pxFill_(4, px, py);
    pxFgc_(ink);
    const int tx[3] = {x + 11, x + 14, x + 9};
    const int ty[3] = {y + 19, y + 22, y + 24};
    pxFill_(3, tx, ty);
}

void Select_Symbol(int x, int y, int ink, int accent)
{
    pxFgc_(ink);
    pxLine_(x + 6, y + 4, x + 6, y + 23);
    pxLine_(x + 7, y + 4, x + 7, y + 23);
    // A flag in black, red and gold.
    const int stripes[3] = {ink, accent, C(250, 200, 0)};
    for (int i = 0; i < 3; ++i) {
        pxFgc_(stripes[i]);
        pxRect_(x + 8, y + 4 + 4 * i, x + 21, y + 7 + 4 * i);
    }
    // The pointer below the flag.
    pxFgc_(ink);
    const int ax[3] = {x + 15, x + 23, x + 19};
    const int ay[3] = {y + 17, y + 21, y + 24};
    pxFill_(3, ax, ay);
}

void Draw_NAD_Buttons(int width, int height)
{
    pxFgc_(C(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY));
    pxRect_(0, 0, width - 1, height - 1);
    for (int look = 0; look < 4; ++look) {
        const int x = look * CELL, s = look == 3 ? 1 : 0;
        const int ink = look == 0 ? C(150, 150, 150) : C(30, 30, 30);
        const int accent = look == 0 ? C(170, 170, 170) : C(198, 28, 28);
        const int blue = look == 0 ? C(170, 170, 170) : C(73, 132, 190);
        Face(x, 0, look);
        Choice_Symbol(x + s, s, ink, look == 0 ? accent : C(0, 140, 0));
        Face(x, CELL, look);
        Editor_Symbol(x + s, CELL + s, ink, blue);
        Face(x, 2 * CELL, look);
        Select_Symbol(x + s, 2 * CELL + s, ink, accent);
    }
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/NAD/Buttons.bmp", 4 * CELL, 3 * CELL, Draw_NAD_Buttons);

}  // namespace
