// Filing the print list into the open project as a desktop object
// "Druckliste": the host makes the object, the program fills its four files
// and puts the list's PDF beside them.
#include <cstring>
#include <string>

#include "frame/print_filing.h"
#include "record/print_list.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "cp437.h"
#include "nuv_render.h"
#include "quibwin.h"
#include "sheetlib/text_utils.h"
#include "work_files.h"

namespace {

// Copies what Trim_Blanks returns, since the next call reuses its buffer.
void Trimmed(const char* text, char* out, std::size_t size) { std::snprintf(out, size, "%s", Trim_Blanks(text)); }

// A file of the new object, written as the store's save writes: beside its
// place and renamed onto it, or onto the user's own file that a link of the
// user's own there leads to.  Any other link planted in the project folder
// under the file's name is replaced, never followed.
std::string Object_File_Path(const char* object, const char* suffix)
{
    return Write_Target_Of((std::string(object) + suffix).c_str());
}

bool Write_Object_File(const char* object, const char* suffix, const char* const* lines, int count)
{
    Work_File file;
    FILE* stream = Begin_Work_File(&file, Object_File_Path(object, suffix).c_str(), "w");
    if (!stream) return false;
    for (int i = 0; i < count; ++i) std::fprintf(stream, "%s\n", lines[i]);
    return Finish_Work_File(&file);
}

// The new print list in the project folder could not be written.
void Show_Not_Written(const char* object)
{
    char where[PUBLIC_AREA_TEXT_SIZE + 8];
    std::snprintf(where, sizeof where, "%s", object);
    Init_Message_();
    Set_Message_Title_("Fehler");
    Fill_Message_("Die Druckliste konnte nicht vollständig nach"_cp);
    Fill_Message_(where);
    Fill_Message_("geschrieben werden. Prüfen Sie, ob der Projektordner"_cp);
    Fill_Message_("beschreibbar ist und Platz hat.");
    Draw_Message_();
}

// The four files of the new object; false at the first that cannot be
// written (the object's list file, its program level, titles, definition).
bool Fill_Object_Files(const char* object, FILE* list)
{
    Work_File nuv;
    FILE* target = Begin_Work_File(&nuv, Object_File_Path(object, ".nuv").c_str(), "wb");
    if (!target) return false;

    char project[TITLE_SIZE], component[TITLE_SIZE], library[96], trimmed_library[80];
    Trimmed(CURRENT_PROJECT->project_title, project, sizeof project);
    Trimmed(CURRENT_PROJECT->component_title, component, sizeof component);
    Trimmed(LIBRARY_NAME, trimmed_library, sizeof trimmed_library);
    std::snprintf(library, sizeof library, "Bibliothek: %s", trimmed_library);
    Print_Props props;
    Init_Print_Props(&props, 1);
    Set_Print_Prop_Text(&props, 6, project);
    Set_Print_Prop_Text(&props, 7, component);
    Set_Print_Prop_Text(&props, 8, library);
    Set_Print_Prop_Text(&props, 9, "Q7-ZOLT");
    Set_Print_Prop_Text(&props, 10, "Q7-ZOLT");
    char definitions[FOLDER_CAPACITY + 32];
    std::snprintf(definitions, sizeof definitions, "%s/Q7-ZOLT/App0039.def", EXEC_DIR);
    Read_Print_Props_Section(&props, definitions);
    bool ok = Write_Print_Props(target, &props) == 0;
    char buffer[4096];
    std::size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, list)) > 0) ok = std::fwrite(buffer, 1, n, target) == n;
    if (!ok || std::ferror(list)) {
        Abandon_Work_File(&nuv);
        return false;
    }
    if (!Finish_Work_File(&nuv)) return false;

    const char* program_level[] = {"MULTIPROGLEVEL 1.0", "   39 «Q7-ZOLT» «Wind- und Schneelasten»"_cp};
    if (!Write_Object_File(object, ".mpl", program_level, 2)) return false;
    char title[40];
    std::snprintf(title, sizeof title, "%s", Pad_With_Blanks("aus Q7-ZOLT", 32));
    const char* blanks = "                                ";
    const char* titles[] = {title, blanks, blanks, blanks};
    if (!Write_Object_File(object, ".tit", titles, 4)) return false;
    char untrimmed_library[96];
    std::snprintf(untrimmed_library, sizeof untrimmed_library, "Bibliothek: %s", LIBRARY_NAME);
    const char* definition[] = {project, component, untrimmed_library, "Q7-ZOLT", "39"};
    return Write_Object_File(object, "prog.def", definition, 5);
}

// The printed calculation beside the object's files: the PDF that viewing
// the list shows, kept in the project (the one in TEMP is the next print's).
bool File_Print_List_PDF(const char* object, const char* print_list_path)
{
    std::string project, component;
    const char* headers[5];
    Print_Mask_Texts(&project, &component, headers);
    const std::string pdf = Utf8_To_Cp437(Object_File_Path(object, ".pdf"));
    return Render_NUV_To_PDF(print_list_path, pdf.c_str(), headers) == 1;
}

}  // namespace

void Print_Mask_Texts(std::string* project, std::string* component, const char* texts[5])
{
    *project = Without_Print_Escapes(CURRENT_PROJECT->project_title);
    *component = Without_Print_Escapes(CURRENT_PROJECT->component_title);
    texts[0] = project->c_str();
    texts[1] = component->c_str();
    texts[2] = LIBRARY_NAME;
    texts[3] = "Q7-ZOLT";
    texts[4] = "39";
}

void Copy_Print_List_To_Project(const char* print_list_path)
{
    char mask[FOLDER_CAPACITY + 32];
    std::snprintf(mask, sizeof mask, "%s/Q7-ZOLT/DATA/Export.msk", EXEC_DIR);
    const char* created = Create_Desktop_Object(OBJECT_PRINT_LIST, "Druckliste", mask,
                                                "Druckliste aus Q7-ZOLT verschoben");
    if (!created) return;
    char object[PUBLIC_AREA_TEXT_SIZE];
    std::snprintf(object, sizeof object, "%s", created);

    FILE* list = std::fopen(print_list_path, "rb");
    if (!list) return;
    const bool filed = Fill_Object_Files(object, list);
    std::fclose(list);
    if (!filed) {
        Show_Not_Written(object);
        return;
    }
    if (!File_Print_List_PDF(object, print_list_path)) {
        Show_Not_Written((std::string(object) + ".pdf").c_str());
        return;
    }
    Init_Message_();
    Fill_Message_("Die Druckliste wurde");
    Fill_Message_("in den aktuell geöffneten"_cp);
    Fill_Message_("Projektordner kopiert.");
    Draw_Message_();
}
