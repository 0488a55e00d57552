// Importing the data sheet of a package into the current folder.
#include <cstdio>

#include "sheetlib/text_utils.h"
#include "store/package_file.h"
#include "store/project_store.h"
#include "store/store_stream.h"

void Import_Sheet_From_Package(FILE* stream)
{
    if (CURRENT_FOLDER == nullptr || stream == nullptr) return;
    // A package whose data does not begin with the sheet's «name» is no
    // data sheet: nothing is imported.
    char name[STORE_NAME_SIZE] = {};
    if (!Read_Store_Text(stream, name, STORE_NAME_SIZE)) return;
    Data_Sheet* sheet = Allocate_Sheet();
    if (sheet == nullptr) return;
    Set_Fixed_Text(sheet->name, STORE_NAME_SIZE, name);
    sheet->folder = CURRENT_FOLDER;
    Read_Project_Record(stream, sheet->record, STORE_FORMAT_VERSION);
    CURRENT_SHEET = sheet;
    STORE_DIRTY = 1;
}

void Import_Package(const char* path)
{
    FILE* stream = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (stream == nullptr) return;
    if (Find_Keyword_Line("END#", stream, nullptr)) Import_Sheet_From_Package(stream);
    std::fclose(stream);
}
