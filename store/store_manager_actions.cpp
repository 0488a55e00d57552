// The folder and sheet operations of the store manager.
#include <cstring>
#include <string>

#include "cp437.h"
#include "quibwin.h"
#include "store/store_manager.h"
#include "store/store_stream.h"

void New_Folder()
{
    Sheet_Folder* folder = Allocate_Folder();
    if (folder == nullptr) return;
    CURRENT_FOLDER = folder;
    Set_Fixed_Text(folder->name, STORE_NAME_SIZE, "neuer Ordner");
    Edit_Name_Dialog(folder->name, "neuer Ordner");
    STORE_DIRTY = 1;
    CURRENT_SHEET = nullptr;
}

void New_Sheet()
{
    if (CURRENT_FOLDER == nullptr) return;
    Data_Sheet* sheet = Allocate_Sheet();
    if (sheet == nullptr) return;
    CURRENT_SHEET = sheet;
    Set_Fixed_Text(sheet->name, STORE_NAME_SIZE, "neues Datenblatt");
    Edit_Name_Dialog(sheet->name, "neues Datenblatt");
    sheet->folder = CURRENT_FOLDER;
    Reset_Project_Record(sheet->record);
    STORE_DIRTY = 1;
}

void Rename_Current_Folder()
{
    if (CURRENT_FOLDER == nullptr) return;
    Edit_Name_Dialog(CURRENT_FOLDER->name, "Ordner umbenennen");
    STORE_DIRTY = 1;
}

void Rename_Current_Sheet()
{
    if (CURRENT_SHEET == nullptr) return;
    Edit_Name_Dialog(CURRENT_SHEET->name, "Datenblatt umbenennen");
    STORE_DIRTY = 1;
}

void Delete_Current_Sheet()
{
    if (CURRENT_SHEET == nullptr) return;
    Init_Message_();
    Set_Message_Title_(CURRENT_SHEET->name);
    Fill_Message_("Datenblatt löschen?"_cp);
    if (!Answer_is_Yes_(1)) return;
    Free_Sheet(CURRENT_SHEET);   // also empties the clipboard when it held the sheet
    STORE_DIRTY = 1;
}

void Delete_Current_Folder()
{
    Sheet_Folder* folder = CURRENT_FOLDER;
    if (folder == nullptr) return;
    bool holds_sheets = false;
    for (Data_Sheet* s = SHEET_LIST_HEAD; s != nullptr; s = s->next)
        if (s->folder == folder) holds_sheets = true;
    Init_Message_();
    Set_Message_Title_(folder->name);
    if (holds_sheets) {
        Set_Message_Symbol_(2, 1, 10, 10);
        Fill_Message_("Es befinden sich noch");
        Fill_Message_("Datenblätter im Ordner!"_cp);
        Fill_Message_(" ");
    }
    Fill_Message_("Ordner löschen?"_cp);
    if (!Answer_is_Yes_(holds_sheets ? 0 : 1)) return;
    for (Data_Sheet* s = SHEET_LIST_HEAD; s != nullptr;) {
        Data_Sheet* next = s->next;
        if (s->folder == folder) Free_Sheet(s);
        s = next;
    }
    Free_Folder(folder);
    STORE_DIRTY = 1;
    CURRENT_SHEET = nullptr;
}

void Paste_Sheet()
{
    if (CLIPBOARD_SHEET == nullptr || CURRENT_FOLDER == nullptr) return;
    if (CLIPBOARD_MODE == 1) {
        CLIPBOARD_SHEET->folder = CURRENT_FOLDER;
        CURRENT_SHEET = CLIPBOARD_SHEET;
    } else {
        Data_Sheet* copy = Allocate_Sheet();
        if (copy != nullptr) {
            std::memcpy(copy->name, CLIPBOARD_SHEET->name, sizeof copy->name);
            *copy->record = *CLIPBOARD_SHEET->record;
            copy->folder = CURRENT_FOLDER;
            CURRENT_SHEET = copy;
        }
    }
    CLIPBOARD_SHEET = nullptr;
    STORE_DIRTY = 1;
}

void Show_Folder_Of_Current_Sheet()
{
    if (CURRENT_SHEET == nullptr) return;
    for (Sheet_Folder* f = FOLDER_LIST_HEAD; f != nullptr; f = f->next) {
        if (f == CURRENT_SHEET->folder) {
            CURRENT_FOLDER = f;
            return;
        }
    }
    CURRENT_SHEET = nullptr;
}

bool Confirm_Save_Under_Typed_Name(const char* typed_name)
{
    Data_Sheet* same = Find_Sheet_In_Folder(CURRENT_FOLDER, typed_name);
    if (same == nullptr) return true;
    const std::string folder_line = std::string("Im Ordner \"") + CURRENT_FOLDER->name + "\" gibt es schon";
    Init_Message_();
    Set_Message_Title_(same->name);
    Fill_Message_(folder_line.c_str());
    Fill_Message_("ein Datenblatt dieses Namens.");
    Fill_Message_("Soll es ersetzt werden?");
    if (!Answer_is_Yes_(0)) return false;
    CURRENT_SHEET = same;
    return true;
}
