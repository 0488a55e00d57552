// The two questions that guard against losing work.
#include <cstring>

#include "cp437.h"
#include "quibwin.h"
#include "store/store_manager.h"

void Ask_Save_Project_State()
{
    const Project_Record* reference = &PROJECT_SNAPSHOT;
    Project_Record fresh;
    if (CURRENT_SHEET == nullptr) {
        Reset_Project_Record(&fresh);
        reference = &fresh;
    }
    if (std::memcmp(CURRENT_PROJECT, reference, sizeof(Project_Record)) == 0) return;
    Init_Message_();
    Set_Message_Title_("Datenzustand sichern?");
    Fill_Message_("Soll der aktuelle Datenzustand gesichert werden?");
    if (Answer_is_Yes_(0)) Run_Store_Manager(STORE_MANAGER_SAVE);
}

void Ask_Save_Store()
{
    if (!STORE_DIRTY) return;
    Init_Message_();
    Set_Message_Title_("Der interne Datenzustand der gesicherten Datenblätter wurde geändert"_cp);
    Fill_Message_("Internen Datenzustand sichern?");
    if (Answer_is_Yes_(1)) Save_Project_Store();
}
