// The two questions that guard against losing work.
#include <cstring>

#include "cp437.h"
#include "quibwin.h"
#include "snow/snow_rules.h"
#include "frame/save_prompts.h"
#include "store/store_manager.h"

namespace {

// What the pages write on every build from other inputs is no change of the
// user's: the snow roof "wie Register <Wind>" taken over from the building,
// and the one row the lists of sharp-edged and polygonal sections always
// have.  Both records are compared with these taken over.
void Take_Page_Values_Over(Project_Record* r)
{
    Take_Over_Building_Roof(r);
    if (r->edged_profile_count < 1) r->edged_profile_count = 1;
    if (r->polygon_profile_count < 1) r->polygon_profile_count = 1;
}

}  // namespace

void Ask_Save_Project_State()
{
    const Project_Record* reference = &PROJECT_SNAPSHOT;
    Project_Record fresh;
    if (CURRENT_SHEET == nullptr) {
        Reset_Project_Record(&fresh);
        reference = &fresh;
    }
    Project_Record live = *CURRENT_PROJECT, kept = *reference;
    Take_Page_Values_Over(&live);
    Take_Page_Values_Over(&kept);
    if (std::memcmp(&live, &kept, sizeof(Project_Record)) == 0) return;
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
