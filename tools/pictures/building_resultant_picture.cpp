// "WindkraftGeb_EC.bmp" and "WindkraftGeb.bmp" (476 x 509, keyed on white):
// the picture of the section on the resultant wind force.  The section lays
// its fields for h, b, d and hu at x 62, y 52 + 24 i, and its two result
// columns at x 72 and 248 from y 268 in steps of 25, so the labels stand just
// left of those places.  The two pictures differ in the label of q.
#include "pictures/picture_registry.h"
#include "pictures/structure_sketch_art.h"
#include "desktop/cp437.h"

namespace {

using namespace structure_art;

void Building_Sketch()
{
    // Oblique box on short supports, the ground at y 210.
    const int fx[4] = {230, 350, 350, 230}, fy[4] = {60, 60, 190, 190};
    const int tx[4] = {230, 350, 420, 300}, ty[4] = {60, 60, 25, 25};
    const int sx[4] = {350, 420, 420, 350}, sy[4] = {60, 25, 155, 190};
    Poly(4, tx, ty, 225, 225, 225);
    Poly(4, sx, sy, 200, 200, 200);
    Poly(4, fx, fy, 245, 245, 245);
    pxFgc_(C(40, 40, 40));
    pxLine_(240, 190, 240, 210);
    pxLine_(340, 190, 340, 210);
    pxLine_(410, 160, 410, 178);
    Ground(190, 460, 210);
    Dim_V(212, 60, 210);
    Text(196, 130, "h");
    Dim_V(448, 190, 210);
    Text(454, 205, "hu");
    Dim_H(230, 350, 220);
    Text(286, 234, "b");
    Dim_H(362, 432, 220);
    Text(392, 234, "d");
    Arrow(150, 160, 222, 128, 0, 150, 0);
    Text(150, 180, "Wind von vorne");
    Arrow(470, 110, 426, 110, 0, 150, 0);
    Text(380, 15, "Wind von rechts");
}

void Draw(bool din)
{
    Background(476, 509);
    Building_Sketch();
    const char* inputs[4] = {"h  =", "b  =", "d  =", "hu ="};
    for (int i = 0; i < 4; ++i) Text(20, 52 + 24 * i + 2, inputs[i]);
    Text(20, 248, "Wind von vorne", 0x1000);
    Text(196, 248, "Wind von rechts", 0x1000);
    pxFgc_(C(128, 128, 128));
    pxLine_(16, 253, 360, 253);
    const char* front[9] = {"h/d  =", "d/b  =", "cf,0 =", "┼    ="_cp, "╕┼   ="_cp, "ze   =",
                            din ? "q(ze)=" : "q(h) =", "Aref =", "R    ="};
    const char* right[9] = {"h/b  =", "b/d  =", "cf,0 =", "┼    ="_cp, "╕┼   ="_cp, "ze   =",
                            din ? "q(ze)=" : "q(h) =", "Aref =", "R    ="};
    for (int i = 0; i < 9; ++i) {
        Text(20, 268 + 25 * i, front[i]);
        Text(196, 268 + 25 * i, right[i]);
    }
}

void Draw_EC(int, int) { Draw(false); }
void Draw_DIN(int, int) { Draw(true); }

const int REGISTERED_EC = Register_Picture("Q7-ZOLT/DATA/WindkraftGeb_EC.bmp", 476, 509, Draw_EC);
const int REGISTERED_DIN = Register_Picture("Q7-ZOLT/DATA/WindkraftGeb.bmp", 476, 509, Draw_DIN);

}  // namespace
