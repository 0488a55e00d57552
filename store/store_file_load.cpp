// Reading the store file "Q7-ZOLT.DAT".  Each section is found by its
// keyword line wherever it stands in the file; the folders are read before
// the sheets, so that every sheet finds its folder.
#include <cstdio>

#include "sheetlib/text_utils.h"
#include "store/example_store.h"
#include "store/project_store.h"
#include "store/store_stream.h"

namespace {

void Read_Folder_Section(FILE* stream)
{
    int32_t id;
    while (Read_Store_Int(stream, &id) && id != 0) {
        Sheet_Folder* folder = Allocate_Folder();
        if (folder == nullptr) return;
        folder->id = id;
        if (!Read_Store_Text(stream, folder->name, sizeof folder->name)) {
            Free_Folder(folder);
            return;
        }
    }
}

void Read_Sheet_Section(FILE* stream)
{
    int32_t id;
    while (Read_Store_Int(stream, &id)) {
        Data_Sheet* sheet = Allocate_Sheet();
        if (sheet == nullptr) return;
        sheet->folder = &DELETED_SHEETS_FOLDER;
        for (Sheet_Folder* f = FOLDER_LIST_HEAD; f != nullptr; f = f->next) {
            if (f->id == id) {
                sheet->folder = f;
                break;
            }
        }
        if (!Read_Store_Text(stream, sheet->name, sizeof sheet->name)) {
            // No sheet line: the section ends here.
            Free_Sheet(sheet);
            return;
        }
        Read_Project_Record(stream, sheet->record, STORE_FILE_VERSION);
    }
}

}  // namespace

void Load_Project_Store()
{
    Remove_Stale_Store_Part();
    STORE_FILE_VERSION = 0;
    FILE* stream = std::fopen(Project_Store_Path(), "rb");
    if (stream == nullptr) {
        Build_Example_Store();
    } else {
        const locale_t previous = Use_C_Number_Locale();
        if (Find_Keyword_Line("#VERSION", stream, nullptr)) {
            int32_t version;
            if (Read_Store_Int(stream, &version)) STORE_FILE_VERSION = version;
        }
        if (Find_Keyword_Line("#FOLDER", stream, nullptr)) Read_Folder_Section(stream);
        if (Find_Keyword_Line("#RECORD", stream, nullptr)) Read_Sheet_Section(stream);
        Restore_Number_Locale(previous);
        std::fclose(stream);
    }
    if (FOLDER_LIST_HEAD != nullptr) CURRENT_FOLDER = FOLDER_LIST_HEAD;
}
