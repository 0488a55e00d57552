// Edit_Prop_Sheet_: the modal loop of the top sheet.  It ends with the code
// of the element that was used (button, register member, escape area,
// changed control), a break code (window close, Esc, any key, a click
// outside), or 0 when the return flag is raised or the window was resized.
// It scrolls the scrollable areas itself (sliders and wheel).
#include "sheet_internal.h"

static bool Is_Button(const Ps_Element& e)
{
    return e.kind == PS_KIND_BUTTON || e.kind == PS_KIND_STD_BUTTON;
}

static bool Is_Control(const Ps_Element& e)
{
    return e.kind == PS_KIND_TEXT || e.kind == PS_KIND_RADIO || e.kind == PS_KIND_LOGICAL ||
           e.kind == PS_KIND_FLOAT || e.kind == PS_KIND_STRINGLIST;
}

static bool Is_Slider(const Ps_Element& e)
{
    return e.kind == PS_KIND_VSLIDER || e.kind == PS_KIND_HSLIDER;
}

static bool Element_Hit(const Ps_Sheet& s, const Ps_Element& e, int x, int y)
{
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, e, &x1, &y1, &x2, &y2);
    if (e.kind == PS_KIND_REGISTER) y2 = e.tab_bottom + s.dy;
    if ((e.kind == PS_KIND_FLOAT || e.kind == PS_KIND_STRINGLIST) && e.has_step) x2 += 14;
    return Ps_Inside(x, y, x1, y1, x2, y2);
}

// The first active element of a group under (x, y); 0 when none.
static int Hit_Handle(Ps_Sheet& s, int x, int y, bool (*group)(const Ps_Element&))
{
    for (const Ps_Element& e : s.elements)
        if (group(e) && e.active && Element_Hit(s, e, x, y)) return e.handle;
    return 0;
}

static bool Is_Register(const Ps_Element& e) { return e.kind == PS_KIND_REGISTER; }
static bool Is_Escape(const Ps_Element& e) { return e.kind == PS_KIND_ESCAPE; }
static bool Is_Move_Escape(const Ps_Element& e) { return e.kind == PS_KIND_ESCAPE && e.mouse_move; }
static bool Has_Tooltip(const Ps_Element& e) { return Is_Button(e) && !e.tooltip.empty(); }

// The code a sheet ends with when the window is closed over it: its break
// code, else the code of its cancel button, else 0.
static int Cancel_Like_Code(const Ps_Sheet& s)
{
    if (s.has_windows_break) return s.windows_break_code;
    for (const Ps_Element& e : s.elements)
        if (e.kind == PS_KIND_STD_BUTTON && e.std_kind == STD_BUTTON_BREAK) return e.code;
    return 0;
}

// A raised return flag is honoured once: the registration is dropped.
static bool Take_Return_Flag()
{
    if (PS_RETURN_FLAG && *PS_RETURN_FLAG) {
        PS_RETURN_FLAG = nullptr;
        return true;
    }
    return false;
}

// A button was used: the help button shows its topic and goes on (-1);
// every other one ends the sheet with its code.
static int Button_Result(const Ps_Element& e)
{
    if (e.kind == PS_KIND_STD_BUTTON && e.std_kind == STD_BUTTON_HELP) {
        if (!e.text.empty()) Helpview_(e.text.c_str());
        return -1;
    }
    return e.code;
}

static int Run_Forced_Element(Ps_Sheet& s)
{
    const int h = s.forced_handle;
    s.forced_handle = 0;
    Ps_Element* e = Ps_Find(h);
    if (!e || !e->active) return -1;
    if (Is_Button(*e)) return Button_Result(*e);
    if (e->kind == PS_KIND_ESCAPE) return e->code;
    if (e->kind == PS_KIND_SCROLL) {
        // The event of the escape area over the scrollable area, as a
        // movement into the area's middle gives it.
        int x1, y1, x2, y2;
        Ps_Screen_Rect(s, *e, &x1, &y1, &x2, &y2);
        const int h = Hit_Handle(s, (x1 + x2) / 2, (y1 + y2) / 2, Is_Escape);
        return h ? Ps_Find(h)->code : -1;
    }
    // Focus never opens a drop-down list: only a click on it does.
    if (!Is_Control(*e) || e->kind == PS_KIND_STRINGLIST) return -1;
    int x1, y1, x2, y2;
    Ps_Screen_Rect(s, *e, &x1, &y1, &x2, &y2);
    Vkd_Event at;
    at.kind = VKD_EV_DOWN;
    at.x = x1 + 2;
    at.y = (y1 + y2) / 2;
    at.button = 1;
    return Ps_Run_Control_Press(s, h, at);
}

