// The two questions that guard against losing work, asked by the shell when
// the user leaves a data sheet or the program.  Each offers "Ja", "Nein" and
// "Abbrechen" and tells its caller whether it may go on: false when the user
// chose "Abbrechen" (also Esc and the window's close button on the question),
// or chose "Ja" and the save was cancelled or could not be written.  The
// caller then goes back to the program and changes nothing.
#pragma once

#include "record/project_record.h"

// Whether the live record differs from the state of its last open or save
// (or, without a current data sheet, from a new record).  What the pages
// derive when they are built is no change; only what the user enters is.
bool Project_State_Changed();
// A page built anew (a tab chosen, a sheet opened, a new record) derives
// values from the record: v_ref, a takeover, a rebuilt table, clamped and
// zone-derived values.  Given the record as it was before such a build, what
// the build changed in fields the user had left as they were becomes part of
// the state the record is compared with.
void Keep_Derived_Values(const Project_Record* before);
// A new record ("neues Datenblatt"): what was derived for the last one is
// forgotten.
void Forget_Derived_Values();
// "Datenzustand sichern?": asks when the project state changed, and saves
// through the store manager on "Ja".
bool Ask_Save_Project_State();
// "Internen Datenzustand sichern?": asks when the store in memory differs
// from its file (a write that failed), and writes the store file on "Ja".
bool Ask_Save_Store();
