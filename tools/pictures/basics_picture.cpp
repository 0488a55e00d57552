// "Basics.bmp": the small pictures and the buttons of the base-data page,
// keyed on white.  Cells: block icons at (0,0) 19x37, (20,0) 26x37, (47,0)
// 25x37, (73,0) 28x37, (102,0) 26x37; the earthquake sign (0,236) 89x33;
// the database marker (204,38) 19x16; the pointer to the search button
// (237,246) 30x20.  Buttons, four looks side by side (disabled, enabled,
// hovered, pressed) at x = look * width: database (row 38, 51x61), map (99,
// 58x29), globe (128, 58x26), NAD (155, 42x41), search (197, 57x15),
// remarks (217, 67x14).
#include <cstring>

#include "cp437.h"
#include "pictures/button_face.h"
#include "pictures/picture_registry.h"
#include "pictures/picture_text.h"
#include "quibwin.h"

namespace {

int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

void Text_At(int x, int y, const char* text, int colour, int font)
{
    Draw_Picture_Text(x, y, text, colour, font);
}

int Text_Width(const char* text, int font)
{
    Pop_RFont_(font);
    int corners[4] = {0, 0, 0, 0};
    pxQTxX_(text, static_cast<int>(std::strlen(text)), corners);
    Push_RFont_();
    return corners[2] - corners[0];
}

void Frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc_(colour);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x2, y2, x1, y2);
    pxLine_(x1, y2, x1, y1);
}

// ---- block icons -------------------------------------------------------------

void Norm_Icon(int x, int y)   // a standard's booklet
{
    pxFgc_(C(73, 132, 190));
    pxRect_(x + 2, y + 6, x + 16, y + 32);
    pxFgc_(C(255, 255, 255));
    for (int i = 0; i < 4; ++i) pxLine_(x + 5, y + 12 + 5 * i, x + 13, y + 12 + 5 * i);
    Frame(x + 2, y + 6, x + 16, y + 32, C(40, 70, 110));
}

void Location_Icon(int x, int y)   // a map pin
{
    pxFgc_(C(198, 28, 28));
    const int xs[3] = {x + 5, x + 21, x + 13};
    const int ys[3] = {y + 16, y + 16, y + 33};
    pxFill_(3, xs, ys);
    pxRect_(x + 6, y + 6, x + 20, y + 18);
    pxFgc_(C(255, 255, 255));
    pxRect_(x + 10, y + 9, x + 16, y + 14);
}

void Values_Icon(int x, int y)   // a small table of values
{
    Frame(x + 2, y + 6, x + 22, y + 32, C(60, 60, 60));
    pxFgc_(C(60, 60, 60));
    for (int i = 1; i < 4; ++i) pxLine_(x + 2, y + 6 + 6 * i + 1, x + 22, y + 6 + 6 * i + 1);
    pxLine_(x + 11, y + 6, x + 11, y + 32);
    pxFgc_(C(69, 143, 134));
    pxRect_(x + 13, y + 8, x + 20, y + 11);
}

void Pressure_Icon(int x, int y)   // a wind profile growing with height
{
    pxFgc_(C(40, 40, 40));
    pxLine_(x + 3, y + 34, x + 3, y + 3);
    pxLine_(x + 3, y + 34, x + 26, y + 34);
    pxFgc_(C(73, 132, 190));
    for (int i = 0; i < 4; ++i) {
        const int yy = y + 30 - 8 * i, len = 8 + 4 * i;
        pxLine_(x + 4, yy, x + 4 + len, yy);
        const int hx[3] = {x + 4 + len, x + 4 + len - 3, x + 4 + len - 3};
        const int hy[3] = {yy, yy - 2, yy + 2};
        pxFill_(3, hx, hy);
    }
}

void Designation_Icon(int x, int y)   // a label with lines of text
{
    pxFgc_(C(242, 230, 190));
    pxRect_(x + 2, y + 8, x + 23, y + 30);
    Frame(x + 2, y + 8, x + 23, y + 30, C(120, 100, 60));
    pxFgc_(C(80, 80, 80));
    for (int i = 0; i < 3; ++i) pxLine_(x + 5, y + 14 + 5 * i, x + 20 - 3 * i, y + 14 + 5 * i);
}

