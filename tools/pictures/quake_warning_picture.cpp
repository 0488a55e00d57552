// "ErdbebenWarnung.bmp": the earthquake panel of the main sheet, 110 x 96,
// keyed on grey 192.  The panel writes the zone character at (95, 60) and
// the subsoil class character at (95, 80) behind the two labels.
#include <cstring>

#include "cp437.h"
#include "pictures/picture_registry.h"
#include "pictures/picture_text.h"
#include "quibwin.h"

namespace {

void Text_At(int x, int y, const char* text, int colour, int font)
{
    Draw_Picture_Text(x, y, text, colour, font);
}

void Draw_Quake_Warning(int width, int height)
{
    const int key = Nearest_RGB_Color_(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY);
    pxFgc_(key);
    pxRect_(0, 0, width - 1, height - 1);
    // Warning triangle with a seismogram.
    const int red = Nearest_RGB_Color_(198, 28, 28), yellow = Nearest_RGB_Color_(250, 210, 0);
    const int black = Nearest_RGB_Color_(0, 0, 0), white = Nearest_RGB_Color_(255, 255, 255);
    const int outer_x[3] = {30, 56, 4}, outer_y[3] = {2, 44, 44};
    pxFgc_(red);
    pxFill_(3, outer_x, outer_y);
    const int inner_x[3] = {30, 49, 11}, inner_y[3] = {11, 40, 40};
    pxFgc_(yellow);
    pxFill_(3, inner_x, inner_y);
    pxFgc_(black);
    const int wave[][2] = {{16, 33}, {22, 33}, {25, 25}, {29, 38}, {32, 20}, {35, 36}, {38, 33}, {44, 33}};
    for (int i = 0; i + 1 < 8; ++i) pxLine_(wave[i][0], wave[i][1], wave[i + 1][0], wave[i + 1][1]);
    Text_At(62, 20, "Erdbeben"_cp, black, 0x1002);
    Text_At(62, 32, "gebiet"_cp, black, 0x1002);
    // Labels with white boxes for the two characters the panel writes.
    Text_At(4, 60, "Zone"_cp, black, 0x1003);
    Text_At(4, 80, "Klasse"_cp, black, 0x1003);
    pxFgc_(white);
    pxRect_(90, 47, 106, 64);
    pxRect_(90, 67, 106, 84);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/ErdbebenWarnung.bmp", 110, 96, Draw_Quake_Warning);

}  // namespace
