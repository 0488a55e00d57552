// Push buttons of a sheet: a face with a one-bit glyph (or the look of a
// standard button), drawn normal, pressed or inactive; a click ends the sheet
// when the button is released over it.
#include <cstring>

#include "sheet_internal.h"

int Add_Single_Button_to_PS_(int x, int y, int code, const Mask_Glyph* glyph)
{
    Ps_Element* e = Ps_Add_Element(PS_KIND_BUTTON);
    if (!e) return -1;
    const int w = glyph && glyph->width > 0 ? glyph->width : 24;
    const int h = glyph && glyph->height > 0 ? glyph->height : 20;
    e->x1 = x; e->y1 = y;
    e->x2 = x + w + 1; e->y2 = y + h + 1;
    e->code = code;
    e->glyph = glyph;
    return e->handle;
}

void Reset_Button_Frame_(int button)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* e = Ps_Find(button, &s);
    if (!e) return;
    e->pressed = 0;
    Ps_Draw_Element(*s, *e);
}

// A nonzero action state shows the button latched (sunken); 0 is the normal
// look.  Either way it reacts.
void Change_Action_State_PS_(int button, int state)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* e = Ps_Find(button, &s);
    if (!e) return;
    e->action_state = state;
    Ps_Draw_Element(*s, *e);
}

void Snap_Colored_Layout_of_Single_Button_(int button, int coloured)
{
    Ps_Sheet* s = nullptr;
    Ps_Element* e = Ps_Find(button, &s);
    if (!e) return;
    e->coloured = coloured;
    Ps_Draw_Element(*s, *e);
}

void Set_Comment_to_Button_PS_(int button, const char* tooltip)
{
    Ps_Element* e = Ps_Find(button);
    if (!e) return;
    e->tooltip = tooltip ? tooltip : "";
}

void Ps_Draw_Button(Ps_Sheet& s, Ps_Element& e)
{
    if (Ps_Covered(s)) return;
    const Ps_Colours& c = Ps_Colour();
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    static int coloured_face = 0;
    if (!coloured_face) coloured_face = Nearest_RGB_Color_(255, 244, 200);
    const int face = e.coloured ? coloured_face : c.face;
    int saved[4];
    pxQVwp_(&saved[0], &saved[1], &saved[2], &saved[3]);
    const int sunken = e.pressed || e.action_state;
    Ps_Bevel(x1, y1, x2, y2, face, sunken);
    const int ink = e.active ? c.black : c.grey_text;
    const int off = sunken ? 1 : 0;
    pxView_(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    if (e.kind == PS_KIND_BUTTON) {
        if (e.glyph && e.glyph->rows) {
            pxFgc_(ink);
            const int gx = x1 + 1 + off, gy = y1 + 1 + off;
            pxMask_(gx, gy, gx + e.glyph->width - 1, gy + e.glyph->height - 1, e.glyph->rows,
                    e.glyph->bytes_per_row);
        }
    } else if (e.std_kind == STD_BUTTON_TEXT) {
        const int tw = Ps_Text_Width(e.text.c_str(), static_cast<int>(e.text.size()), 0x1000);
        Ps_Text((x1 + x2 - tw) / 2 + off, (y1 + y2) / 2 + 5 + off, e.text.c_str(), 0x1000, ink);
    } else if (e.std_kind == STD_BUTTON_PICTURE) {
        pxDrawTransparentDIB_(e.text.c_str(), x1 + 2 + off, y1 + 2 + off, x2 - 2 + off, y2 - 2 + off, 201, -1,
                              192, 192, 192);
    } else {
        Ps_Draw_Std_Glyph(e.std_kind, x1 + 2 + off, y1 + 2 + off, x2 - 2 + off, y2 - 2 + off,
                          e.active ? -1 : c.grey_text);
    }
    pxView_(saved[0], saved[1], saved[2], saved[3]);
}

bool Ps_Run_Button_Press(Ps_Sheet& s, int handle)
{
    Ps_Hide_Tooltip();
    Ps_Element* e = Ps_Find(handle);
    if (!e) return false;
    e->pressed = 1;
    Ps_Draw_Button(s, *e);
    bool inside = true;
    for (;;) {
        Vkd_Event ev = Vkd_Wait_Event();
        e = Ps_Find(handle);
        if (!e) return false;
        int x1, y1, x2, y2;
        Ps_Screen_Rect(s, *e, &x1, &y1, &x2, &y2);
        if (ev.kind == VKD_EV_MOVE || ev.kind == VKD_EV_UP) {
            const bool now = Ps_Inside(ev.x, ev.y, x1, y1, x2, y2);
            if (now != inside) {
                inside = now;
                e->pressed = inside ? 1 : 0;
                Ps_Draw_Button(s, *e);
            }
            if (ev.kind == VKD_EV_UP) break;
        } else if (ev.kind == VKD_EV_CLOSE) {
            Vkd_Unget_Event(ev);
            inside = false;
            break;
        } else if (ev.kind == VKD_EV_RESIZE) {
            inside = false;
            break;
        }
    }
    e->pressed = 0;
    Ps_Draw_Button(s, *e);
    return inside;
}
