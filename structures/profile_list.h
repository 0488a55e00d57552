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

// Adds row i of count rows at *x0, *y and leaves *y below it.
typedef void (*Profile_List_Row_Adder)(int32_t area, int32_t x0, int32_t* y, int32_t i, int32_t count);

// The whole section: the pending action carried out, the section bar with
// its check box bound to *enabled, the count held to at least 1, and while
// enabled each row (add_row) and the append button below the last; y ends
// below the section.
void Build_Profile_List(const Profile_List& list, int32_t area, int32_t* y, int32_t* count, int32_t* enabled,
                        Profile_List_Row_Adder add_row);
// The bar that ends a row; y += 10.
void End_Profile_List_Row(int32_t area, int32_t* y);
void Add_Profile_List_Row_Buttons(const Profile_List& list, int32_t area, int32_t x0, int32_t Y0, int32_t i,
                                  int32_t count);
