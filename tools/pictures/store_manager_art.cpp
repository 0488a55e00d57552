// "ZOLTOrg-Buts.bmp": the frames of the store manager sheet, keyed on grey
// 192.  The sheet draws the picture at (10, 40) over its own elements, so
// only the free strips between them carry art: etched rules under the
// button rows and above the name row, group marks between the buttons and
// thin frames around the folder tree and the sheet list.  Coordinates below
// are the sheet's; the picture starts at its (10, 40).
#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

constexpr int ORIGIN_X = 10, ORIGIN_Y = 40;

int SHADE, LIGHT, FRAME;

void Line(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc_(colour);
    pxLine_(x1 - ORIGIN_X, y1 - ORIGIN_Y, x2 - ORIGIN_X, y2 - ORIGIN_Y);
}

// A sunken rule: a shade line with a light line under it (or right of it).
void Rule_Across(int x1, int x2, int y)
{
    Line(x1, y, x2, y, SHADE);
    Line(x1, y + 1, x2, y + 1, LIGHT);
}

void Rule_Down(int x, int y1, int y2)
{
    Line(x, y1, x, y2, SHADE);
    Line(x + 1, y1, x + 1, y2, LIGHT);
}

// A frame one pixel outside a view area, light at its lower and right edge.
void View_Frame(int x1, int y1, int x2, int y2)
{
    Line(x1 - 1, y1 - 1, x2 + 1, y1 - 1, FRAME);
    Line(x1 - 1, y1 - 1, x1 - 1, y2 + 1, FRAME);
    Line(x2 + 1, y1 - 1, x2 + 1, y2 + 1, LIGHT);
    Line(x1 - 1, y2 + 1, x2 + 1, y2 + 1, LIGHT);
}

void Draw_Store_Manager_Art(int width, int height)
{
    SHADE = Nearest_RGB_Color_(160, 160, 160);
    LIGHT = Nearest_RGB_Color_(255, 255, 255);
    FRAME = Nearest_RGB_Color_(136, 146, 160);
    pxFgc_(Nearest_RGB_Color_(PICTURE_KEY_GREY, PICTURE_KEY_GREY, PICTURE_KEY_GREY));
    pxRect_(0, 0, width - 1, height - 1);

    // Button rows (y 41..62): folder buttons from x 10, sheet buttons from
    // x 232; the sheet buttons split into new/delete/rename and the
    // clipboard group (cut from x 340).
    Rule_Down(227, 43, 61);
    Rule_Down(331, 43, 61);
    Rule_Across(10, 222, 67);
    Rule_Across(232, 473, 67);

    // Folder tree (11, 74)-(221, 343) and sheet list (233, 74)-(473, 343).
    View_Frame(11, 74, 221, 343);
    View_Frame(233, 74, 473, 343);

    // The name row (caption at y 368, field and buttons from y 354).
    Rule_Across(10, 473, 349);
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/ZOLTOrg-Buts.bmp", 465, 339, Draw_Store_Manager_Art);

}  // namespace
