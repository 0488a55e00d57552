// Escape areas: invisible rectangles whose click (and, in mouse-move mode,
// any movement or wheel turn inside) ends the sheet with their code.
#include <algorithm>

#include "sheet_internal.h"

int Add_Escape_Area_to_PS_(int x1, int y1, int x2, int y2, int active, int code)
{
    Ps_Element* e = Ps_Add_Element(PS_KIND_ESCAPE);
    if (!e) return -1;
    e->x1 = std::min(x1, x2); e->x2 = std::max(x1, x2);
    e->y1 = std::min(y1, y2); e->y2 = std::max(y1, y2);
    e->active = active ? 1 : 0;
    e->code = code;
    return e->handle;
}

void Set_Escape_Area_to_MouseMoveEvent_(int area, int on)
{
    Ps_Element* e = Ps_Find(area);
    if (e && e->kind == PS_KIND_ESCAPE) e->mouse_move = on ? 1 : 0;
}
