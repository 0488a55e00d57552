// The value readers and writers of the store file and the package body.
// Numbers are read and written in the C locale whatever the user's locale;
// a reader that meets no value consumes nothing but blanks and reports 0.
#pragma once

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <locale.h>

#include "record/c_number_locale.h"

// Skips blanks, tabs, carriage returns and line ends; returns the next byte
// without taking it (EOF at the end).
int Peek_After_Blanks(FILE* stream);

// A decimal integer ("%d"); a value beyond the int32 range is clamped to it.
int Read_Store_Int(FILE* stream, int32_t* value);
// A floating-point number ("%lf").
int Read_Store_Double(FILE* stream, double* value);
// A «text» into a field of the given capacity (at most capacity - 1
// characters kept, NUL-terminated, the rest of the field zeroed).  Fails,
// leaving the field as it was, when the next value is not a «text».
int Read_Store_Text(FILE* stream, char* field, int capacity);

// Writes the text of a field between « and »; a « or » inside the text is
// left out, so that the text can not end early when it is read back.
void Write_Store_Text(FILE* stream, const char* field, int capacity);

// Puts a text into a fixed-width field: at most capacity - 1 characters,
// the rest of the field zeroed (so that whole records compare equal).
void Set_Fixed_Text(char* field, int capacity, const char* text);
