// The installation's version file "VERSION" in the program folder
// EXEC_DIR/Q7-ZOLT, found whatever the case of its name: its first line
// carries the version from its 18th character on, its second line is
// skipped, later lines beginning with "aktualisiert" carry a two-character
// revision behind a '<'.  Every line also travels in packages.
#pragma once
#include <cstdio>

// Opens the version file for reading; none when it is missing.
FILE* Open_Version_File();

// The version text for the information sheet, "????" without the file
// (a static text, valid until the next call).
const char* Read_Program_Version();
