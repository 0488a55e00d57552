// The desktop folders of the main program, filled at start.
#pragma once

inline constexpr int FOLDER_CAPACITY = 260;

extern char EXEC_DIR[FOLDER_CAPACITY];   // installation folder (EXEC)
extern char DATA_DIR[FOLDER_CAPACITY];   // EXEC_DIR + "/Q7-ZOLT/DATA"
extern char DRAM_DIR[FOLDER_CAPACITY];   // user data folder (DRAM)
extern char TEMP_DIR[FOLDER_CAPACITY];   // work folder (TEMP)
extern char LIBRARY_NAME[66];            // filer name of the current object, 25 characters

// Reads EXEC, DRAM and TEMP from the desktop in this order and forms
// DATA_DIR; 1 when all three are there.  0 when one is missing, too long,
// (TEMP) no private work folder (Is_Private_Work_Folder) or (DRAM) a folder
// others may write into (Is_Own_Data_Folder): a console line says which and
// how to start the program, which then ends with a failure.
int Read_Program_Folders();
