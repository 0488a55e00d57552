// The sketch callback of the cylinder and sphere sections: cells of
// "Wind-Zylinder.bmp" (variants 0 to 12) and "Wind-Kugel.bmp" (variant 20),
// keyed on the page background.
#include "structures/sphere_cylinder.h"

#include "quibwin.h"

const int32_t SPHERE_CYLINDER_SKETCH_BASE[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

int Draw_Sphere_Cylinder_Sketch(int32_t x1, int32_t y1, int32_t, int32_t, void* datum)
{
    struct Cell { int x, y, w, h; };
    static constexpr Cell CELLS[13] = {
        {1, 1, 279, 205},   {282, 1, 279, 205},   {563, 1, 279, 205},  {844, 1, 279, 205},  {1, 208, 96, 102},
        {99, 208, 124, 102}, {225, 208, 100, 102}, {327, 208, 150, 102}, {479, 208, 160, 102}, {1, 312, 293, 70},
        {296, 312, 147, 70}, {641, 208, 206, 149}, {850, 208, 312, 124},
    };
    int k = -1;
    for (int i = 0; i < 21; ++i)
        if (datum == &SPHERE_CYLINDER_SKETCH_BASE[i]) k = i;
    if (k >= 0 && k <= 12) {
        const Cell& c = CELLS[k];
        pxDrawPartialTransparentDIB_("Wind-Zylinder.bmp", c.x, c.y, c.x + c.w, c.y + c.h, x1, y1, x1 + c.w, y1 + c.h, 201,
                                     -1, 255, 251, 240);
    } else if (k == 20) {
        pxDrawPartialTransparentDIB_("Wind-Kugel.bmp", 0, 0, 287, 216, x1, y1, x1 + 287, y1 + 216, 201, -1, 255, 251, 240);
    }
    return 0;
}
