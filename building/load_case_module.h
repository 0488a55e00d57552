// The pattern every wind load case of the other structures follows, and the
// small helpers its modules share.
//
// A load case is one module with
//   Build_<Case>_Section(area, &y)  its section on a page: the header bar with
//                                   the enable check box (Add_Load_Case_Bar),
//                                   and while enabled the clamps of its inputs,
//                                   its fields, the calculation and the result
//                                   lines;
//   Compute_<Case>...()             the calculation from the live record into
//                                   the module's results (never the record),
//                                   run on every build and every print;
//   Print_<Case>_Page(fp, n)        its numbered section of the wind chapter,
//                                   titled with Format_Load_Case_Title and
//                                   bookmarked by Begin_Load_Case_Page;
//   Draw_<Case>_Sketch(...)         the variant picture, where it has one.
// The cases with lists of profiles keep one pending list action, stored by
// the row buttons (List_Action_Value) and carried out at the top of the next
// build (Apply_List_Action).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The enable cells of the items: every item points at one of them.
extern int32_t LOAD_CASE_ENABLED_CELL;    // always 1
extern int32_t LOAD_CASE_DISABLED_CELL;   // always 0: the item is greyed out

// Colours of meaning shared by the sections, resolved on the first call of
// Resolve_Load_Case_Colours (LOAD_CASE_BAR_COLOUR is 0 until then).
extern int32_t LOAD_CASE_BAR_COLOUR;      // section bar RGB 69, 143, 134
extern int32_t LOAD_CASE_LABEL_COLOUR;    // bar label, white
extern int32_t LOAD_CASE_HINT_COLOUR;     // hints and warnings RGB 200, 0, 0
void Resolve_Load_Case_Colours();

// Text styles of the result lines.
inline constexpr int32_t LOAD_CASE_BODY_STYLE = 0x1000;
inline constexpr int32_t LOAD_CASE_LINE_STYLE = 0x1003 | 0x40000;     // ordinary line, shadowed
inline constexpr int32_t LOAD_CASE_CLAUSE_STYLE = 0x1006 | 0x40000;   // clause and remarks
inline constexpr int32_t LOAD_CASE_FORCE_STYLE = 0x1003 | 0x10000;    // the resultant force, bold

// The header bar at *y (box x 10..497, y-12..y+5) with the check box of the
// section bound to *enabled; y += 25.  Returns *enabled: 0 means the section
// ends with its bar.
int32_t Add_Load_Case_Bar(int32_t area, int32_t* y, const char* title, int32_t* enabled);
// The same with a bar that ends bar_bottom pixels below y (the list
// sections' bars end at y + 4).
int32_t Add_Load_Case_Bar_To(int32_t area, int32_t* y, const char* title, int32_t* enabled, int32_t bar_bottom);

// ---- sketches cut from a sprite sheet -------------------------------------
// A cell of a sprite sheet; a width of 0 draws nothing.
struct Sprite_Cell {
    int32_t x, y, w, h;
};
// The user datum of the draw area that shows cell k: a token base + 4k
// formed on the address of LOAD_CASE_ENABLED_CELL; tokens are only compared
// with that address, never read through.
void* Load_Case_Sketch_Token(int32_t k);
// The cell number a token stands for, or -1 (no token, or k ≥ count).
int32_t Load_Case_Sketch_Cell(const void* token, int32_t count);
// Copies the cell unscaled to (x1, y1) with RGB 255, 251, 240 transparent.
void Draw_Sprite_Cell(const char* file, const Sprite_Cell& cell, int32_t x1, int32_t y1);

// "╬@<chapter>.<n>" of a print page.
void Format_Load_Case_Prefix(char* out, size_t size, int32_t n);
// "<prefix> <title>": the section title of a print page.
void Format_Load_Case_Title(char* out, size_t size, int32_t n, const char* title);
// The entry bookmark of a print page with its title.
void Begin_Load_Case_Page(FILE* fp, const char* title);

// "%.2f kN/m²"-like text of a load c·q, or "unzulässig" when q is a marker
// of an invalid gust pressure (never a load computed from it).
void Format_Load_Or_Invalid(char* out, size_t size, const char* format, double c, double q);

// ---- list actions -------------------------------------------------------
inline constexpr int32_t LIST_MOVE_DOWN = 1;
inline constexpr int32_t LIST_MOVE_UP = 2;
inline constexpr int32_t LIST_DELETE = 3;

// The value a row button stores: 3·row + kind; the append button below the
// rows stores 3·count + 1.
inline int32_t List_Action_Value(int32_t row, int32_t kind) { return 3 * row + kind; }

// Exchanges rows i and j in every array of the list.
typedef void (*List_Row_Swap)(int32_t i, int32_t j);
// Gives row to the values of row from in every array of the list.
typedef void (*List_Row_Copy)(int32_t to, int32_t from);

// Carries out *action on a list of *count rows (capacity rows at most) and
// clears it: a row past the last appends one (the new row keeps what the
// arrays hold there), else down, up or delete (the rows behind the deleted
// one move up by one place; the former last place keeps its values, so an
// append right after a delete brings back the former last row's values).
// The count is held to 1..capacity before and after.
void Apply_List_Action(int32_t* action, int32_t* count, int32_t capacity, List_Row_Swap swap, List_Row_Copy copy);
