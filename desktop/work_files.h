// The private work folder (TEMP) and the work files in it.
#pragma once

// True when path names a folder that is no symbolic link, belongs to the
// user running the program and is open to nobody else (mode 0700, or
// stricter).  Both programs refuse to start on any other TEMP.
bool Is_Private_Work_Folder(const char* path);
