#include "pictures/picture_box.h"

#include "quibwin.h"

void Draw_Framed_Box(int x1, int y1, int x2, int y2, int fill, int line)
{
    pxFgc_(fill);
    pxRect_(x1, y1, x2, y2);
    pxFgc_(line);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x2, y2, x1, y2);
    pxLine_(x1, y2, x1, y1);
}
