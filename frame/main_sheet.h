// The main sheet of Q7-ZOLT: a register of four tabs over one view area,
// six picture buttons, and the two window callbacks.
#pragma once

#include <cstdint>

enum Main_Sheet_Code {
    BUTTON_NEW_SHEET = 1,
    BUTTON_OPEN_SHEET = 2,
    BUTTON_SAVE_SHEET = 3,
    BUTTON_PRINT_SHEET = 4,
    BUTTON_END_ALIAS = 5,      // the desktop's own end code, treated as "Ende"
    BUTTON_HELP = 6,
    BUTTON_END = 7,
    VIEW_AREA_EVENT = 200
};

enum Main_Tab {
    TAB_BASE_DATA = 1,
    TAB_WIND1 = 2,
    TAB_WIND2 = 3,
    TAB_SNOW = 4
};
inline constexpr int TAB_MEMBER_CODE_BASE = 10000;   // member codes 10001..10004

extern int32_t RELAYOUT_PENDING;
extern int32_t SHEET_RETURN_FLAG;
extern int32_t CURRENT_TAB;

void Run_Main_Register();
int On_Window_Resized(int width, int height);
int On_Window_Closing();
