#include "pictures/list_buttons_art.h"

#include "pictures/picture_box.h"
#include "quibwin.h"

namespace {

// One list button in its four looks; the symbol takes the button's corner
// and its ink, the outline's colour or grey for the inactive look.
template <class Symbol>
void Button_Row(int y, int w, int h, int line, Symbol symbol)
{
    const int faces[4] = {Nearest_RGB_Color_(128, 128, 128), Nearest_RGB_Color_(215, 215, 215),
                          Nearest_RGB_Color_(250, 240, 200), Nearest_RGB_Color_(170, 170, 170)};
    for (int c = 0; c < 4; ++c) {
        const int x = c * w;
        Draw_Framed_Box(x, y, x + w - 2, y + h - 2, faces[c], line);
        symbol(x, y, c == 0 ? Nearest_RGB_Color_(150, 150, 150) : line);
    }
}

}  // namespace

void Draw_List_Buttons(int y, int delete_width)
{
    const int line = Nearest_RGB_Color_(0, 0, 0);
    const int red = Nearest_RGB_Color_(200, 0, 0);
    const int green = Nearest_RGB_Color_(0, 140, 0);
    // The cross, nine pixels wide, in the middle of the button's face.
    const int cross = (delete_width - 9) / 2;
    Button_Row(y, delete_width, 19, line, [&](int x, int top, int ink) {
        pxFgc_(ink == line ? red : ink);
        for (int d = 0; d < 2; ++d) {
            pxLine_(x + cross + d, top + 4, x + cross + 7 + d, top + 13);
            pxLine_(x + cross + 7 + d, top + 4, x + cross + d, top + 13);
        }
    });
    Button_Row(y + 20, 14, 14, line, [&](int x, int top, int ink) {
        pxFgc_(ink == line ? green : ink);
        pxRect_(x + 3, top + 5, x + 9, top + 7);
        pxRect_(x + 5, top + 3, x + 7, top + 9);
    });
    Button_Row(y + 35, 15, 14, line, [](int x, int top, int ink) {
        pxFgc_(ink);
        const int xs[3] = {x + 3, x + 11, x + 7}, ys[3] = {top + 4, top + 4, top + 9};
        pxFill_(3, xs, ys);
    });
    Button_Row(y + 50, 15, 14, line, [](int x, int top, int ink) {
        pxFgc_(ink);
        const int xs[3] = {x + 3, x + 11, x + 7}, ys[3] = {top + 9, top + 9, top + 4};
        pxFill_(3, xs, ys);
    });
}
