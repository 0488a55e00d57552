#include <new>

#include "store/project_store.h"
#include "store/store_manager.h"

Data_Sheet* Allocate_Sheet()
{
    Data_Sheet* sheet = new (std::nothrow) Data_Sheet{};
    if (sheet == nullptr) return nullptr;
    sheet->record = new (std::nothrow) Project_Record{};
    if (sheet->record == nullptr) {
        delete sheet;
        return nullptr;
    }
    sheet->prev = SHEET_LIST_TAIL;
    if (SHEET_LIST_TAIL != nullptr) SHEET_LIST_TAIL->next = sheet;
    else SHEET_LIST_HEAD = sheet;
    SHEET_LIST_TAIL = sheet;
    return sheet;
}

void Free_Sheet(Data_Sheet* sheet)
{
    if (sheet == nullptr) return;
    if (CURRENT_SHEET == sheet) CURRENT_SHEET = sheet->prev != nullptr ? sheet->prev : sheet->next;
    // No pointer to the sheet outlives it.
    if (CLICKED_SHEET == sheet) CLICKED_SHEET = nullptr;
    if (CLIPBOARD_SHEET == sheet) CLIPBOARD_SHEET = nullptr;
    if (MANAGER_ENTRY_SHEET == sheet) MANAGER_ENTRY_SHEET = nullptr;
    if (sheet->prev != nullptr) sheet->prev->next = sheet->next;
    else SHEET_LIST_HEAD = sheet->next;
    if (sheet->next != nullptr) sheet->next->prev = sheet->prev;
    else SHEET_LIST_TAIL = sheet->prev;
    delete sheet->record;
    delete sheet;
}
