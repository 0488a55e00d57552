// The main sheet of ZOLT-DB: table, details panel and overview map, with
// the buttons and the dispatch of their codes.
#pragma once

#include <cstdint>

namespace zonedb {

enum Main_Sheet_Code {
    CMD_RELAYOUT = 0, CMD_TABLE_EVENT = 1, CMD_HEADER_CLICK = 2, CMD_SAVE = 11, CMD_SORT = 12,
    CMD_FILTER = 13, CMD_FILTER_OFF = 14, CMD_SET_COLUMN = 15, CMD_END = 16, CMD_SELECT_REGION = 17,
    CMD_EDIT_REMARKS = 18, CMD_END_HAND_OVER = 19, CMD_MAP_EVENT = 20, CMD_DETAILS_EVENT = 21,
    CMD_EDIT_ENTRY = 22, CMD_DESELECT = 23, CMD_DELETE_ENTRY = 24, CMD_NEIGHBOURS = 25,
    CMD_SURROUNDINGS = 26, CMD_WEB_MAP = 29, CMD_LEGEND = 30, CMD_PICK_POINT = 31, CMD_HELP = 33
};

extern int32_t RELAYOUT_PENDING;
extern int SHEET_RETURN_FLAG;
// Set when the hand-over file could not be written: the program then ends
// with a status that tells the main program so.
extern int32_t HAND_OVER_FAILED;

int On_Window_Resized(int width, int height);
int On_Window_Closing();
void Define_Main_Sheet();
void Run_Main_Sheet();
// The window sizes the main sheet allows while it waits for input: 1098
// wide, 750 to 2500 high.  Named before the window opens, they also give the
// window its first size.
void Allow_Main_Sheet_Sizes();

// Table, header, details and map on the open main sheet.
void Draw_Table();
void Draw_Table_Header();
void Draw_Details_Panel();
// The title of remark number in "ZOLT.Bem": the first line of its block up
// to its source in brackets or its colon; empty without a block.
void Remark_Title(int32_t number, char* out, int size);
void Sort_By_Header_Click();
void Select_Start_Key();
void Show_Row_Count();

// The row under a click on the table (none outside the rows).
extern intptr_t ROW_CLICK;

// Dialog sheets.
int Run_Sort_Sheet();
int Run_Row_Filter_Sheet();
int Pick_Region_Filter();
const char* Run_Region_Tree_Sheet();
void Set_Legend_Button_Activity();
void Run_Neighbour_Filter_Sheet();
// A dialog's cancel button (code) at (x, y), with the mouse put on it: the
// sheets of ZOLT-DB start with the pointer on "abbrechen".
void Add_Cancel_Button_Under_Mouse(int x, int y, int code);
int Pick_Point_On_Map();
void Open_Web_Map();
void Run_Surroundings_Sheet();
void Show_Legend_Popup();

extern double SURROUNDINGS_COUNT;
extern int32_t SURROUNDINGS_SCHEME;


}  // namespace zonedb
