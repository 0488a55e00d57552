// The tooltip box of sheet buttons: one at a time, shown while the mouse
// rests over a button with a comment, removed by restoring the screen.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "sheet_internal.h"

static int TIP_SCREEN = -1;
static int TIP_OWNER = 0;
static std::string TIP_TEXT;   // the text of the last tooltip shown

int Ps_Tooltip_Owner()
{
    return TIP_OWNER;
}

void Ps_Set_Tooltip_Owner(int handle)
{
    TIP_OWNER = handle;
}

const char* Ps_Last_Tooltip_Text()
{
    return TIP_TEXT.c_str();
}

void Ps_Show_Tooltip(const char* text, int x, int y)
{
    Ps_Hide_Tooltip();
    if (!text || !*text) return;
    TIP_TEXT = text;
    std::vector<std::string> lines;
    const char* p = text;
    for (;;) {
        const char* nl = std::strchr(p, '\n');
        lines.emplace_back(p, nl ? static_cast<size_t>(nl - p) : std::strlen(p));
        if (!nl) break;
        p = nl + 1;
    }
    Pop_RFont_(0x1000);
    const int lh = _RFONT_HEIGHT > 0 ? _RFONT_HEIGHT : 14;
    Push_RFont_();
    int w = 0;
    for (const std::string& l : lines)
        w = std::max(w, Ps_Text_Width(l.c_str(), static_cast<int>(l.size()), 0x1000));
    w += 10;
    const int h = static_cast<int>(lines.size()) * lh + 5;
    int left = x, top = y + 20;
    if (left + w > _NPIXEL_X - 9) left = _NPIXEL_X - 9 - w;
    if (top + h > _NPIXEL_Y - 9) top = _NPIXEL_Y - 9 - h;
    left = std::max(0, left);
    top = std::max(0, top);
    int saved[4];
    Ps_Full_Viewport_Begin(saved);
    TIP_SCREEN = Save_Screen_Rectangle_(left, top, left + w, top + h);
    const Ps_Colours& c = Ps_Colour();
    Ps_Fill(left, top, left + w, top + h, c.white);
    Ps_Frame(left, top, left + w, top + h, c.black);
    for (size_t k = 0; k < lines.size(); ++k)
        Ps_Text(left + 5, top + static_cast<int>(k + 1) * lh, lines[k].c_str(), 0x1000, c.black);
    Ps_Full_Viewport_End(saved);
}

void Ps_Hide_Tooltip()
{
    TIP_OWNER = 0;
    if (TIP_SCREEN < 0) return;
    Restore_Screen_Rectangle_(TIP_SCREEN);
    TIP_SCREEN = -1;
}
