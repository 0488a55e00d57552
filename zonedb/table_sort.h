// The order of the table: sort column and direction, the row comparison,
// and the cell texts of the twelve columns.
#pragma once

#include <cstdint>

#include "zonedb/municipality_table.h"

namespace zonedb {

inline constexpr int32_t SORT_ASCENDING = 1;
inline constexpr int32_t SORT_DESCENDING = 2;
inline constexpr int TABLE_COLUMN_COUNT = 12;

struct Table_Column {
    int32_t x0, x1;
    const char* title;
    int32_t cell_x;
    int32_t right_aligned;
};

extern const Table_Column TABLE_COLUMNS[TABLE_COLUMN_COUNT];
extern int32_t SORT_COLUMN;
extern int32_t SORT_DIRECTION;

// Writes the sort form of a name (umlauts as two letters, ß as "sz").
void Fold_Umlauts(char* destination, const char* name);
// -1, 0 or 1 by SORT_COLUMN and SORT_DIRECTION.
int Compare_Rows(const Municipality_Record* a, const Municipality_Record* b);
// Sorts ROW_INDEX by Compare_Rows: a merge sort, stable, so that rows that
// compare equal keep their order whatever the comparison returns.
void Sort_Row_Index();

// The text of one cell of the table (column 0 to 11).
void Cell_Text(const Municipality_Record* m, int column, char* out, int size);

}  // namespace zonedb
