#include <new>

#include "store/project_store.h"
#include "store/store_manager.h"

Sheet_Folder* Allocate_Folder()
{
    Sheet_Folder* folder = new (std::nothrow) Sheet_Folder{};
    if (folder == nullptr) return nullptr;
    folder->prev = FOLDER_LIST_TAIL;
    if (FOLDER_LIST_TAIL != nullptr) FOLDER_LIST_TAIL->next = folder;
    else FOLDER_LIST_HEAD = folder;
    FOLDER_LIST_TAIL = folder;
    return folder;
}

void Free_Folder(Sheet_Folder* folder)
{
    if (folder == nullptr || folder == &DELETED_SHEETS_FOLDER) return;
    if (CURRENT_FOLDER == folder)
        CURRENT_FOLDER = folder->prev != nullptr ? folder->prev : folder->next;
    if (CLICKED_FOLDER == folder) CLICKED_FOLDER = nullptr;
    // A sheet still filed in the folder is kept among the deleted sheets, so
    // that no sheet ever points to a folder that is gone.
    for (Data_Sheet* s = SHEET_LIST_HEAD; s != nullptr; s = s->next)
        if (s->folder == folder) s->folder = &DELETED_SHEETS_FOLDER;
    if (folder->prev != nullptr) folder->prev->next = folder->next;
    else FOLDER_LIST_HEAD = folder->next;
    if (folder->next != nullptr) folder->next->prev = folder->prev;
    else FOLDER_LIST_TAIL = folder->prev;
    delete folder;
}
