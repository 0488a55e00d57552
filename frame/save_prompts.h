// The two questions that guard against losing work, asked by the shell when
// the user leaves a data sheet or the program.
#pragma once

// "Datenzustand sichern?": asks, when the live record differs from the state
// of its last open or save (or from a new record), and saves on yes.
void Ask_Save_Project_State();
// "Internen Datenzustand sichern?": asks when the store changed, and writes
// the store file on yes.
void Ask_Save_Store();
