// Numbers in the C locale whatever the user's locale: the files the program
// reads and writes and the print list all take "%d" and "%lf" with a point.
#pragma once

#include <clocale>
#include <locale.h>

// The C locale, made once.
locale_t C_Number_Locale();
// Makes the C locale the calling thread's locale; gives back the one before.
locale_t Use_C_Number_Locale();
void Restore_Number_Locale(locale_t previous);
