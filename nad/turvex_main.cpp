// TURVEX: stand-in for the NAD maintenance program.  It lists the NADs the
// main program would offer (the built-ins and the user NAD files in
// DRAM/NADS), marks the one named by its argument, and ends; it changes no
// file.  The main program relies only on its having ended.
#include <cstdio>
#include <cstring>

#include "cp437.h"
#include "nad/nad_list.h"

int main(int argc, char** argv)
{
    const char* active = argc > 1 ? argv[1] : "";
    Build_NAD_List();
    std::printf("%s\n", Cp437_To_Utf8("Nationale Anwendungsdokumente:"_cp).c_str());
    for (int i = 0; i < NAD_COUNT; ++i)
        std::printf("%c %3d  %s\n", std::strcmp(NAD_NAMES[i], active) == 0 ? '*' : ' ', NAD_CODES[i],
                    Cp437_To_Utf8(NAD_NAMES[i]).c_str());
    return 0;
}
