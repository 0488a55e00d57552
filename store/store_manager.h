// The store manager sheet "Verwaltung gespeicherter Bauvorhaben" and the two
// save questions: the one sheet through which a saved data sheet is opened
// into the live record, the live record is saved into a data sheet, and the
// folders and sheets of the store are organised.
#pragma once

#include <cstdint>

#include "store/project_store.h"

// Modes of Run_Store_Manager.
enum : int {
    STORE_MANAGER_NO_SHEET = 0,   // only clears CURRENT_SHEET
    STORE_MANAGER_OPEN = 1,
    STORE_MANAGER_SAVE = 2
};

// Centre of the manager sheet, kept where the user left it.
extern int32_t MANAGER_POS_X, MANAGER_POS_Y;
// The sheet that was current when the manager opened; "abbrechen" makes it
// current again.  Cleared when that sheet is freed.
extern Data_Sheet* MANAGER_ENTRY_SHEET;

// The cells the click areas of the folder tree and the sheet list write the
// clicked folder or sheet into (0: none).
extern intptr_t MANAGER_CLICK_FOLDER, MANAGER_CLICK_SHEET;

void Run_Store_Manager(int mode);
// A name of at most 25 characters; on OK the text, trimmed of blanks,
// replaces name.
// A blank name is refused there with a word (Refuse_Empty_Name).
void Edit_Name_Dialog(char* name, const char* title);
// A name field left blank: tells the user a name is needed and gives true;
// false for a name.
bool Refuse_Empty_Name(const char* name_field);
void Step_Sheet_In_Folder(int direction, int list_area);
void Paste_Sheet();
void Delete_Current_Sheet();
void Delete_Current_Folder();
void Rename_Current_Sheet();
void Rename_Current_Folder();
void New_Sheet();
void New_Folder();
// The store manager acts only on the sheet highlighted in the list it
// shows: it opens on the folder of the current sheet; a current sheet of no
// folder shown (a hidden one) is none.
void Show_Folder_Of_Current_Sheet();
// "speichern" with no sheet highlighted saves a new sheet under the typed
// name into the folder shown.  When that folder holds a sheet of that name,
// the user is asked first: "Ja" makes it the sheet the save replaces (true),
// "Nein" and Esc save nothing (false).
bool Confirm_Save_Under_Typed_Name(const char* typed_name);
void Draw_Sheet_List(int area);
void Draw_Folder_Tree(int area);

// Removes the quotes of the store file (« and ») from a typed name, so that
// no free text can end early in the store file.
void Drop_Store_Quotes(char* text);
