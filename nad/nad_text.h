// Small text and path helpers of the NAD readers: whole-line reads that drop
// CR and LF, «»-quoted texts cut to a field width, keyword search, and the
// folder paths built from the desktop variables.
#pragma once

#include <cstdio>

// Reads one line (up to LF or the end of the file) and keeps at most size-1
// characters of it, without its CR/LF; the rest of a longer line is
// consumed.  False at the end of the file when nothing was read.
bool NAD_Read_Line(FILE* stream, char* buffer, int size);

// Skips white space; when the next character is «, reads up to » (not
// kept) or the end of the file and keeps at most size-1 characters (the rest
// of the quoted text is skipped, so values after it still read).  Returns the
// length kept; 0 with an empty buffer when there is no « (that character is
// consumed).
int  NAD_Read_Quoted(FILE* stream, char* buffer, int size);

// True when text begins with key (compared over the key's length).
bool NAD_Begins_With(const char* text, const char* key);

// Rewinds the stream and moves it to the line after the first line that
// begins with key; false when there is none.
bool NAD_Find_Keyword_Line(FILE* stream, const char* key);

// Copies at most size-1 characters and terminates.
void NAD_Copy_Text(char* target, const char* source, int size);

// A heap copy of text (null for null); release with free.
char* NAD_Duplicate(const char* text);

// folder + "/" + the formatted rest; false when the variable is unset or the
// path does not fit.
bool NAD_Make_Path(char* path, int size, const char* variable, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Makes the C locale's numbers current on this thread for the reads and
// writes of a file, whatever the user's locale; the result goes back to
// NAD_Restore_Numbers.
void* NAD_Use_C_Numbers();
void NAD_Restore_Numbers(void* previous);
