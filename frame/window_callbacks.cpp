// The two callbacks the desktop calls: the window was resized, or is being
// closed.
#include "frame/frame_calls.h"
#include "frame/main_sheet.h"
#include "quibwin.h"

int On_Window_Resized(int width, int height)
{
    _NPIXEL_X = width;
    _NPIXEL_Y = height;
    RELAYOUT_PENDING = 1;
    Set_Prop_Sheet_ReturnFlag_(&SHEET_RETURN_FLAG);
    return 0;
}

// "Abbrechen" on a save question (or a save cancelled or failed after "Ja")
// keeps the window open: the program goes on where it was.
int On_Window_Closing()
{
    if (!Ask_Save_Project_State() || !Ask_Save_Store()) return 0;
    Exit_Prop_Sheets_();
    Exit_Grafik_Mode_();
    return 0x8000;
}
