#include "zonedb/main_sheet.h"

#include <cstdio>
#include <cstring>

#include "cp437.h"
#include "quibwin.h"
#include "sheetlib/text_utils.h"
#include "sheetlib/view_area.h"
#include "sheetlib/window_callbacks.h"
#include "zonedb/button_glyphs.h"
#include "zonedb/municipality_table.h"
#include "zonedb/neighbours.h"
#include "zonedb/overview_map.h"
#include "zonedb/row_filters.h"
#include "zonedb/table_sort.h"
#include "zonedb/zonedb_folders.h"

namespace zonedb {

int32_t RELAYOUT_PENDING = 0;
int SHEET_RETURN_FLAG = 1;
int32_t HAND_OVER_FAILED = 0;

namespace {

// The buttons whose activity follows the selection.
int BUTTON_HAND_OVER = 0, BUTTON_EDIT = 0, BUTTON_DESELECT = 0, BUTTON_DELETE = 0, BUTTON_NEIGHBOURS = 0,
    BUTTON_SURROUNDINGS = 0, BUTTON_WEB_MAP = 0;

struct Button_Spec {
    int code;
    Button_Glyph_Id glyph;
    const char* tooltip;
    int active;   // 1 always, 0 never, 2 with a selection
};

const Button_Spec BUTTONS[] = {
    {CMD_SAVE, GLYPH_SAVE, "Datenzustand sichern", 0},
    {CMD_SORT, GLYPH_SORT, "Einträge umsortieren"_cp, 1},
    {CMD_SELECT_REGION, GLYPH_REGION, "Region auswählen"_cp, 1},
    {CMD_FILTER, GLYPH_FILTER, "Einträge filtern"_cp, 1},
    {CMD_FILTER_OFF, GLYPH_FILTER_OFF, "Filter aus =\nalle Einträge anzeigen"_cp, 1},
    {CMD_SET_COLUMN, GLYPH_SET_COLUMN, "Spalte setzen", 0},
    {CMD_EDIT_REMARKS, GLYPH_REMARKS, "Anmerkungen bearbeiten", 0},
    {CMD_END, GLYPH_END, "beenden", 1},
    {CMD_HELP, GLYPH_HELP, "Hilfe", 1},
    {CMD_END_HAND_OVER, GLYPH_HAND_OVER, "beenden, ausgewählte\nGemeinde an Q7-ZOLT\nübergeben"_cp, 2},
    {CMD_EDIT_ENTRY, GLYPH_EDIT, "Eintrag bearbeiten\n(noch nicht implementiert)", 0},
    {CMD_NEIGHBOURS, GLYPH_NEIGHBOURS, "Filter:\nNachbargemeinden", 2},
    {CMD_DESELECT, GLYPH_DESELECT, "Eintrag abwählen"_cp, 2},
    {CMD_SURROUNDINGS, GLYPH_SURROUNDINGS, "Umgebungsschema", 2},
    {CMD_DELETE_ENTRY, GLYPH_DELETE, "Eintrag löschen\n(noch nicht implementiert)"_cp, 0},
    {CMD_WEB_MAP, GLYPH_WEB_MAP, "Ort in Google-Maps suchen", 2},
};

int Button_X(int order)
{
    if (order < 9) return 2 + 33 * order;
    if (order == 9) return 746;
    if (order == 15) return 1046;
    return 779 + 33 * (order - 10);
}

void Update_Selection_Buttons()
{
    const int s = SELECTED_MUNICIPALITY != nullptr ? 1 : -1;
    for (int b : {BUTTON_DESELECT, BUTTON_NEIGHBOURS, BUTTON_WEB_MAP, BUTTON_SURROUNDINGS, BUTTON_HAND_OVER})
        if (b != 0) Change_Activity_PS_(b, s);
    for (int b : {BUTTON_EDIT, BUTTON_DELETE})
        if (b != 0) Change_Activity_PS_(b, -1);
}

int* Selection_Handle(int code)
{
    switch (code) {
    case CMD_END_HAND_OVER: return &BUTTON_HAND_OVER;
    case CMD_EDIT_ENTRY: return &BUTTON_EDIT;
    case CMD_DESELECT: return &BUTTON_DESELECT;
    case CMD_DELETE_ENTRY: return &BUTTON_DELETE;
    case CMD_NEIGHBOURS: return &BUTTON_NEIGHBOURS;
    case CMD_SURROUNDINGS: return &BUTTON_SURROUNDINGS;
    case CMD_WEB_MAP: return &BUTTON_WEB_MAP;
    default: return nullptr;
    }
}

void Leave_Main_Sheet()
{
    Free_View_Area(TABLE_AREA);
    Free_View_Area(DETAILS_AREA);
    TABLE_AREA = DETAILS_AREA = -1;
    Undefine_Prop_Sheet_();
}

Municipality_Record* Row_Of_Click()
{
    for (Municipality_Record* m = MUNICIPALITY_HEAD; m != nullptr; m = m->next)
        if (reinterpret_cast<intptr_t>(m) == ROW_CLICK) return m;
    return nullptr;
}

void Add_Map_Controls(int list_code, int legend_code, int pick_code);
int LEGEND_BUTTON = 0;

}  // namespace

int On_Window_Resized(int width, int height)
{
    return Take_New_Window_Size(width, height, &RELAYOUT_PENDING, &SHEET_RETURN_FLAG);
}

int On_Window_Closing() { return End_Sheets_For_Close(); }

void Define_Main_Sheet()
{
    const int W = _NPIXEL_X, H = _NPIXEL_Y;
    Set_Prop_Sheet_Screen_Base_(2, 2, W - 10, H - 10);
    Set_NoFrameFlag_to_Next_PropSheet_();
    pxFgc_(GetVKDColor_(-1));
    pxRect_(0, 0, W - 1, H - 1);
    Compute_Sheet_Regions(W, H);
    pxDrawTransparentDIB_("ZOLT-DB-Buts.bmp", 0, 0, 1097, 28, 0, 0, 192, 192, 192);
    Define_Prop_Sheet_(0, 0, W - 1, H - 1, 0, 0, "", 0, 0);
    int order = 0;
    for (const Button_Spec& b : BUTTONS) {
        const int handle = Add_Single_Button_to_PS_(Button_X(order++), 2, b.code, Button_Glyph(b.glyph));
        Set_Button_Look(handle, 1, b.tooltip);
        if (b.active != 1) Change_Activity_PS_(handle, -1);
        if (int* h = Selection_Handle(b.code)) *h = handle;
    }
    Add_Map_Controls(CMD_MAP_EVENT, CMD_LEGEND, CMD_PICK_POINT);
    Add_Escape_Area_to_PS_(HEADER_LEFT, HEADER_TOP, HEADER_RIGHT, HEADER_BOTTOM - 2, 1, CMD_HEADER_CLICK);
    Draw_Table_Header();
    const int table = Add_Escape_Area_to_PS_(TABLE_LEFT, TABLE_TOP, 723, TABLE_BOTTOM, 1, CMD_TABLE_EVENT);
    TABLE_AREA = Create_View_Area(TABLE_LEFT, TABLE_TOP, TABLE_RIGHT, TABLE_BOTTOM, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent_(table, 1);
    const int details =
        Add_Escape_Area_to_PS_(DETAILS_LEFT, DETAILS_TOP, W - 21, DETAILS_BOTTOM, 1, CMD_DETAILS_EVENT);
    DETAILS_AREA = Create_View_Area(DETAILS_LEFT, DETAILS_TOP, DETAILS_RIGHT, DETAILS_BOTTOM, 0, 0);
    Set_Escape_Area_to_MouseMoveEvent_(details, 1);
    pxFgc_(GetVKDColor_(-15));
    pxLine_(MAP_LEFT - 2, MAP_TOP - 2, MAP_RIGHT + 2, MAP_TOP - 2);
    pxLine_(MAP_RIGHT + 2, MAP_TOP - 2, MAP_RIGHT + 2, MAP_BOTTOM + 2);
    pxLine_(MAP_RIGHT + 2, MAP_BOTTOM + 2, MAP_LEFT - 2, MAP_BOTTOM + 2);
    pxLine_(MAP_LEFT - 2, MAP_BOTTOM + 2, MAP_LEFT - 2, MAP_TOP - 2);
    Activate_Prop_Sheet_();
}

void Allow_Main_Sheet_Sizes() { VKDSetMinMaxSize_(1098, 750, 1098, 2500); }

void Run_Main_Sheet()
{
    Define_Main_Sheet();
    RELAYOUT_PENDING = 0;
    Project_To_Overview_Map();
    Write_Hand_Over_File(0);
    if (START_KEY != 0) Select_Start_Key();
    else Draw_Table();
    Draw_Details_Panel();
    Update_Selection_Buttons();
    if (START_KEY != 0) Run_Surroundings_Sheet();
    START_KEY = 0;

    for (;;) {
        Allow_Main_Sheet_Sizes();
        const int code = Edit_Prop_Sheet_();
        VKDSetMinMaxSize_(_NPIXEL_X, _NPIXEL_Y, _NPIXEL_X, _NPIXEL_Y);
        switch (code) {
        case CMD_RELAYOUT:
            if (RELAYOUT_PENDING) {
                Leave_Main_Sheet();
                return;
            }
            break;
        case CMD_TABLE_EVENT:
            ROW_CLICK = 0;
            if (Handle_View_Area_Event(TABLE_AREA) && ROW_CLICK != 0) {
                SELECTED_MUNICIPALITY = Row_Of_Click();
                Draw_Table();
                Draw_Details_Panel();
                Update_Selection_Buttons();
            }
            break;
        case CMD_HEADER_CLICK:
            Sort_By_Header_Click();
            Draw_Table();
            break;
        case CMD_SORT:
            if (Run_Sort_Sheet()) Draw_Table();
            break;
        case CMD_FILTER:
            if (Run_Row_Filter_Sheet()) Draw_Table();
            break;
        case CMD_FILTER_OFF:
            Clear_Row_Filters();
            Draw_Table();
            break;
        case CMD_END:
            RELAYOUT_PENDING = 0;
            Leave_Main_Sheet();
            return;
        case CMD_SELECT_REGION:
            if (Pick_Region_Filter()) Draw_Table();
            break;
        case CMD_END_HAND_OVER:
            if (SELECTED_MUNICIPALITY != nullptr && !Write_Hand_Over_File(1)) {
                HAND_OVER_FAILED = 1;
                Init_Message_();
                Fill_Message_("Die ausgewählte Gemeinde konnte nicht"_cp);
                Fill_Message_("an Q7-ZOLT übergeben werden."_cp);
                Draw_Message_();
            }
            RELAYOUT_PENDING = 0;
            Leave_Main_Sheet();
            return;
        case CMD_MAP_EVENT: Draw_Overview_Map(); break;
        case CMD_DETAILS_EVENT:
            if (Handle_View_Area_Event(DETAILS_AREA)) {
                Draw_Table();
                Draw_Overview_Map();
            }
            break;
        case CMD_DESELECT:
            SELECTED_MUNICIPALITY = nullptr;
            Draw_Table();
            Draw_Details_Panel();
            for (int b : {BUTTON_HAND_OVER, BUTTON_EDIT, BUTTON_DESELECT, BUTTON_DELETE, BUTTON_NEIGHBOURS,
                          BUTTON_SURROUNDINGS, BUTTON_WEB_MAP})
                Change_Activity_PS_(b, -1);
            break;
        case CMD_NEIGHBOURS:
            Run_Neighbour_Filter_Sheet();
            Draw_Table();
            break;
        case CMD_WEB_MAP: Open_Web_Map(); break;
        case CMD_SURROUNDINGS: Run_Surroundings_Sheet(); break;
        case CMD_LEGEND: Show_Legend_Popup(); break;
        case CMD_PICK_POINT:
            if (Pick_Point_On_Map()) {
                Draw_Table();
                Draw_Details_Panel();
                Update_Selection_Buttons();
            }
            break;
        case CMD_HELP: Helpview_("DBase"); break;
        default: break;
        }
    }
}

namespace {

const char* const SCHEME_TEXTS[] = {"normal", "Höhe + NN"_cp, "Windzonen", "Schneelastzonen", "Erdbebenzonen",
                                    "SaP,R-Wert"};

void Add_Map_Controls(int list_code, int legend_code, int pick_code)
{
    Add_Label_to_PS_(MAP_LEFT + 1, MAP_TOP - 14, "Schema", 0);
    const int list = Add_Stringlist_to_PS_(MAP_LEFT + 51, MAP_TOP - 27, 12, &OVERVIEW_SCHEME, list_code);
    Fill_Stringlist_of_PS_(list, SCHEME_TEXTS, 6);
    LEGEND_BUTTON = Add_Single_Button_to_PS_(MAP_LEFT + 186, MAP_TOP - 28, legend_code, Button_Glyph(GLYPH_LEGEND));
    Set_Button_Look(LEGEND_BUTTON, 1, "Legende anzeigen");
    Change_Activity_PS_(LEGEND_BUTTON, -1);
    const int pick = Add_Single_Button_to_PS_(MAP_LEFT + 221, MAP_TOP - 28, pick_code, Button_Glyph(GLYPH_PICK));
    Set_Button_Look(pick, 1, "Punkt auswählen"_cp);
    static const int OFFSETS[] = {82, 65, 48, 31, 14};
    for (int i = 0; i < 5; ++i)
        Add_Picture_Alternativ_Button_to_PS_(MAP_RIGHT - OFFSETS[i], MAP_TOP - 25,
                                             Button_Glyph(static_cast<Button_Glyph_Id>(GLYPH_DOT_1 + i)), i + 1,
                                             &DOT_SIZE, list_code);
}

}  // namespace

void Set_Legend_Button_Activity()
{
    if (LEGEND_BUTTON != 0) Change_Activity_PS_(LEGEND_BUTTON, OVERVIEW_SCHEME != SCHEME_NORMAL ? 1 : -1);
}

}  // namespace zonedb
