// The current desktop object: the object of the desktop the program was
// started for, described by the current-object file.  The file is named by
// the variable QUIBOBJ, else it is "#CURRENT.OBJ" in the folder TEMP.  It is
// a text file (code page 437) of up to 12 lines, each at most 47 characters
// before its line end; a longer line counts as several lines, cut after 48
// bytes, just as the program's print attribution reads and rewrites it.
//
//   line 1  identification: the desktop path of the object itself
//   line 2  root path: the desktop path of the project folder holding it
//   line 3  filer name: the name of the object's filer (library)
//   line 4  program name: the program the object belongs to
//   line 5  private data path: the object's own data folder
//   line 6 to 12  kept for the desktop, not read here
//
// The file is read on the first query of a run and kept: printing rewrites
// line 4 with the program's own name for a while, and the object must not
// change under the program's feet.
#include <cstdio>
#include <cstring>
#include <string>

#include "quibwin.h"
#include "vkd_internal.h"

namespace {

enum {
    CUROB_LINE_IDENTIFICATION = 0,
    CUROB_LINE_ROOTPATH = 1,
    CUROB_LINE_FILERNAME = 2,
    CUROB_LINE_PROGRAMNAME = 3,
    CUROB_LINE_PRIVAT_DATAPATH = 4,
    CUROB_LINE_COUNT = 12,
    CUROB_LINE_CAPACITY = 49   // 48 characters, line end included, and the terminator
};

bool CUROB_READ = false;
std::string CUROB_LINES[CUROB_LINE_COUNT];

std::string Current_Object_File()
{
    const char* named = VKDGetEnv_("QUIBOBJ");
    if (named && named[0]) return Vkd_Path_From_Windows(named);
    const char* temp = VKDGetEnv_("TEMP");
    if (!temp || !temp[0]) return "";
    return Vkd_Path_From_Windows(temp) + "/#CURRENT.OBJ";
}

void Read_Current_Object()
{
    if (CUROB_READ) return;
    CUROB_READ = true;
    for (std::string& line : CUROB_LINES) line.clear();
    const std::string path = Current_Object_File();
    if (path.empty()) return;
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return;
    char chunk[CUROB_LINE_CAPACITY];
    for (int i = 0; i < CUROB_LINE_COUNT && std::fgets(chunk, sizeof chunk, file); ++i) {
        std::size_t n = std::strlen(chunk);
        while (n > 0 && (chunk[n - 1] == '\n' || chunk[n - 1] == '\r')) --n;
        CUROB_LINES[i].assign(chunk, n);
    }
    std::fclose(file);
}

const char* Current_Object_Line(int index)
{
    Read_Current_Object();
    return CUROB_LINES[index].c_str();
}

}  // namespace

void Vkd_Reload_Current_Object()
{
    CUROB_READ = false;
}

const char* CurOb_Identification_() { return Current_Object_Line(CUROB_LINE_IDENTIFICATION); }
const char* CurOb_Rootpath_() { return Current_Object_Line(CUROB_LINE_ROOTPATH); }
const char* CurOb_Filername_() { return Current_Object_Line(CUROB_LINE_FILERNAME); }
const char* CurOb_Programname_() { return Current_Object_Line(CUROB_LINE_PROGRAMNAME); }
const char* CurOb_Privat_Datapath_() { return Current_Object_Line(CUROB_LINE_PRIVAT_DATAPATH); }
