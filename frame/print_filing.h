// Filing a print list into the open project as a desktop object, the
// desktop host's create-object job behind it, the print properties written
// in front of a filed list, and the attribution of a print to this program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "desktop/host.h"

inline constexpr int32_t OBJECT_PRINT_LIST = -7;

// The host's block, mapped on first use and kept for the run; nullptr when
// it could not be mapped.
extern Public_Area_Block* PUBLIC_AREA;

void Map_Public_Area();
void Flush_Public_Area();

// Asks the host to create an object in the current project (root_path_flag
// 1) or beside the current object (0); the new object's path, or nullptr
// after the job's message.  A path outside the current project's root folder
// is refused.
const char* Perform_CreateObject_Action(int32_t type, const char* name, const char* mask_file,
                                        const char* comment, int32_t root_path_flag);
const char* Create_Desktop_Object(int32_t type, const char* name, const char* mask_file,
                                  const char* comment);

// Files the print list at print_list_path into the project as a "Druckliste",
// with its PDF beside the object's files (the object's path and ".pdf").
void Copy_Print_List_To_Project(const char* print_list_path);

// The five texts of a printed page's header and footer (project title and
// component title without the list's escapes, library, program name and
// number); project and component hold the first two.
void Print_Mask_Texts(std::string* project, std::string* component, const char* texts[5]);

// While flag is 1, the current-object file names this program as the
// object's program; flag 0 writes the file back as it was read.
void Mark_Current_Object(int32_t flag);

inline constexpr int CURRENT_OBJECT_LINE_COUNT = 12;
inline constexpr int CURRENT_OBJECT_LINE_SIZE = 49;   // 48 characters, line end included
extern char CURRENT_OBJECT_LINES[CURRENT_OBJECT_LINE_COUNT][CURRENT_OBJECT_LINE_SIZE];
extern int32_t CURRENT_OBJECT_LINE_TOTAL;

// ---------------------------------------------------------------------------
// Print properties ("#SETPRTPROPS").

inline constexpr int PRINT_PROP_INT_COUNT = 24;
inline constexpr int PRINT_PROP_REAL_COUNT = 5;
inline constexpr int PRINT_PROP_TEXT_COUNT = 15;

struct Print_Prop_Int { int32_t set; int32_t value; };
struct Print_Prop_Real { int32_t set; double value; };
struct Print_Prop_Text { int32_t set; char* buffer; int32_t capacity; };

struct Print_Props {
    int32_t version;
    Print_Prop_Int ints[PRINT_PROP_INT_COUNT];
    Print_Prop_Real reals[PRINT_PROP_REAL_COUNT];
    Print_Prop_Text texts[PRINT_PROP_TEXT_COUNT];
    // The text slots' buffers: 11, 6, 101, 100, 150, 200, 80, 80, 80, 20, 20,
    // 260, 30, 30, 260 characters, terminator included.
    char storage[1428];
};

// Each returns 0, or -1 for a null argument or an index out of range.
int Init_Print_Props(Print_Props* props, int32_t version);
int Set_Print_Prop_Text(Print_Props* props, int k, const char* text);   // nullptr unsets
int Set_Print_Prop_Int(Print_Props* props, int k, int32_t value);
int Read_Print_Props_Section(Print_Props* props, const char* path);
int Write_Print_Props(FILE* stream, const Print_Props* props);           // also -1 when a write fails
