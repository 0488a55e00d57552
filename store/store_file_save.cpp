// Writing the store file "Q7-ZOLT.DAT".  The store is written into a new
// file beside the old one; only when every write, the flush to the disk and
// the close succeeded does the new file replace the old one.  A failure
// keeps the old file, leaves the store marked changed and tells the user.
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "cp437.h"
#include "quibwin.h"
#include "sheetlib/text_utils.h"
#include "store/project_store.h"
#include "store/store_stream.h"

void Show_Store_Save_Failure(const char* path)
{
    Init_Message_();
    Set_Message_Title_("Datenblätter nicht gesichert"_cp);
    Fill_Message_("Die Datei der gespeicherten Datenblätter"_cp);
    Fill_Message_(Utf8_To_Cp437(path).c_str());
    Fill_Message_("konnte nicht geschrieben werden."_cp);
    Fill_Message_("Die bisherige Datei bleibt erhalten."_cp);
    Draw_Message_();
}

namespace {

void Write_Store_Body(FILE* stream)
{
    std::fputs("\n#VERSION\n", stream);
    std::fprintf(stream, " %d\n", STORE_FORMAT_VERSION);
    std::fputs("\n\n#FOLDER\n", stream);
    int32_t id = 0;
    for (Sheet_Folder* f = FOLDER_LIST_HEAD; f != nullptr; f = f->next) {
        f->id = ++id;
        std::fprintf(stream, " %d ", f->id);
        Write_Store_Text(stream, f->name, sizeof f->name);
        std::fputc('\n', stream);
    }
    std::fputs(" 0\n\n#RECORD\n", stream);
    for (Data_Sheet* s = SHEET_LIST_HEAD; s != nullptr; s = s->next) {
        const int32_t folder_id = s->folder != nullptr ? s->folder->id : 0;
        char name[STORE_NAME_SIZE + 1] = {};
        std::memcpy(name, s->name, sizeof s->name);
        const char* trimmed = Trim_Blanks(name);
        std::fprintf(stream, " %d ", folder_id);
        Write_Store_Text(stream, trimmed, STORE_NAME_SIZE);
        std::fputc('\n', stream);
        Write_Project_Record(stream, s->record);
    }
    std::fputc('\n', stream);
}

}  // namespace

void Save_Project_Store()
{
    char path[512];
    char new_path[520];
    std::snprintf(path, sizeof path, "%s", Project_Store_Path());
    std::snprintf(new_path, sizeof new_path, "%s.new", path);

    // A leftover of an interrupted save is replaced; "x" never follows a
    // link that may have taken its place.
    std::remove(new_path);
    FILE* stream = std::fopen(new_path, "wx");
    bool ok = stream != nullptr;
    if (ok) {
        const locale_t previous = Use_C_Number_Locale();
        Write_Store_Body(stream);
        Restore_Number_Locale(previous);
        ok = std::fflush(stream) == 0 && std::ferror(stream) == 0 && fsync(fileno(stream)) == 0;
        if (std::fclose(stream) != 0) ok = false;
        if (ok) ok = std::rename(new_path, path) == 0;
        if (!ok) std::remove(new_path);
    }
    if (!ok) {
        Show_Store_Save_Failure(path);
        return;
    }
    STORE_DIRTY = 0;
}
