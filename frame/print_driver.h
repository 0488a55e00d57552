// The print request of the program: the selection sheet "Optionen zur
// Systemdruckliste", the driver that writes the print list chapter by
// chapter, and the chapter "Basisdaten" with its remarks block.
#pragma once

#include <cstdint>
#include <cstdio>

#include "record/print_list.h"

// The print request of "aktuelles Datenblatt drucken": selection sheet,
// print list, then print, view or filing into the project.
void Print_Data_Sheet();

// Results of the selection sheet.
enum Print_Mode : int {
    PRINT_MODE_CANCEL = 0,
    PRINT_MODE_PRINT = 1,
    PRINT_MODE_VIEW = 2,
    PRINT_MODE_PROJECT = 3
};

// The selection sheet "Optionen zur Systemdruckliste"; returns a Print_Mode.
int Run_Print_Selection_Sheet();
void Init_Print_Tree_Colours();
void Init_Print_Sheet_Colours();

// ---------------------------------------------------------------------------
// The writers behind Print_Data_Sheet.

// The whole print list into an open stream: the header, the start bookmark,
// then the chapters of the set print options, PRINT_CHAPTER_NUMBER counting
// from 1 and advanced after each chapter.  Numbers in the C locale.
void Write_Print_List(FILE* stream);

// The chapter "Basisdaten" of the live project.
void Print_Base_Data_Chapter(FILE* stream);

// The block "wichtige Anmerkungen" of remark `remark_no` from the remarks
// file `path` (nothing when the file or the remark is not there).
void Print_Remarks_Block(FILE* stream, const char* path, int32_t remark_no);
