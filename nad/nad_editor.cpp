// Starting the NAD editor TURVEX (in the folder EXEC) and the flag of the
// active NAD.
#include <cstdio>

#include "nad/nad_list.h"
#include "nad/nad_text.h"
#include "quibwin.h"

void Start_NAD_Editor()
{
    char program[1024];
    if (!NAD_Make_Path(program, sizeof program, "EXEC", "TURVEX")) return;
    // The name travels as one argument of its own, never through a shell.
    const char* name = Get_Active_NAD_Name();
    const char* argv[] = {program, name ? name : "", nullptr};
    VKDSpawnv_(0, program, argv);
}

void Draw_Active_NAD_Flag(int x1, int y1, int x2, int y2)
{
    char strip[1024];
    if (ACTIVE_NAD_CODE < 0 || ACTIVE_NAD_CODE > 1000) return;   // no row of the strip
    if (!NAD_Make_Path(strip, sizeof strip, "DATA", "NAD/EuroFlags.bmp")) return;
    const int top = 19 * ACTIVE_NAD_CODE;
    pxDrawPartialTransparentDIB_(strip, 0, top, 24, top + 18, x1, y1, x2, y2, 0, 0, 255, 251, 240);
}
