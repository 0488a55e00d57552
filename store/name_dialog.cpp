// The small sheet that asks for the name of a folder or data sheet.
#include <cstdio>
#include <cstring>

#include "quibwin.h"
#include "sheetlib/sheet_place.h"
#include "sheetlib/text_utils.h"
#include "store/store_manager.h"
#include "store/store_stream.h"

namespace {

constexpr int DIALOG_WIDTH = 333, DIALOG_HEIGHT = 125;
enum : int { CODE_OK = 1, CODE_BREAK = 2, CODE_HELP = 3 };

}  // namespace

bool Refuse_Empty_Name(const char* name_field)
{
    if (*Trim_Blanks(name_field) != '\0') return false;
    Init_Message_();
    Set_Message_Title_("Bezeichnung fehlt");
    Fill_Message_("Die Bezeichnung ist leer.");
    Fill_Message_("Bitte geben Sie unter \"Bezeichnung\" einen Namen ein.");
    Draw_Message_();
    return true;
}

void Edit_Name_Dialog(char* name, const char* title)
{
    static Sheet_Place place;
    int x1, y1, x2, y2;
    Frame_Sheet_At_Place(&place, DIALOG_WIDTH, DIALOG_HEIGHT, &x1, &y1, &x2, &y2);

    char field[STORE_NAME_SIZE];
    std::snprintf(field, sizeof field, "%-25.25s", name);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, title, 31, 1);
    Add_Label_to_PS_(x1 + 12, y1 + 65, "Bezeichnung", 0x1000);
    const int text = Add_Text_to_PS_(x1 + 94, y1 + 52, field, 25, 25, -1);
    Add_Std_Button_to_PS_(x1 + 16, y1 + 96, CODE_BREAK, STD_BUTTON_BREAK, nullptr);
    Add_Std_Button_to_PS_(x1 + 154, y1 + 96, CODE_HELP, STD_BUTTON_HELP, "");
    Add_Std_Button_to_PS_(x1 + 292, y1 + 96, CODE_OK, STD_BUTTON_OK, nullptr);
    Set_Windows_Break_Button_(CODE_BREAK);
    msStCu_(x1 + 292 + 16, y1 + 96 + 12);
    Activate_Prop_Sheet_();
    Quick_Mark_Next_WinTextBuffer_();
    Set_Forced_Next_Event_to_Prop_Sheet_(text);
    int r;
    for (;;) {
        r = Edit_Prop_Sheet_();
        if (r == CODE_OK) {
            Drop_Store_Quotes(field);
            if (!Refuse_Empty_Name(field)) break;
            Quick_Mark_Next_WinTextBuffer_();
            Set_Forced_Next_Event_to_Prop_Sheet_(text);
        }
        if (r == CODE_BREAK) break;
    }
    Keep_Sheet_Place(&place);
    Undefine_Prop_Sheet_();
    if (r != CODE_OK) return;
    const char* trimmed = Trim_Blanks(field);
    Set_Fixed_Text(name, STORE_NAME_SIZE, trimmed);
}
