// What the window callbacks of both programs' main sheets do alike.
#pragma once

#include <cstdint>

// The size callback: the new window size taken, a relayout noted in
// *relayout_pending, and the open sheet made to return through
// *return_flag, so that the main sheet is run again at the new size.
// Returns 0, as the desktop expects of a size callback.
int Take_New_Window_Size(int width, int height, int32_t* relayout_pending, int* return_flag);

// The end of the close callback: the sheets and the graphics mode ended.
// Returns 0x8000, the desktop's code for a window that may close.
int End_Sheets_For_Close();
