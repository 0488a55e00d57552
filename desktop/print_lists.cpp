// Viewing and printing a print list.  Until the print-list renderer is in
// place, both calls leave the file as it is and only name it on stderr.
#include <cstdio>

#include "quibwin.h"

void Quick_NUV_View_(int mode, const char* file)
{
    (void)mode;
    std::fprintf(stderr, "print list: %s\n", file ? file : "");
}

void Quick_NUV_Files_Print_Ex2_(const char* title, const char* const* files, int a, int count,
                                const char* const* print_properties, int b)
{
    (void)title;
    (void)a;
    (void)print_properties;
    (void)b;
    if (!files) return;
    for (int i = 0; i < count; ++i)
        if (files[i]) std::fprintf(stderr, "print list: %s\n", files[i]);
}