static int Handle_Press(Ps_Sheet& s, const Vkd_Event& ev)
{
    if (ev.button != 1) {
        // A right click counts only for the escape areas.
        const int h = Hit_Handle(s, ev.x, ev.y, Is_Escape);
        return h ? Ps_Find(h)->code : -1;
    }
    if (!Ps_Inside(ev.x, ev.y, s.x1 + s.dx, s.y1 + s.dy, s.x2 + s.dx, s.y2 + s.dy))
        return s.has_click_outside ? s.click_outside_code : -1;
    if (int h = Hit_Handle(s, ev.x, ev.y, Is_Button)) {
        if (!Ps_Run_Button_Press(s, h)) return -1;
        const Ps_Element* e = Ps_Find(h);
        return e ? Button_Result(*e) : -1;
    }
    if (int h = Hit_Handle(s, ev.x, ev.y, Is_Register)) {
        Ps_Element* reg = Ps_Find(h);
        for (const Ps_Register_Member& m : reg->members)
            if (ev.x >= m.x1 + s.dx && ev.x <= m.x2 + s.dx) {
                const int code = m.code;
                Set_Selected_Register_Member_(h, code);
                return code;
            }
    }
    if (int h = Hit_Handle(s, ev.x, ev.y, Is_Control)) return Ps_Run_Control_Press(s, h, ev);
    // Sliders before escape areas: an escape area reaching into a slider
    // strip must not swallow the slider's press.
    if (int h = Hit_Handle(s, ev.x, ev.y, Is_Slider)) {
        Ps_Run_Slider_Press(s, h, ev);
        return -1;
    }
    if (int h = Hit_Handle(s, ev.x, ev.y, Is_Escape)) return Ps_Find(h)->code;
    if (s.title_bar && ev.y <= s.y1 + s.dy + PS_TITLE_HEIGHT) Ps_Run_Title_Drag(s, ev);
    return -1;
}

// A button's comment shows whether the button is active or not: an inactive
// button's comment says why ("(noch nicht implementiert)").
static void Track_Button_Tooltip(Ps_Sheet& s, int x, int y)
{
    int h = 0;
    for (const Ps_Element& e : s.elements)
        if (Has_Tooltip(e) && Element_Hit(s, e, x, y)) {
            h = e.handle;
            break;
        }
    if (h == Ps_Tooltip_Owner()) return;
    Ps_Hide_Tooltip();
    if (!h) return;
    Ps_Show_Tooltip(Ps_Find(h)->tooltip.c_str(), x, y);
    Ps_Set_Tooltip_Owner(h);
}

int Edit_Prop_Sheet_()
{
    Ps_Sheet* top = Ps_Top();
    if (!top) return 0;
    Ps_Sheet& s = *top;
    const size_t depth = PS_STACK.size();
    if (depth == 1 && PS_CLOSE_PENDING && !PS_IN_CLOSE_CALLBACK) {
        Ps_Run_Close();
        if (Ps_Top() != &s || PS_STACK.size() != depth) return 0;
    }
    if (s.forced_handle) {
        const int r = Run_Forced_Element(s);
        if (r != -1) return r;
    }
    for (;;) {
        if (Take_Return_Flag()) {
            Ps_Hide_Tooltip();
            return 0;
        }
        // A wheel turn left over by the caller (the wheel that ended a
        // mouse-move escape area) scrolls the area under the mouse.
        if (_M_SCROLL != 0) {
            const int n = _M_SCROLL;
            _M_SCROLL = 0;
            if (Ps_Element* a = Ps_Area_At(s, _M_XPOS, _M_YPOS)) Ps_Wheel_Area(s, *a, n);
        }
        const Vkd_Event ev = Vkd_Wait_Event();
        if (ev.kind != VKD_EV_CLOSE) Ps_Reset_Close_Count();
        switch (ev.kind) {
        case VKD_EV_RESIZE:
            Ps_Hide_Tooltip();
            PS_RETURN_FLAG = nullptr;
            return 0;
        case VKD_EV_CLOSE:
            Ps_Hide_Tooltip();
            if (depth == 1 && !PS_IN_CLOSE_CALLBACK) {
                Ps_Run_Close();
                if (Ps_Top() != &s || PS_STACK.size() != depth) return 0;
                continue;
            }
            if (!s.has_windows_break && !PS_IN_CLOSE_CALLBACK) PS_CLOSE_PENDING = 1;
            Ps_Count_Close_Return();
            return Cancel_Like_Code(s);
        case VKD_EV_KEY:
            Ps_Hide_Tooltip();
            if (ev.key == 27 && s.has_windows_break) return s.windows_break_code;
            if (s.has_keyboard_break) {
                Vkd_Unget_Event(ev);     // the key stays for hitkey_/getkey_
                return s.keyboard_break_code;
            }
            continue;
        case VKD_EV_MOVE:
            if (int h = Hit_Handle(s, ev.x, ev.y, Is_Move_Escape)) {
                Ps_Hide_Tooltip();
                return Ps_Find(h)->code;
            }
            Track_Button_Tooltip(s, ev.x, ev.y);
            continue;
        case VKD_EV_WHEEL: {
            Ps_Hide_Tooltip();
            if (int h = Hit_Handle(s, ev.x, ev.y, Is_Move_Escape)) return Ps_Find(h)->code;
            _M_SCROLL = 0;
            if (Ps_Element* a = Ps_Area_At(s, ev.x, ev.y)) Ps_Wheel_Area(s, *a, ev.wheel);
            continue;
        }
        case VKD_EV_DOWN: {
            Ps_Hide_Tooltip();
            const int r = Handle_Press(s, ev);
            if (r != -1) return r;
            continue;
        }
        default:
            continue;
        }
    }
}
