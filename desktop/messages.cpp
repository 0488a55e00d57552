// Message boxes: a centred framed sheet with the title, the lines, an
// optional warning symbol and OK (Draw_Message_) or Ja/Nein (Answer_is_Yes_).
// Enter gives the default answer, Esc and the window's close request "no".
// With VKD_LOG_MESSAGES=1 every message is also written to stderr, one line
// "message: ..." per title and text line (as UTF-8).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cp437.h"
#include "sheet_internal.h"

static std::string MSG_TITLE;
static std::vector<std::string> MSG_LINES;
static int MSG_SYMBOL = 0;

static constexpr int MSG_BUTTON_W = 72;
static constexpr int MSG_BUTTON_H = 24;
static constexpr int MSG_SYMBOL_W = 44;

void Init_Message_()
{
    MSG_TITLE.clear();
    MSG_LINES.clear();
    MSG_SYMBOL = 0;
}

void Set_Message_Title_(const char* title)
{
    MSG_TITLE = title ? title : "";
}

void Set_Message_Symbol_(int symbol, int a, int b, int c)
{
    (void)a; (void)b; (void)c;
    MSG_SYMBOL = symbol;
}

void Fill_Message_(const char* line)
{
    MSG_LINES.emplace_back(line ? line : "");
}

static void Log_Message()
{
    const char* log = std::getenv("VKD_LOG_MESSAGES");
    if (!log || std::strcmp(log, "1") != 0) return;
    if (!MSG_TITLE.empty()) std::fprintf(stderr, "message: %s\n", Cp437_To_Utf8(MSG_TITLE).c_str());
    for (const std::string& l : MSG_LINES) std::fprintf(stderr, "message: %s\n", Cp437_To_Utf8(l).c_str());
    std::fflush(stderr);
}

static void Draw_Warning_Symbol(int x, int y)
{
    static int yellow = 0;
    if (!yellow) yellow = Nearest_RGB_Color_(250, 210, 0);
    const Ps_Colours& c = Ps_Colour();
    const int xs[3] = {x + 16, x + 32, x};
    const int ys[3] = {y, y + 28, y + 28};
    pxFgc_(yellow);
    pxFill_(3, xs, ys);
    pxFgc_(c.black);
    pxLine_(xs[0], ys[0], xs[1], ys[1]);
    pxLine_(xs[1], ys[1], xs[2], ys[2]);
    pxLine_(xs[2], ys[2], xs[0], ys[0]);
    pxRect_(x + 15, y + 9, x + 17, y + 19);
    pxRect_(x + 15, y + 22, x + 17, y + 24);
}

// Shows the message and waits; 1 for OK/yes, 0 for no.
static int Run_Message(int yes_no, int default_yes)
{
    Log_Message();
    Pop_RFont_(0x1000);
    const int lh = (_RFONT_HEIGHT > 0 ? _RFONT_HEIGHT : 14) + 2;
    Push_RFont_();
    int text_w = Ps_Text_Width(MSG_TITLE.c_str(), static_cast<int>(MSG_TITLE.size()), 0x1000) + 16;
    for (const std::string& l : MSG_LINES)
        text_w = std::max(text_w, Ps_Text_Width(l.c_str(), static_cast<int>(l.size()), 0x1000));
    const int sym_w = MSG_SYMBOL ? MSG_SYMBOL_W : 0;
    const int w = std::max({text_w + sym_w + 40, yes_no ? 2 * MSG_BUTTON_W + 60 : MSG_BUTTON_W + 40, 220});
    const int lines_h = std::max(static_cast<int>(MSG_LINES.size()) * lh, MSG_SYMBOL ? 32 : 0);
    const int h = PS_TITLE_HEIGHT + 14 + lines_h + 14 + MSG_BUTTON_H + 12;
    int x1 = _NPIXEL_X / 2 - w / 2, y1 = _NPIXEL_Y / 2 - h / 2;
    int x2 = x1 + w - 1, y2 = y1 + h - 1;
    x1 = std::max(0, x1); y1 = std::max(0, y1);
    x2 = x1 + w - 1; y2 = y1 + h - 1;
    int view[4];
    Ps_Full_Viewport_Begin(view);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, MSG_TITLE.c_str(), 0, 0);
    Ps_Sheet& s = PS_STACK.back();
    if (!s.title_bar) {        // a pending no-frame flag was meant for another sheet
        s.framed = 1;
        s.title_bar = 1;
        Ps_Fill(x1, y1, x2, y2, Ps_Colour().face);
        Ps_Draw_Frame(s);
    }
    if (MSG_SYMBOL) Draw_Warning_Symbol(x1 + 16, y1 + PS_TITLE_HEIGHT + 12);
    for (size_t k = 0; k < MSG_LINES.size(); ++k)
        Ps_Text(x1 + 20 + sym_w, y1 + PS_TITLE_HEIGHT + 12 + static_cast<int>(k + 1) * lh - 4,
                MSG_LINES[k].c_str(), 0x1000, Ps_Colour().black);
    const int by = y2 - 12 - MSG_BUTTON_H + 1;
    int yes = 0, no = 0;
    auto add_button = [&](int x, const char* caption) {
        const int hnd = Add_Std_Button_to_PS_(x, by, 0, STD_BUTTON_TEXT, caption);
        Ps_Element* e = Ps_Find(hnd);
        e->x2 = x + MSG_BUTTON_W - 1;
        e->y2 = by + MSG_BUTTON_H - 1;
        return hnd;
    };
    if (yes_no) {
        yes = add_button((x1 + x2) / 2 - 10 - MSG_BUTTON_W, "Ja");
        no = add_button((x1 + x2) / 2 + 10, "Nein");
        Snap_Colored_Layout_of_Single_Button_(default_yes ? yes : no, 1);   // the default answer
    } else {
        yes = add_button((x1 + x2) / 2 - MSG_BUTTON_W / 2, "OK");
    }
    Activate_Prop_Sheet_();
    int answer = 0;
    for (;;) {
        const Vkd_Event ev = Vkd_Wait_Event();
        if (ev.kind == VKD_EV_CLOSE) {
            Vkd_Unget_Event(ev);   // the sheet below decides about the close
            answer = 0;
            break;
        }
        if (ev.kind == VKD_EV_KEY) {
            if (ev.key == 13) { answer = yes_no ? (default_yes ? 1 : 0) : 1; break; }
            if (ev.key == 27) { answer = yes_no ? 0 : 1; break; }
            continue;
        }
        if (ev.kind != VKD_EV_DOWN || ev.button != 1) continue;
        for (int hnd : {yes, no}) {
            const Ps_Element* e = Ps_Find(hnd);
            if (!e || !Ps_Inside(ev.x, ev.y, e->x1, e->y1, e->x2, e->y2)) continue;
            if (Ps_Run_Button_Press(s, hnd)) {
                answer = hnd == yes ? 1 : 0;
                goto done;
            }
        }
    }
done:
    Undefine_Prop_Sheet_();
    Ps_Full_Viewport_End(view);
    return answer;
}

void Draw_Message_()
{
    Run_Message(0, 1);
}

int Answer_is_Yes_(int default_yes)
{
    return Run_Message(1, default_yes);
}
