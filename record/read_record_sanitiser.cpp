#include "record/read_record_sanitiser.h"

#include <cstdio>
#include <cstdlib>

void (*READ_RECORD_SANITISER)(Project_Record* record) = nullptr;

void Sanitise_Read_Record(Project_Record* record)
{
    if (record == nullptr) return;
    // A record from a file is never used unchecked: a program linked without
    // the shell's step stops here rather than read a sheet as it stands.
    if (READ_RECORD_SANITISER == nullptr) {
        std::fputs("Q7-ZOLT: no sanitise step linked for records read from files\n", stderr);
        std::abort();
    }
    READ_RECORD_SANITISER(record);
}
