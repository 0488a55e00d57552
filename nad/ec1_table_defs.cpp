// The table-definition file "ZOLT-Tabs.def": one "#TAB k" block per table
// with two title lines, two lines of four layout integers and the size line
// "rows cols unit".  A definition whose shape is not the one its consumers
// read, or whose block is cut short, counts as no definition.
#include <cstdlib>
#include <cstring>

#include "nad/ec1_tables.h"
#include "nad/nad_text.h"

namespace {

void Free_Table_Def(NAD_Table_Def* def)
{
    if (!def) return;
    std::free(def->title1);
    std::free(def->title2);
    std::free(def->set_name);
    std::free(def->unit);
    std::free(def->values);
    std::free(def);
}

// Reads the block after a "#TAB k" line; null when it is cut short
// (*cut_short then set) or has another shape than table k - 1 must have.
NAD_Table_Def* Read_Table_Def_Block(FILE* stream, int index, bool* cut_short)
{
    *cut_short = true;
    char title1[200], title2[200], unit[100];
    if (!NAD_Read_Line(stream, title1, sizeof title1)) return nullptr;
    if (!NAD_Read_Line(stream, title2, sizeof title2)) return nullptr;
    int layout[8];
    int rows = 0, cols = 0;
    if (std::fscanf(stream, "%d%d%d%d", &layout[0], &layout[1], &layout[2], &layout[3]) != 4) return nullptr;
    if (std::fscanf(stream, "%d%d%d%d", &layout[4], &layout[5], &layout[6], &layout[7]) != 4) return nullptr;
    if (std::fscanf(stream, "%d%d%99s", &rows, &cols, unit) != 3) return nullptr;
    *cut_short = false;
    if (rows != EC1_TABLE_ROWS[index] || cols != EC1_TABLE_COLS[index]) return nullptr;
    NAD_Table_Def* def = static_cast<NAD_Table_Def*>(std::calloc(1, sizeof(NAD_Table_Def)));
    if (!def) return nullptr;
    def->title1 = NAD_Duplicate(title1);
    def->title2 = NAD_Duplicate(title2);
    def->unit = NAD_Duplicate(unit);
    def->rows = rows;
    def->cols = cols;
    for (int i = 0; i < 8; ++i) def->layout[i] = layout[i];
    def->layout[4] -= layout[0];
    def->layout[5] -= layout[1];
    def->values = static_cast<double*>(std::calloc(static_cast<std::size_t>(rows) * cols, sizeof(double)));
    if (!def->values || !def->title1 || !def->title2 || !def->unit) {
        Free_Table_Def(def);
        return nullptr;
    }
    return def;
}

}  // namespace

int Read_EC1_Table_Defs_From(const char* path, NAD_EC1_Block* block)
{
    FILE* stream = std::fopen(path, "rb");
    if (!stream) return 0;
    void* numbers = NAD_Use_C_Numbers();
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
        Free_Table_Def(block->tables[i]);
        block->tables[i] = nullptr;
    }
    for (int32_t& s : block->switches) s = 0;
    char line[200];
    while (NAD_Read_Line(stream, line, sizeof line)) {
        if (!NAD_Begins_With(line, "#TAB")) continue;
        int k = 0;
        if (std::sscanf(line + 4, "%d", &k) != 1 || k < 1 || k > EC1_TABLE_COUNT) continue;
        bool cut_short = false;
        NAD_Table_Def* def = Read_Table_Def_Block(stream, k - 1, &cut_short);
        Free_Table_Def(block->tables[k - 1]);
        block->tables[k - 1] = def;
        if (cut_short) break;   // a block cut short ends the file
    }
    std::fclose(stream);
    NAD_Restore_Numbers(numbers);
    int count = 0;
    for (NAD_Table_Def* def : block->tables)
        if (def) ++count;
    return count;
}

int Read_EC1_Table_Defs(NAD_EC1_Block* block)
{
    char path[1024];
    if (!NAD_Make_Path(path, sizeof path, "DATA", "NAD/ZOLT-Tabs.def")) return 0;
    return Read_EC1_Table_Defs_From(path, block);
}
