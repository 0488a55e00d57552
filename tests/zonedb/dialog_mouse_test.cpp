// ZOLT-DB's dialog sheets start with the mouse on their cancel button: a
// user who opened one by mistake leaves it with one click.  Each is run on
// a headless screen and left by Esc; the pointer is where the sheet put it.
#include <gtest/gtest.h>

#include <string>

#include "quibwin.h"
#include "vkd_internal.h"
#include "zonedb/main_sheet.h"
#include "zonedb/neighbours.h"
#include "zonedb_fixture.h"

namespace {

int Ignore_Close() { return 0; }

class Zonedb_Dialogs : public Zonedb_Test {
protected:
    void SetUp() override
    {
        Zonedb_Test::SetUp();
        Init_Grafik_Mode_();
        Init_RFont_();
        Vkd_Resize_Frame(1098, 750);
        pxView_(0, 0, 1097, 749);
        Init_Prop_Sheets_();
        VKDSetCloseFct_(Ignore_Close);
        Load({Place(5315000, "Köln", 69583, 509375), Place(5316000, "Leverkusen", 70000, 510300)});
        zonedb::SELECTED_MUNICIPALITY = nullptr;
    }
};

}  // namespace

TEST_F(Zonedb_Dialogs, EachSheetStartsWithTheMouseOnItsCancelButton)
{
    // Each sheet stands around the middle of the 1098 x 750 window, (549,
    // 375), by its half sizes; its cancel button (32 x 24) lies 12 pixels in
    // from the left and 38 up from the foot.
    struct Case {
        const char* sheet;
        void (*run)();
        int left, bottom;   // the sheet's half sizes to the left and down
    } cases[] = {
        {"Zeilen sortieren", [] { zonedb::Run_Sort_Sheet(); }, 109, 88},
        {"Zeilenfilter", [] { zonedb::Run_Row_Filter_Sheet(); }, 218, 208},
    };
    for (const Case& c : cases) {
        _M_XPOS = _M_YPOS = 0;
        Vkd_Load_Script_Text("key Esc\n");
        c.run();
        EXPECT_EQ(_M_XPOS, 549 - c.left + 12 + 16) << c.sheet;
        EXPECT_EQ(_M_YPOS, 375 + c.bottom - 38 + 12) << c.sheet;
    }
}
