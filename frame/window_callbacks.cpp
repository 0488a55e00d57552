// The two callbacks the desktop calls: the window was resized, or is being
// closed.
#include "frame/frame_calls.h"
#include "frame/main_sheet.h"
#include "sheetlib/window_callbacks.h"

int On_Window_Resized(int width, int height)
{
    return Take_New_Window_Size(width, height, &RELAYOUT_PENDING, &SHEET_RETURN_FLAG);
}

// "Abbrechen" on a save question (or a save cancelled or failed after "Ja")
// keeps the window open: the program goes on where it was.
int On_Window_Closing()
{
    if (!Ask_Save_Project_State() || !Ask_Save_Store()) return 0;
    return End_Sheets_For_Close();
}
