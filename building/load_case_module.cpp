// Shared helpers of the load-case sections and print pages.
#include "building/load_case_module.h"

#include <cstdint>
#include <cstdio>

#include "basedata/gust_pressure.h"
#include "desktop/cp437.h"
#include "desktop/quibgrft.h"
#include "desktop/quibwin.h"
#include "record/print_list.h"
#include "sheetlib/decimal_format.h"
#include "sheetlib/view_area.h"

int32_t LOAD_CASE_ENABLED_CELL = 1;
int32_t LOAD_CASE_DISABLED_CELL = 0;
int32_t LOAD_CASE_BAR_COLOUR = 0;
int32_t LOAD_CASE_LABEL_COLOUR = 0;
int32_t LOAD_CASE_HINT_COLOUR = 0;

void Resolve_Load_Case_Colours()
{
    if (LOAD_CASE_BAR_COLOUR != 0) return;
    LOAD_CASE_BAR_COLOUR = Nearest_RGB_Color_(69, 143, 134);
    LOAD_CASE_LABEL_COLOUR = Nearest_RGB_Color_(255, 255, 255);
    LOAD_CASE_HINT_COLOUR = Nearest_RGB_Color_(200, 0, 0);
}

int32_t Add_Load_Case_Bar(int32_t area, int32_t* y, const char* title, int32_t* enabled)
{
    return Add_Load_Case_Bar_To(area, y, title, enabled, 5);
}

int32_t Add_Load_Case_Bar_To(int32_t area, int32_t* y, const char* title, int32_t* enabled, int32_t bar_bottom)
{
    Resolve_Load_Case_Colours();
    Add_Filled_Box(area, 10, *y - 12, 497, *y + bar_bottom, LOAD_CASE_BAR_COLOUR);
    Add_Check_Box(area, 34, *y, title, 0x1000 | TEXT_BOLD, LOAD_CASE_LABEL_COLOUR, enabled,
                  &LOAD_CASE_ENABLED_CELL);
    *y += 25;
    return *enabled;
}

static uintptr_t Sketch_Token_Base() { return reinterpret_cast<uintptr_t>(&LOAD_CASE_ENABLED_CELL); }

void* Load_Case_Sketch_Token(int32_t k)
{
    return reinterpret_cast<void*>(Sketch_Token_Base() + 4u * static_cast<uint32_t>(k));
}

int32_t Load_Case_Sketch_Cell(const void* token, int32_t count)
{
    if (token == nullptr) return -1;
    const uintptr_t t = reinterpret_cast<uintptr_t>(token), base = Sketch_Token_Base();
    if (t < base || (t - base) % 4 != 0) return -1;
    const uintptr_t k = (t - base) / 4;
    return k < static_cast<uintptr_t>(count) ? static_cast<int32_t>(k) : -1;
}

void Draw_Sprite_Cell(const char* file, const Sprite_Cell& c, int32_t x1, int32_t y1)
{
    if (c.w == 0) return;
    pxDrawPartialTransparentDIB_(file, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1, x1, y1, x1 + c.w - 1, y1 + c.h - 1,
                                 201, -1, 255, 251, 240);
}

void Format_Load_Case_Prefix(char* out, size_t size, int32_t n)
{
    Decimal_Snprintf(out, size, "%s%d.%d", PRINT_ESC_NUMBERED, PRINT_CHAPTER_NUMBER, n);
}

void Format_Load_Case_Title(char* out, size_t size, int32_t n, const char* title)
{
    char prefix[32];
    Format_Load_Case_Prefix(prefix, sizeof prefix, n);
    Decimal_Snprintf(out, size, "%s %s", prefix, title);
}

void Begin_Load_Case_Page(FILE* fp, const char* title)
{
    NUV_setBookmark_(fp, BOOKMARK_ENTRY, title);
}

void Format_Load_Or_Invalid(char* out, size_t size, const char* format, double c, double q)
{
    if (Is_Valid_Gust_Pressure(q))
        Decimal_Snprintf(out, size, format, c * q);
    else
        Decimal_Snprintf(out, size, "%s", "unzulässig"_cp);
}

static int32_t Clamp_Count(int32_t count, int32_t capacity)
{
    if (count < 1) return 1;
    return count > capacity ? capacity : count;
}

void Apply_List_Action(int32_t* action, int32_t* count, int32_t capacity, List_Row_Swap swap, List_Row_Copy copy)
{
    *count = Clamp_Count(*count, capacity);
    const int32_t a = *action;
    *action = 0;
    if (a <= 0) return;
    const int32_t row = (a - 1) / 3;
    const int32_t k = a - 3 * row;
    if (row > *count - 1) {
        if (*count < capacity) *count += 1;
    } else if (k == LIST_MOVE_DOWN) {
        if (row + 1 < *count) swap(row, row + 1);
    } else if (k == LIST_MOVE_UP) {
        if (row > 0) swap(row, row - 1);
    } else if (k == LIST_DELETE) {
        if (*count > 1) {
            for (int32_t i = row; i + 1 < *count; ++i) copy(i, i + 1);
            *count -= 1;
        }
    }
}
