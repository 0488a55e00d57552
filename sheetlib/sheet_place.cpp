#include "sheetlib/sheet_place.h"

#include "quibwin.h"

void Frame_Sheet_At_Place(Sheet_Place* place, int width, int height, int* x1, int* y1, int* x2, int* y2)
{
    if (place->centre_x < 0) {
        place->centre_x = _NPIXEL_X / 2;
        place->centre_y = _NPIXEL_Y / 2;
    }
    *x1 = place->centre_x - width / 2;
    *y1 = place->centre_y - height / 2;
    *x2 = *x1 + width - 1;
    *y2 = *y1 + height - 1;
    Check_Prop_Sheet_Frames_(x1, y1, x2, y2);
    place->centre_x = *x1 + width / 2;
    place->centre_y = *y1 + height / 2;
}

void Keep_Sheet_Place(Sheet_Place* place)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    place->centre_x += dx;
    place->centre_y += dy;
}
