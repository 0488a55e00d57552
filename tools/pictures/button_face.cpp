#include "pictures/button_face.h"

#include "quibwin.h"

void Draw_Button_Face(int x1, int y1, int x2, int y2, int look)
{
    const int face = look == 0   ? Nearest_RGB_Color_(225, 225, 225)
                     : look == 2 ? Nearest_RGB_Color_(236, 244, 252)
                     : look == 3 ? Nearest_RGB_Color_(200, 214, 230)
                                 : Nearest_RGB_Color_(244, 244, 244);
    pxFgc_(face);
    pxRect_(x1, y1, x2, y2);
    const int light = Nearest_RGB_Color_(252, 252, 252), dark = Nearest_RGB_Color_(130, 130, 130);
    pxFgc_(look == 3 ? dark : light);
    pxLine_(x1, y1, x2, y1);
    pxLine_(x1, y1, x1, y2);
    pxFgc_(look == 3 ? light : dark);
    pxLine_(x1, y2, x2, y2);
    pxLine_(x2, y1, x2, y2);
}