void Quake_Sign(int x, int y)   // a seismogram line
{
    pxFgc_(C(198, 28, 28));
    const int pts[][2] = {{2, 17}, {14, 17}, {18, 8}, {23, 28}, {28, 3}, {33, 30}, {38, 10},
                          {42, 24}, {46, 14}, {50, 20}, {54, 17}, {86, 17}};
    for (std::size_t i = 0; i + 1 < sizeof pts / sizeof pts[0]; ++i) {
        pxLine_(x + pts[i][0], y + pts[i][1], x + pts[i + 1][0], y + pts[i + 1][1]);
        pxLine_(x + pts[i][0], y + pts[i][1] + 1, x + pts[i + 1][0], y + pts[i + 1][1] + 1);
    }
}

void Database_Marker(int x, int y)   // a small database drum
{
    pxFgc_(C(73, 132, 190));
    pxRect_(x + 4, y + 3, x + 14, y + 13);
    pxFgc_(C(164, 193, 223));
    pxRect_(x + 4, y + 2, x + 14, y + 4);
    pxFgc_(C(255, 255, 255));
    pxLine_(x + 4, y + 8, x + 14, y + 8);
}

void Pointer_Left(int x, int y)   // red arrow to the search button on its left
{
    pxFgc_(C(255, 0, 0));
    const int xs[3] = {x + 1, x + 11, x + 11};
    const int ys[3] = {y + 10, y + 3, y + 17};
    pxFill_(3, xs, ys);
    pxRect_(x + 11, y + 7, x + 28, y + 13);
}

// ---- buttons -------------------------------------------------------------------

struct Button_Art {
    int row, width, height;
    const char* line1;
    const char* line2;
};

void Draw_Button(const Button_Art& b, int look)
{
    const int x1 = look * b.width, y1 = b.row, x2 = x1 + b.width - 2, y2 = y1 + b.height - 2;
    Draw_Button_Face(x1, y1, x2, y2, look);
    const int ink = look == 0 ? C(150, 150, 150) : C(20, 20, 20);
    const int shift = look == 3 ? 1 : 0;
    const int font = b.height < 20 ? 0x1002 : 0x1000;
    const int w1 = Text_Width(b.line1, font);
    if (b.line2 == nullptr) {
        Text_At(x1 + (b.width - 1 - w1) / 2 + shift, y1 + b.height / 2 + 4 + shift, b.line1, ink, font);
        return;
    }
    const int w2 = Text_Width(b.line2, font);
    Text_At(x1 + (b.width - 1 - w1) / 2 + shift, y2 - 16 + shift, b.line1, ink, font);
    Text_At(x1 + (b.width - 1 - w2) / 2 + shift, y2 - 4 + shift, b.line2, ink, font);
}

void Button_Symbols(int row, int width, int look)
{
    const int x = look * width;
    const int blue = look == 0 ? C(170, 170, 170) : C(73, 132, 190);
    const int s = look == 3 ? 1 : 0;
    if (row == 38) {   // database drum above the label
        pxFgc_(blue);
        pxRect_(x + 15 + s, row + 8 + s, x + 35 + s, row + 30 + s);
        pxFgc_(C(255, 255, 255));
        pxLine_(x + 15 + s, row + 15 + s, x + 35 + s, row + 15 + s);
        pxLine_(x + 15 + s, row + 22 + s, x + 35 + s, row + 22 + s);
    } else if (row == 155) {   // a flag above "NAD"
        pxFgc_(look == 0 ? C(150, 150, 150) : C(40, 40, 40));
        pxLine_(x + 10 + s, row + 5 + s, x + 10 + s, row + 25 + s);
        pxFgc_(blue);
        pxRect_(x + 11 + s, row + 5 + s, x + 31 + s, row + 17 + s);
    }
}

void Draw_Basics(int width, int height)
{
    (void)width;
    (void)height;
    Norm_Icon(0, 0);
    Location_Icon(20, 0);
    Values_Icon(47, 0);
    Pressure_Icon(73, 0);
    Designation_Icon(102, 0);
    Quake_Sign(0, 236);
    Database_Marker(204, 38);
    Pointer_Left(237, 246);
    const Button_Art buttons[] = {
        {38, 51, 61, "Daten-", "basis"}, {99, 58, 29, "Karte", nullptr},
        {128, 58, 26, "Globus", nullptr},       {155, 42, 41, "", "NAD"},
        {197, 57, 15, "suchen", nullptr},       {217, 67, 14, "Anmerkungen", nullptr},
    };
    for (const Button_Art& b : buttons)
        for (int look = 0; look < 4; ++look) {
            Draw_Button(b, look);
            Button_Symbols(b.row, b.width, look);
        }
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/Basics.bmp", 272, 270, Draw_Basics);

}  // namespace
