// What the window callbacks of both programs' main sheets do alike.
#include "sheetlib/window_callbacks.h"

#include "quibwin.h"

int Take_New_Window_Size(int width, int height, int32_t* relayout_pending, int* return_flag)
{
    _NPIXEL_X = width;
    _NPIXEL_Y = height;
    *relayout_pending = 1;
    Set_Prop_Sheet_ReturnFlag_(return_flag);
    return 0;
}

int End_Sheets_For_Close()
{
    Exit_Prop_Sheets_();
    Exit_Grafik_Mode_();
    return 0x8000;
}
