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

// The state a record without a current data sheet is compared with: a new
// record, with what the page builds derived from it since.
Project_Record NEW_RECORD_STATE;
bool NEW_RECORD_STATE_SET = false;

Project_Record* Kept_State()
{
    if (CURRENT_SHEET != nullptr) return &PROJECT_SNAPSHOT;
    if (!NEW_RECORD_STATE_SET) {
        Reset_Project_Record(&NEW_RECORD_STATE);
        NEW_RECORD_STATE_SET = true;
    }
    return &NEW_RECORD_STATE;
}

}  // namespace

void Forget_Derived_Values()
{
    NEW_RECORD_STATE_SET = false;
}

// The record is looked at in pieces of eight bytes (a double, two ints, part
// of a text; the record is naturally aligned, so its size is a multiple of
// eight).  A piece the build changed and the user had left as kept is taken
// into the kept state whole; a piece the user had changed stays a change,
// whatever the build did to it.
void Keep_Derived_Values(const Project_Record* before)
{
    static_assert(sizeof(Project_Record) % 8 == 0, "the record is compared in pieces of eight bytes");
    const unsigned char* was = reinterpret_cast<const unsigned char*>(before);
    const unsigned char* now = reinterpret_cast<const unsigned char*>(CURRENT_PROJECT);
    unsigned char* kept = reinterpret_cast<unsigned char*>(Kept_State());
    for (size_t i = 0; i < sizeof(Project_Record); i += 8)
        if (std::memcmp(was + i, now + i, 8) != 0 && std::memcmp(was + i, kept + i, 8) == 0)
            std::memcpy(kept + i, now + i, 8);
}

bool Project_State_Changed()
{
    Project_Record live = *CURRENT_PROJECT, kept = *Kept_State();
    Take_Page_Values_Over(&live);
    Take_Page_Values_Over(&kept);
    return std::memcmp(&live, &kept, sizeof(Project_Record)) != 0;
}

bool Ask_Save_Project_State()
{
    if (!Project_State_Changed()) return true;
    Init_Message_();
    Set_Message_Title_("Datenzustand sichern?");
    Fill_Message_("Soll der aktuelle Datenzustand gesichert werden?");
    switch (Answer_Yes_No_Cancel_(MESSAGE_YES)) {
    case MESSAGE_NO: return true;
    case MESSAGE_YES:
        // The store manager takes the state as saved only once the store
        // file holds it; "abbrechen" there, or a failed write, leaves it
        // changed.
        Run_Store_Manager(STORE_MANAGER_SAVE);
        return !Project_State_Changed();
    default: return false;
    }
}

bool Ask_Save_Store()
{
    if (!STORE_DIRTY) return true;
    Init_Message_();
    Set_Message_Title_("Der interne Datenzustand der gesicherten Datenblätter wurde geändert"_cp);
    Fill_Message_("Internen Datenzustand sichern?");
    switch (Answer_Yes_No_Cancel_(MESSAGE_YES)) {
    case MESSAGE_NO: return true;
    case MESSAGE_YES:
        Save_Project_Store();   // a failure is told and leaves the store changed
        return !STORE_DIRTY;
    default: return false;
    }
}
