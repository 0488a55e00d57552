// The sheet "Auswahl": the user chooses one of several places whose names
// match the typed location name.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "basedata/location_lookup.h"
#include "cp437.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"

namespace {

constexpr int SHEET_WIDTH = 300;
constexpr int SHEET_HEIGHT = 400;
constexpr int CODE_LIST = 1;
constexpr int CODE_OK = 2;
constexpr int CODE_CANCEL = 3;
constexpr int LIST_FONT = 0x1000;
constexpr int ROW_HEIGHT = 18;
constexpr int FIRST_ROW = 74;
// Column positions of the rows (the area scrolls sideways for long names).
constexpr int COLUMN_NAME = 4, COLUMN_POSTCODE = 200, COLUMN_DISTRICT = 250, COLUMN_STATE = 470;
constexpr int ROW_END = 640;

intptr_t ROW_CLICK = 0;   // the click areas store the candidate's address

void Copy_Region(char* out, const char* in)
{
    if (out == nullptr) return;
    std::snprintf(out, 50, "%.49s", in);
}

}  // namespace

void Draw_Place_Choice_List(int32_t area)
{
    Clear_View_Area(area);
    const int grey = Nearest_RGB_Color_(160, 160, 160);
    const int highlight = Nearest_RGB_Color_(255, 240, 200);
    Add_Text(area, COLUMN_NAME, 14, "Es wurden mehrere Orte mit der"_cp, LIST_FONT, _BLACK_CI, 0);
    Add_Text(area, COLUMN_NAME, 28, "angegebenen Bezeichnung gefunden."_cp, LIST_FONT, _BLACK_CI, 0);
    Add_Text(area, COLUMN_NAME, 42, "Bitte wählen Sie aus:"_cp, LIST_FONT | TEXT_BOLD, _BLACK_CI, 0);
    const int head = FIRST_ROW - 8;
    Add_Text(area, COLUMN_NAME, head, "Ort"_cp, LIST_FONT | TEXT_BOLD, _BLACK_CI, 0);
    Add_Text(area, COLUMN_POSTCODE, head, "PLZ"_cp, LIST_FONT | TEXT_BOLD, _BLACK_CI, 0);
    Add_Text(area, COLUMN_DISTRICT, head, "Kreis"_cp, LIST_FONT | TEXT_BOLD, _BLACK_CI, 0);
    Add_Text(area, COLUMN_STATE, head, "Land"_cp, LIST_FONT | TEXT_BOLD, _BLACK_CI, 0);
    int y = FIRST_ROW - 4;
    Add_Line(area, 0, y, ROW_END, y, grey);
    for (Place_Candidate* c = PLACE_CANDIDATES.first; c != nullptr; c = c->next) {
        if (c == PLACE_CHOSEN) Add_Filled_Box(area, 1, y + 1, ROW_END - 1, y + ROW_HEIGHT - 1, highlight);
        char postcode[16];
        std::snprintf(postcode, sizeof postcode, "%05d", static_cast<int>(c->postcode));
        Add_Text(area, COLUMN_NAME, y + 13, c->name, LIST_FONT, _BLACK_CI, 0);
        Add_Text(area, COLUMN_POSTCODE, y + 13, postcode, LIST_FONT, _BLACK_CI, 0);
        Add_Text(area, COLUMN_DISTRICT, y + 13, c->district, LIST_FONT, _BLACK_CI, 0);
        Add_Text(area, COLUMN_STATE, y + 13, c->state, LIST_FONT, _BLACK_CI, 0);
        Add_Click_Area(area, 0, y + 1, ROW_END, y + ROW_HEIGHT - 1, reinterpret_cast<intptr_t>(c), &ROW_CLICK);
        Set_Click_Area_Cursor(area, 18);
        y += ROW_HEIGHT;
        Add_Line(area, 0, y, ROW_END, y, grey);
    }
    Finish_View_Area(area);
}

int32_t Choose_Place(char* district, char* state)
{
    PLACE_CHOSEN = nullptr;
    if (PLACE_CANDIDATES.first == nullptr) return 0;
    if (PLACE_CANDIDATES.count == 1) {
        Copy_Region(district, PLACE_CANDIDATES.first->district);
        Copy_Region(state, PLACE_CANDIDATES.first->state);
        return PLACE_CANDIDATES.first->key;
    }
    int x1 = _NPIXEL_X / 2 - SHEET_WIDTH / 2, y1 = _NPIXEL_Y / 2 - SHEET_HEIGHT / 2;
    int x2 = x1 + SHEET_WIDTH - 1, y2 = y1 + SHEET_HEIGHT - 1;
    Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Auswahl", 0, 1);
    Add_Std_Button_to_PS_(x1 + 12, y2 - 34, CODE_CANCEL, STD_BUTTON_BREAK, nullptr);
    const int ok = Add_Std_Button_to_PS_(x1 + 208, y2 - 34, CODE_OK, STD_BUTTON_OK, nullptr);
    Add_Escape_Area_to_PS_(x1 + 10, y1 + 34, x2 - 10, y2 - 44, 1, CODE_LIST);
    const int list = Create_View_Area(x1 + 10, y1 + 34, x2 - 10, y2 - 44, 1, 1);
    Set_Windows_Break_Button_(CODE_CANCEL);
    Draw_Place_Choice_List(list);
    Activate_Prop_Sheet_();
    Change_Activity_PS_(ok, -1);

    int r = 0;
    for (;;) {
        r = Edit_Prop_Sheet_();
        if (r == CODE_CANCEL || r == 0) break;
        if (r == CODE_OK && PLACE_CHOSEN != nullptr) break;
        if (r == CODE_LIST) {
            ROW_CLICK = 0;
            if (Handle_View_Area_Event(list) && ROW_CLICK != 0) {
                for (Place_Candidate* c = PLACE_CANDIDATES.first; c != nullptr; c = c->next)
                    if (reinterpret_cast<intptr_t>(c) == ROW_CLICK) PLACE_CHOSEN = c;
                Draw_Place_Choice_List(list);
                if (PLACE_CHOSEN != nullptr) Change_Activity_PS_(ok, 1);
            }
        }
    }
    Free_View_Area(list);
    Undefine_Prop_Sheet_();
    if (r != CODE_OK || PLACE_CHOSEN == nullptr) return 0;
    Copy_Region(district, PLACE_CHOSEN->district);
    Copy_Region(state, PLACE_CHOSEN->state);
    return PLACE_CHOSEN->key;
}
