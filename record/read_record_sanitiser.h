// The sanitise step for a record that comes from a file (a data sheet of the
// store, a package).  The step calls the sanitiser of every subsystem, so it
// lives in the program's shell (frame/project_record_sanitise.h), which hands
// it here; the store, below those subsystems, calls it through this.
#pragma once

#include "record/project_record.h"

// The shell's Sanitise_Project_Record; nullptr until the shell is linked.
extern void (*READ_RECORD_SANITISER)(Project_Record* record);

// Runs READ_RECORD_SANITISER on the record; stops the program when none is
// set (a link without the shell's step), so no record goes unchecked.
void Sanitise_Read_Record(Project_Record* record);
