// Writing the store file "Q7-ZOLT.DAT".  The store is written into a new
// file beside the old one; only when every write, the flush to the disk and
// the close succeeded does the new file replace the old one.  A failure
// keeps the old file, leaves the store marked changed and tells the user.
// The new file takes the old file's permission bits; a store reached through
// a link is written beside the link's target, which it then replaces; a
// store the user may not write is reported and left as it is.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "cp437.h"
#include "quibwin.h"
#include "sheetlib/text_utils.h"
#include "store/project_store.h"
#include "store/store_stream.h"
#include "work_files.h"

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

void Remove_Stale_Store_Part()
{
    const std::string new_path = Write_Target_Of(Project_Store_Path()) + ".new";
    struct stat part {};
    if (lstat(new_path.c_str(), &part) == 0 && !S_ISDIR(part.st_mode)) unlink(new_path.c_str());
}

void Save_Project_Store()
{
    // A store reached through the user's own link onto the user's own file
    // is written beside the link's target; any other link is replaced.
    const std::string path = Write_Target_Of(Project_Store_Path());
    const std::string new_path = path + ".new";

    // The new file keeps what the old one is: its permission bits (0600 for
    // a new store).  A store the user may not write is not replaced.
    mode_t mode = 0600;
    struct stat old {};
    bool ok = true;
    if (stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
        // A store of the user's own without its write bit is read-only by
        // the user's choice, for a user who could write it anyway too.
        const bool own_read_only = old.st_uid == geteuid() && (old.st_mode & S_IWUSR) == 0;
        ok = S_ISREG(old.st_mode) && access(path.c_str(), W_OK) == 0 && !own_read_only;
    }

    // A leftover of an interrupted save is replaced; the new file is created
    // new, never through a link that may have taken its place.
    FILE* stream = nullptr;
    if (ok) {
        unlink(new_path.c_str());
        const int fd = Create_Private_File(new_path.c_str());
        if (fd >= 0 && fchmod(fd, mode) == 0) stream = fdopen(fd, "w");
        if (stream == nullptr && fd >= 0) close(fd);
        ok = stream != nullptr;
    }
    if (ok) {
        const locale_t previous = Use_C_Number_Locale();
        Write_Store_Body(stream);
        Restore_Number_Locale(previous);
        ok = std::fflush(stream) == 0 && std::ferror(stream) == 0 && fsync(fileno(stream)) == 0;
        if (std::fclose(stream) != 0) ok = false;
        if (ok) ok = std::rename(new_path.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        unlink(new_path.c_str());
        Show_Store_Save_Failure(path.c_str());
        return;
    }
    STORE_DIRTY = 0;
}
