// The print request: the selection sheet, the print list written chapter by
// chapter into TEMP, then printed, shown or filed into the project.
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "building/wind_chapter.h"
#include "frame/frame_calls.h"
#include "frame/print_filing.h"
#include "frame/print_driver.h"
#include "snow/snow_chapter.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "quibwin.h"
#include "work_files.h"

namespace {

// The message of a print list that could not be opened or written.
void Say_Print_List_Not_Written(const char* path)
{
    Init_Message_();
    Fill_Message_("Dateieröffnungsfehler in Datei"_cp);
    Fill_Message_(path);
    Fill_Message_("Die Position kann nicht gedruckt werden");
    Draw_Message_();
}

void Write_Chapters(FILE* stream)
{
    // The list's numbers have a decimal point whatever the user's locale.
    locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    locale_t previous = c_locale ? uselocale(c_locale) : static_cast<locale_t>(0);

    std::fputs(PRINT_LIST_HEADER, stream);
    NUV_setBookmark_(stream, BOOKMARK_START, nullptr);
    PRINT_CHAPTER_NUMBER = 1;
    if (PRINT_OPT_BASE_DATA) {
        Print_Base_Data_Chapter(stream);
        PRINT_CHAPTER_NUMBER += 1;
    }
    if (PRINT_OPT_WIND) {
        Print_Wind_Chapter(stream);
        PRINT_CHAPTER_NUMBER += 1;
    }
    if (PRINT_OPT_SNOW) {
        Print_Snow_Chapter(stream);
        PRINT_CHAPTER_NUMBER += 1;
    }

    if (c_locale) {
        uselocale(previous);
        freelocale(c_locale);
    }
}

}  // namespace

void Write_Print_List(FILE* stream)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (memory == nullptr) {
        Write_Chapters(stream);
        return;
    }
    Write_Chapters(memory);
    std::fclose(memory);
    const std::string guarded = Guard_Printed_Numbers(buffer, size);
    std::free(buffer);
    std::fwrite(guarded.data(), 1, guarded.size(), stream);
}

void Print_Data_Sheet()
{
    const int selection = Run_Print_Selection_Sheet();
    if (selection == PRINT_MODE_CANCEL) return;

    char path[FOLDER_CAPACITY + 16];
    std::snprintf(path, sizeof path, "%s/Q7-ZOLT.NUV", TEMP_DIR);
    Work_File list;
    FILE* stream = Begin_Work_File(&list, path, "w");
    if (!stream) {
        Say_Print_List_Not_Written(path);
        return;
    }
    PRINT_LIST_STREAM = stream;
    Write_Print_List(stream);
    PRINT_LIST_STREAM = nullptr;
    if (!Finish_Work_File(&list)) {
        Say_Print_List_Not_Written(path);
        return;
    }

    if (selection == PRINT_MODE_PROJECT) {
        Copy_Print_List_To_Project(path);
        return;
    }
    Mark_Current_Object(1);
    // The list on the screen carries the header and footer of the printed
    // one; the project's texts without the print list's escape byte.
    std::string project, component;
    const char* headers[5];
    Print_Mask_Texts(&project, &component, headers);
    if (selection == PRINT_MODE_VIEW) {
        Set_NUV_View_Headers(headers);
        Quick_NUV_View_(0, path);
    } else {
        const char* files[1] = {path};
        Quick_NUV_Files_Print_Ex2_("Druckliste", files, 0, 1, headers, 0);
    }
    Mark_Current_Object(0);
}
