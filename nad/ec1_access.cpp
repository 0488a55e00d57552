// The accessors through which every calculation reaches the EC1 block of the
// active NAD.
#include "nad/ec1_tables.h"
#include "nad/nad_list.h"
#include "nad/nad_record.h"

NAD_EC1_Block* CURRENT_EC1_BLOCK = nullptr;
int32_t NORM_KIND = NORM_EC1_1_4_NA;
int32_t GERMAN_RULES = 1;
int32_t EC1_DEFS_PENDING = 1;

void Refresh_Current_NAD()
{
    CURRENT_EC1_BLOCK = Get_EC1_Block();
    NORM_KIND = CURRENT_EC1_BLOCK->kind;
    GERMAN_RULES = (NORM_KIND == NORM_DIN_1055_4 || NORM_KIND == NORM_EC1_1_4_NA) ? 1 : 0;
}

int32_t* Get_NAD_Switches()
{
    return CURRENT_EC1_BLOCK ? CURRENT_EC1_BLOCK->switches : ACTIVE_NAD.ec1.switches;
}

const double* Get_NAD_Table(int index)
{
    if (index < 0 || index >= EC1_TABLE_COUNT || !CURRENT_EC1_BLOCK) return nullptr;
    const NAD_Table_Def* def = CURRENT_EC1_BLOCK->tables[index];
    if (!def || !def->loaded || !def->values) return nullptr;
    if (def->rows != EC1_TABLE_ROWS[index] || def->cols != EC1_TABLE_COLS[index]) return nullptr;
    return def->values;
}
