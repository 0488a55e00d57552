// Starting the NAD editor TURVEX (in the folder EXEC), the message that
// says what the editor button does here, and the flag of the active NAD.
#include <cstdio>
#include <string>

#include "cp437.h"
#include "nad/nad_list.h"
#include "nad/nad_record.h"
#include "nad/nad_text.h"
#include "quibwin.h"

void Start_NAD_Editor()
{
    char program[1024];
    if (!NAD_Make_Path(program, sizeof program, "EXEC", "TURVEX")) return;
    // The name travels as one argument of its own, never through a shell.
    const char* name = Get_Active_NAD_Name();
    const char* argv[] = {program, name ? name : "", nullptr};
    VKDSpawnv_(0, program, argv);
}

namespace {

constexpr int LISTED_USER_NADS = 10;   // the message names at most these user NAD files

void Fill_NAD_File_Line(bool made, const char* path, const char* name)
{
    if (!made) return;
    const std::string line = "  " + Utf8_To_Cp437(path) + "  (" + (name ? name : "") + ")";
    Fill_Message_(line.c_str());
}

}  // namespace

void Show_NAD_Files_Message()
{
    Init_Message_();
    Set_Message_Title_("Anwendungsdokumente bearbeiten");
    Fill_Message_("Einen Editor für die Anwendungsdokumente hat"_cp);
    Fill_Message_("dieses System nicht. Sie sind Textdateien:"_cp);
    char path[1024];
    int users = 0;
    for (int i = 0; i < NAD_COUNT; ++i) {
        const int number = NAD_FILE_NUMBERS[i];
        if (number == 0) {
            const char* file = NAD_CODES[i] == NAD_CODE_EC_STANDARD ? "Standard" : "Deutschland";
            Fill_NAD_File_Line(Make_Builtin_NAD_Path(path, sizeof path, file), path, NAD_NAMES[i]);
        } else if (++users <= LISTED_USER_NADS) {
            Fill_NAD_File_Line(Make_User_NAD_Path(path, sizeof path, number), path, NAD_NAMES[i]);
        }
    }
    if (users > LISTED_USER_NADS) {
        const std::string more = "  und " + std::to_string(users - LISTED_USER_NADS) + " weitere im selben Ordner";
        Fill_Message_(more.c_str());
    }
    if (users == 0 && NAD_Make_Path(path, sizeof path, "DRAM", "NADS")) {
        Fill_Message_("Eigene Anwendungsdokumente (1.NAD, 2.NAD, ...)");
        Fill_Message_(("  im Ordner " + Utf8_To_Cp437(path)).c_str());
    }
    Draw_Message_();
}

void Draw_Active_NAD_Flag(int x1, int y1, int x2, int y2)
{
    char strip[1024];
    if (ACTIVE_NAD_CODE < 0 || ACTIVE_NAD_CODE > 1000) return;   // no row of the strip
    if (!NAD_Make_Path(strip, sizeof strip, "DATA", "NAD/EuroFlags.bmp")) return;
    const int top = 19 * ACTIVE_NAD_CODE;
    pxDrawPartialTransparentDIB_(strip, 0, top, 24, top + 18, x1, y1, x2, y2, 0, 0, 255, 251, 240);
}
