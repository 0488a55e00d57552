// Reading a text file line by line, whatever its line ends (LF or CRLF).
#pragma once
#include <cstdio>

// One line of at most size - 1 characters without its line end; the rest of
// a longer line is skipped.  False at the end of the file.
bool Read_Text_Line(FILE* stream, char* line, int size);
