// The row filters of the table (visible flag of every record) and the
// region tree of "ZOLT-Tree.DAT" that names a key's state and district.
#pragma once

#include <cstdint>

#include "zonedb/municipality_table.h"

namespace zonedb {

enum Filter_Operator : int32_t {
    FILTER_GREATER = 0,
    FILTER_GREATER_EQUAL = 1,
    FILTER_EQUAL = 2,
    FILTER_LESS_EQUAL = 3,
    FILTER_LESS = 4
};

// The name pattern takes a whole municipality name (the table's names have
// at most 99 characters).
inline constexpr int NAME_PATTERN_CHARS = 99;
// The name field shows this many characters and scrolls beyond them.
inline constexpr int NAME_PATTERN_SHOWN = 14;

struct Number_Filter {
    int32_t on;
    int32_t op;
    char number[7];
};

struct Row_Filter_Settings {
    int32_t all_off;
    int32_t key_on;
    char key_pattern[9];
    int32_t name_on;
    char name_pattern[NAME_PATTERN_CHARS + 1];
    Number_Filter postcode, area, longitude, latitude, height;
    int32_t wind_on, wind_zone;
    int32_t snow_on, snow_zone;
};

extern Row_Filter_Settings ROW_FILTER;

// The settings at program start.
Row_Filter_Settings Initial_Row_Filter();

void Apply_Row_Filters();
void Clear_Row_Filters();

// The name pattern rule: trimmed of blanks; '*' anywhere matches any run of
// characters (none too), '?' any one character, letters a to z in any case,
// every other character itself.  A blank pattern matches only a blank name.
bool Name_Matches_Pattern(const char* name, const char* pattern);
// The key pattern rule: each of 8 positions '?' or the key's digit.
bool Key_Matches_Pattern(int32_t key, const char* pattern);

// ---- region tree --------------------------------------------------------------
struct Region_Node {
    int32_t expanded;
    int32_t style;
    char* text;              // 8-character pattern, terminator, name
    Region_Node* first_child;
    Region_Node* last_child;
    Region_Node* next;
    Region_Node* prev;
};

extern Region_Node REGION_TREE_ROOT;
extern int32_t REGION_TREE_LOADED;
extern intptr_t SELECTED_REGION_NODE;   // Region_Node*, bound to click areas
extern intptr_t TOGGLED_REGION_NODE;

inline const char* Region_Name(const Region_Node* node) { return node->text + 9; }

Region_Node* Append_Region_Node(Region_Node* parent);
void Load_Region_Tree();
// Empties the tree (tests load another file).
void Forget_Region_Tree();

// State and district names of a key; "keine Zuordnung" where not found.
void Lookup_State_And_District(int32_t key, char* state, char* district, int size);

}  // namespace zonedb
