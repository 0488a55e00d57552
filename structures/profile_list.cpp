// A list of profiles on the "Wind(2)" page (see profile_list.h).
#include "structures/profile_list.h"

#include "desktop/cp437.h"
#include "desktop/quibwin.h"
#include "sheetlib/view_area.h"

namespace {

// The list rows lie on the page background RGB 255, 251, 240.
int32_t PROFILE_LIST_BUTTON_BACKGROUND = 0;

int32_t* Cell(bool active) { return active ? &LOAD_CASE_ENABLED_CELL : &LOAD_CASE_DISABLED_CELL; }

void Add_Button(const Profile_List& list, int32_t area, const Profile_List_Button& b, int32_t x, int32_t y,
                const char* tip, int32_t value, bool active)
{
    Add_Bitmap_Button(area, x + b.dx, y + b.dy, b.w, b.h, list.picture, b.sprite_x, PROFILE_LIST_BUTTON_BACKGROUND, 0,
                      tip, value, list.action, Cell(active));
}

}  // namespace

void Build_Profile_List(const Profile_List& list, int32_t area, int32_t* y, int32_t* count, int32_t* enabled,
                        Profile_List_Row_Adder add_row)
{
    Apply_List_Action(list.action, count, list.capacity, list.swap, list.copy);
    Resolve_Load_Case_Colours();
    if (PROFILE_LIST_BUTTON_BACKGROUND == 0) PROFILE_LIST_BUTTON_BACKGROUND = Nearest_RGB_Color_(255, 251, 240);
    // The section's bar ends 4 pixels below y.
    Add_Load_Case_Bar_To(area, y, list.title, enabled, 4);
    if (*count < 1) *count = 1;
    if (!*enabled) return;
    *y -= 12;
    const int32_t x0 = 10;
    const int32_t n = *count;
    for (int32_t i = 0; i < n; ++i) add_row(area, x0, y, i, n);
    Add_Button(list, area, list.append, x0, *y, "neue Position", List_Action_Value(n, LIST_MOVE_DOWN), n < list.capacity);
    *y += 35;
}

void End_Profile_List_Row(int32_t area, int32_t* y)
{
    Add_Filled_Box(area, 10, *y, 497, *y + 3, LOAD_CASE_BAR_COLOUR);
    *y += 10;
}

void Add_Profile_List_Row_Buttons(const Profile_List& list, int32_t area, int32_t x0, int32_t Y0, int32_t i,
                                  int32_t count)
{
    Add_Button(list, area, list.down, x0, Y0, "eine Position\ntiefer anordnen", List_Action_Value(i, LIST_MOVE_DOWN),
               i < count - 1);
    Add_Button(list, area, list.up, x0, Y0, "eine Position\nhöher anordnen"_cp, List_Action_Value(i, LIST_MOVE_UP),
               i > 0);
    Add_Button(list, area, list.remove, x0, Y0, "Position löschen"_cp, List_Action_Value(i, LIST_DELETE), count > 1);
}
