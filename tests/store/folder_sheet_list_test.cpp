// Folders and sheets: which one becomes current when one is freed, and no
// pointer outlives what it points to.
#include <cstdio>
#include <string>

#include "cp437.h"
#include "store/store_manager.h"
#include "store_test_support.h"

using Store_Lists = Store_Test;

TEST_F(Store_Lists, Freeing_A_Sheet_Makes_The_Previous_Else_The_Next_Current)
{
    Data_Sheet* a = Allocate_Sheet();
    Data_Sheet* b = Allocate_Sheet();
    Data_Sheet* c = Allocate_Sheet();
    CURRENT_SHEET = b;
    CLIPBOARD_SHEET = b;
    CLICKED_SHEET = b;
    MANAGER_ENTRY_SHEET = b;
    Free_Sheet(b);
    EXPECT_EQ(CURRENT_SHEET, a);
    EXPECT_EQ(CLIPBOARD_SHEET, nullptr);
    EXPECT_EQ(CLICKED_SHEET, nullptr);
    EXPECT_EQ(MANAGER_ENTRY_SHEET, nullptr);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    Free_Sheet(a);
    EXPECT_EQ(CURRENT_SHEET, c);
    EXPECT_EQ(SHEET_LIST_HEAD, c);
    Free_Sheet(c);
    EXPECT_EQ(CURRENT_SHEET, nullptr);
    EXPECT_EQ(SHEET_LIST_TAIL, nullptr);
    Free_Sheet(nullptr);
}

// The sheet made current in place of a freed one lies in the same folder:
// the previous of that folder, else the next, never one of another folder
// or a hidden one.
TEST_F(Store_Lists, Freeing_A_Sheet_Never_Makes_One_Of_Another_Folder_Current)
{
    Sheet_Folder* a = Allocate_Folder();
    Sheet_Folder* b = Allocate_Folder();
    Sheet_Folder* const in_order[] = {a, b, &DELETED_SHEETS_FOLDER, a, b};
    Data_Sheet* s[5];
    for (int i = 0; i < 5; ++i) {
        s[i] = Allocate_Sheet();
        s[i]->folder = in_order[i];
    }
    struct Step { int freed; Data_Sheet* current; };
    const Step steps[] = {{3, s[0]},      // a2: back to a1 over the hidden sheet and b1
                          {0, nullptr},   // a1, the last of A: none
                          {1, s[4]}};     // b1: on to b2
    for (const Step& step : steps) {
        CURRENT_SHEET = s[step.freed];
        Free_Sheet(s[step.freed]);
        EXPECT_EQ(CURRENT_SHEET, step.current) << "freed " << step.freed;
    }
}

TEST_F(Store_Lists, Freeing_A_Folder_Makes_The_Previous_Else_The_Next_Current)
{
    Sheet_Folder* a = Allocate_Folder();
    Sheet_Folder* b = Allocate_Folder();
    Data_Sheet* in_a = Allocate_Sheet();
    in_a->folder = a;
    CURRENT_FOLDER = a;
    CLICKED_FOLDER = a;
    Free_Folder(a);
    EXPECT_EQ(CURRENT_FOLDER, b);
    EXPECT_EQ(CLICKED_FOLDER, nullptr);
    EXPECT_EQ(FOLDER_LIST_HEAD, b);
    EXPECT_EQ(b->prev, nullptr);
    EXPECT_EQ(in_a->folder, &DELETED_SHEETS_FOLDER);
    Free_Folder(b);
    EXPECT_EQ(CURRENT_FOLDER, nullptr);
    EXPECT_EQ(FOLDER_LIST_TAIL, nullptr);
    Free_Folder(&DELETED_SHEETS_FOLDER);   // never freed
    EXPECT_STREQ(DELETED_SHEETS_FOLDER.name, "gelöschte Datenblätter"_cp);
}

// A name a folder holds already is told apart by a number; the same name in
// another folder is no clash; a long name is cut before the number so that
// it keeps to 25 characters.
TEST_F(Store_Lists, A_Name_The_Folder_Holds_Is_Told_Apart_By_A_Number)
{
    Sheet_Folder* a = Allocate_Folder();
    Sheet_Folder* b = Allocate_Folder();
    const std::string long_name(25, 'L');
    const struct { Sheet_Folder* folder; const char* name; } held[] = {
        {a, "Halle"}, {a, "Halle (2)"}, {b, "Silo"}, {a, long_name.c_str()}, {a, "Dach    "}};
    for (const auto& h : held) {
        Data_Sheet* s = Allocate_Sheet();
        s->folder = h.folder;
        std::snprintf(s->name, sizeof s->name, "%s", h.name);
    }
    struct Case { std::string name, apart; };
    const Case cases[] = {{"Halle", "Halle (3)"},
                          {"Turm", "Turm"},
                          {"Silo", "Silo"},   // only in folder b
                          {long_name, std::string(21, 'L') + " (2)"},
                          {"Dach", "Dach (2)"}};
    for (const Case& c : cases) {
        char name[STORE_NAME_SIZE] = {};
        std::snprintf(name, sizeof name, "%s", c.name.c_str());
        Name_Apart_In_Folder(name, a);
        EXPECT_EQ(std::string(name), c.apart) << c.name;
    }
    EXPECT_EQ(Find_Sheet_In_Folder(b, "Halle"), nullptr);
    EXPECT_NE(Find_Sheet_In_Folder(a, " Dach "), nullptr);
}
