// When the live record counts as saved: only once the store file holds it.
// The answers of the two save questions, what the pages derive, the hidden
// sheet that is never written into, the name that may not be empty, and the
// new store file a save cut short left behind.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cp437.h"
#include "frame/save_prompts.h"
#include "record/program_folders.h"
#include "store/store_manager.h"
#include "store_test_support.h"

namespace {

// The store manager (488 x 389) and the name dialog (333 x 125), centred on
// the 640 x 480 screen.
constexpr int X1 = 320 - 244, Y1 = 240 - 194;
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Open_Save() { return Click(X1 + 345 + 20, Y1 + 354 + 10); }
std::string Cancel() { return Click(X1 + 442 + 12, Y1 + 354 + 10); }
std::string New_Sheet_Button() { return Click(X1 + 232 + 11, Y1 + 41 + 10); }
std::string Name_Field() { return Click(X1 + 200, Y1 + 364); }
std::string Name_Ok() { return Click(320 - 166 + 292 + 16, 240 - 62 + 96 + 12); }

constexpr const char* QUESTION = "Soll der aktuelle Datenzustand gesichert werden?";

}  // namespace

class Saved_State : public Store_Test {
protected:
    void SetUp() override
    {
        Store_Test::SetUp();
        folder = Allocate_Folder();
        std::strcpy(folder->name, "A");
        CURRENT_FOLDER = folder;
        sheet = Allocate_Sheet();
        sheet->folder = folder;
        std::strcpy(sheet->name, "a1");
        Reset_Project_Record(sheet->record);
        Reset_Project_Record(CURRENT_PROJECT);
        PROJECT_SNAPSHOT = *CURRENT_PROJECT;
        CURRENT_SHEET = sheet;
        Forget_Derived_Values();
    }
    Sheet_Folder* folder = nullptr;
    Data_Sheet* sheet = nullptr;
};

// The three answers of "Datenzustand sichern?" and what the caller may do
// then: Esc ("Abbrechen") goes back, "Nein" goes on unsaved, "Ja" goes on
// only when the save was made, not when it was cancelled.
TEST_F(Saved_State, The_Answers_Of_The_Project_Question)
{
    const double stored = sheet->record->building_height;
    CURRENT_PROJECT->building_height = 30.0;
    struct Case {
        const char* what;
        std::string script;
        bool go_on;
        bool saved;
    };
    const Case cases[] = {
        {"Esc", "key Esc\n", false, false},
        {"the close request", "close\n", false, false},
        {"Nein", "type n\n", true, false},
        {"Ja, the save cancelled", "key Enter\n" + Cancel(), false, false},
        {"Ja, saved", "key Enter\n" + Open_Save(), true, true},
    };
    for (const Case& c : cases) {
        Script(c.script.c_str());
        EXPECT_EQ(Ask_Save_Project_State(), c.go_on) << c.what;
        EXPECT_NE(Messages().find(QUESTION), std::string::npos) << c.what;
        EXPECT_EQ(Project_State_Changed(), !c.saved) << c.what;
        EXPECT_EQ(sheet->record->building_height, c.saved ? 30.0 : stored) << c.what;
    }
    EXPECT_NE(Read_File(store_path).find("«a1»"_cp), std::string::npos);
}

// A store write that fails (its folder gone): the failure is told, the sheet
// in memory has the record, but the record is not saved and the store stays
// changed; "Internen Datenzustand sichern?" then asks, and Esc goes back.
// Once the folder is there again, the next save makes the record saved.
TEST_F(Saved_State, A_Failed_Write_Leaves_The_Record_Unsaved)
{
    const double stored = PROJECT_SNAPSHOT.building_height;
    CURRENT_PROJECT->building_height = 30.0;
    std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s/missing", dram.c_str());
    Script((Open_Save() + "key Enter\n").c_str());
    Run_Store_Manager(STORE_MANAGER_SAVE);
    EXPECT_NE(Messages().find("konnte nicht geschrieben werden."), std::string::npos);
    EXPECT_EQ(sheet->record->building_height, 30.0);
    EXPECT_EQ(STORE_DIRTY, 1);
    EXPECT_TRUE(Project_State_Changed());
    EXPECT_EQ(PROJECT_SNAPSHOT.building_height, stored);

    Script("key Esc\n");
    EXPECT_FALSE(Ask_Save_Store());
    EXPECT_NE(Messages().find("Internen Datenzustand sichern?"), std::string::npos);
    EXPECT_EQ(STORE_DIRTY, 1);

    std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s", dram.c_str());
    Script(Open_Save().c_str());
    Run_Store_Manager(STORE_MANAGER_SAVE);
    EXPECT_EQ(STORE_DIRTY, 0);
    EXPECT_FALSE(Project_State_Changed());
    EXPECT_TRUE(Ask_Save_Store());   // nothing left to ask
    EXPECT_EQ(Messages(), "");
}

