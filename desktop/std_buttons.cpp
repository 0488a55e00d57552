// Standard buttons: cancel, OK, print and help glyphs, captions, pictures and
// coloured comment buttons, all drawn by the layer itself.
#include <algorithm>

#include "sheet_internal.h"

int Add_Std_Button_to_PS_(int x, int y, int code, int kind, const char* text)
{
    Ps_Element* e = Ps_Add_Element(PS_KIND_STD_BUTTON);
    if (!e) return -1;
    e->std_kind = kind;
    e->text = text ? text : "";
    e->code = code;
    int w = 32, h = 24;
    if (kind == STD_BUTTON_TEXT)
        w = std::max(40, Ps_Text_Width(e->text.c_str(), static_cast<int>(e->text.size()), 0x1000) + 16);
    if (kind == STD_BUTTON_PICTURE) w = 26;
    if (kind == STD_BUTTON_COMMENT) {
        e->coloured = 1;
        e->tooltip = e->text;
    }
    e->x1 = x; e->y1 = y;
    e->x2 = x + w - 1; e->y2 = y + h - 1;
    return e->handle;
}

static void Thick_Line(int x1, int y1, int x2, int y2)
{
    pxLine_(x1, y1, x2, y2);
    pxLine_(x1 + 1, y1, x2 + 1, y2);
    pxLine_(x1, y1 + 1, x2, y2 + 1);
}

// colour -1: the kind's own colours.
void Ps_Draw_Std_Glyph(int kind, int x1, int y1, int x2, int y2, int colour)
{
    const Ps_Colours& c = Ps_Colour();
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    pxSULn_(0);
    switch (kind) {
    case STD_BUTTON_BREAK:
        pxFgc_(colour < 0 ? c.red : colour);
        Thick_Line(cx - 6, cy - 6, cx + 6, cy + 6);
        Thick_Line(cx - 6, cy + 6, cx + 6, cy - 6);
        break;
    case STD_BUTTON_OK:
        pxFgc_(colour < 0 ? c.green : colour);
        Thick_Line(cx - 7, cy, cx - 2, cy + 5);
        Thick_Line(cx - 2, cy + 5, cx + 7, cy - 6);
        break;
    case STD_BUTTON_PRINT:
        pxFgc_(colour < 0 ? c.dark : colour);
        Ps_Frame(cx - 5, cy - 8, cx + 5, cy - 3, colour < 0 ? c.dark : colour);
        pxFgc_(colour < 0 ? c.dark : colour);
        pxRect_(cx - 9, cy - 3, cx + 9, cy + 4);
        Ps_Frame(cx - 5, cy + 2, cx + 5, cy + 8, colour < 0 ? c.dark : colour);
        pxFgc_(c.white);
        pxRect_(cx - 4, cy + 3, cx + 4, cy + 7);
        break;
    case STD_BUTTON_HELP:
        Ps_Text(cx - 4, cy + 6, "?", 0x1000, colour < 0 ? c.title : colour);
        Ps_Text(cx - 3, cy + 6, "?", 0x1000, colour < 0 ? c.title : colour);
        break;
    case STD_BUTTON_COMMENT:
        pxFgc_(colour < 0 ? c.title : colour);
        pxRect_(cx - 2, cy - 2, cx + 2, cy + 2);
        break;
    default:
        break;
    }
}
