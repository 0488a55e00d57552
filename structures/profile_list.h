// A list of profiles on the "Wind(2)" page: the rows of one section, each
// with its move-down, move-up and delete buttons, the append button below
// the last row, and the pending list action that the next build carries out
// first (add, delete, move, the count held to 1..capacity).  The sharp-edged
// and the regular polygonal sections are such lists.
#pragma once

#include <cstdint>

#include "building/load_case_module.h"

// One button of the list: its place relative to the row's top left (the
// append button: relative to the list's x0 and the y below the last row),
// its size and the column of its glyph in the section's sprite sheet.
struct Profile_List_Button {
    int32_t dx, dy, w, h;
    int32_t sprite_x;
};

struct Profile_List {
    const char* title;            // the section bar's title
    const char* picture;          // the sprite sheet of the buttons
    Profile_List_Button down, up, remove, append;
    int32_t* action;              // the pending list action (0: none)
    int32_t capacity;             // rows at most
    List_Row_Swap swap;
    List_Row_Copy copy;
};

// The pending action carried out, the section bar with its check box bound
// to *enabled, the count held to at least 1.  Returns *enabled: 0 means the
// section ends with its bar; else *y is where the first row starts.
int32_t Begin_Profile_List(const Profile_List& list, int32_t area, int32_t* y, int32_t* count, int32_t* enabled);
// The three row buttons of row i of count rows, the row's top left at (x0, Y0).
void Add_Profile_List_Row_Buttons(const Profile_List& list, int32_t area, int32_t x0, int32_t Y0, int32_t i,
                                  int32_t count);
// The append button at (x0 + dx, *y) below the last row; y += 35.
void Add_Profile_List_Append_Button(const Profile_List& list, int32_t area, int32_t x0, int32_t* y, int32_t count);