// A sheet whose folder id was not found stays hidden, and a save never
// writes into it, though it be current (as after a delete): the record goes
// into a new sheet of the folder shown.
TEST_F(Saved_State, A_Hidden_Sheet_Is_Never_The_Target_Of_A_Save)
{
    Data_Sheet* hidden = Allocate_Sheet();
    hidden->folder = &DELETED_SHEETS_FOLDER;
    std::strcpy(hidden->name, "verborgen");
    Reset_Project_Record(hidden->record);
    hidden->record->building_height = 7.0;
    CURRENT_SHEET = hidden;
    CURRENT_PROJECT->building_height = 30.0;
    Script(Open_Save().c_str());
    Run_Store_Manager(STORE_MANAGER_SAVE);
    EXPECT_EQ(hidden->record->building_height, 7.0);
    ASSERT_EQ(Sheet_Count(), 3);
    EXPECT_EQ(CURRENT_SHEET, SHEET_LIST_TAIL);
    EXPECT_EQ(CURRENT_SHEET->folder, folder);
    EXPECT_EQ(CURRENT_SHEET->record->building_height, 30.0);
    EXPECT_FALSE(Project_State_Changed());
}

// An empty "Bezeichnung" is refused with a word, in the manager's name field
// and in the name dialog; the sheet stays open for a name.
TEST_F(Saved_State, An_Empty_Name_Is_Refused)
{
    CURRENT_SHEET = nullptr;
    // The message answered, the name is typed into the field clicked.
    Script(("key Backspace\n" + Open_Save() + "key Enter\n" + Name_Field() + "type Halle\n" + Open_Save()).c_str());
    Run_Store_Manager(STORE_MANAGER_SAVE);
    EXPECT_NE(Messages().find("Bezeichnung fehlt"), std::string::npos);
    ASSERT_EQ(Sheet_Count(), 2);
    EXPECT_STREQ(SHEET_LIST_TAIL->name, "Halle");

    Script((New_Sheet_Button() + "key Backspace\n" + Name_Ok() + "key Enter\ntype Dach\n" + Name_Ok() + Cancel())
               .c_str());
    Run_Store_Manager(STORE_MANAGER_OPEN);
    EXPECT_NE(Messages().find("Bezeichnung fehlt"), std::string::npos);
    ASSERT_EQ(Sheet_Count(), 3);
    EXPECT_STREQ(SHEET_LIST_TAIL->name, "Dach");
}

// A save killed while it wrote leaves its new file, as large as the store,
// beside the store file: the next start removes it.
TEST_F(Saved_State, A_New_File_Left_By_A_Killed_Save_Is_Removed_At_Start)
{
    Clear_Store();
    Write_File(store_path, "\n#VERSION\n 19\n\n\n#FOLDER\n 1 «A»\n 0\n\n#RECORD\n"_cp);
    Write_File(store_path + ".new", std::string(4096, 'x'));
    Load_Project_Store();
    EXPECT_FALSE(std::filesystem::exists(store_path + ".new"));
    EXPECT_EQ(Folder_Count(), 1);
}

// What a build derives from fields the user left alone is no change; a field
// the user changed stays a change whatever the build did to it, and fields
// derived from it follow.
TEST_F(Saved_State, Derived_Values_Are_No_Change_The_Users_Are)
{
    Project_Record before = *CURRENT_PROJECT;
    CURRENT_PROJECT->resultant_height = CURRENT_PROJECT->building_height + 3.0;   // derived by a build
    Keep_Derived_Values(&before);
    EXPECT_FALSE(Project_State_Changed());

    CURRENT_PROJECT->building_width = 25.0;   // the user's
    before = *CURRENT_PROJECT;
    CURRENT_PROJECT->building_width = 24.0;   // a build clamps it
    CURRENT_PROJECT->resultant_width = 24.0;  // and takes it over
    Keep_Derived_Values(&before);
    EXPECT_TRUE(Project_State_Changed());

    CURRENT_PROJECT->building_width = sheet->record->building_width;   // the user's change undone
    before = *CURRENT_PROJECT;
    CURRENT_PROJECT->resultant_width = CURRENT_PROJECT->building_width;   // the next build
    Keep_Derived_Values(&before);
    EXPECT_FALSE(Project_State_Changed());
}
