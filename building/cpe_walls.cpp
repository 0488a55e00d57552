#include "building/cpe_kernels.h"
#include "building/cpe_table_rows.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"

// Rows of the wall table by h/d: 5, 1, 0.25.
static constexpr int WALL_ROW_5 = 0, WALL_ROW_1 = 1, WALL_ROW_025 = 2;

void Compute_Cpe_Walls(Wall_Zone_Result result[ZONE_RESULT_COUNT], double slenderness,
                       double q_upper, double q_lower)
{
    const double* table = Get_NAD_Table(EC1_TAB_WALLS);
    if (!table) {
        CPE_TABLE_MISSING = 1;
        for (int i = 0; i < ZONE_RESULT_COUNT; ++i) result[i] = Wall_Zone_Result{};
        return;
    }
    CPE_TABLE_MISSING = 0;
    const int cols = EC1_TABLE_COLS[EC1_TAB_WALLS];
    const double x = Clamp_Table_Key(slenderness, 0.25, 5.0);
    const Table_Row_Pair rows = x > 1.0 ? Table_Row_Pair{WALL_ROW_1, 1.0, WALL_ROW_5, 5.0}
                                        : Table_Row_Pair{WALL_ROW_1, 1.0, WALL_ROW_025, 0.25};
    const bool eurocode = CURRENT_PROJECT->base_norm == BASE_NORM_EUROCODE;
    for (int i = 0; i < ZONE_RESULT_COUNT; ++i) {
        Wall_Zone_Result& z = result[i];
        z.cpe10 = Take_Between_Rows(table, cols, rows, 2 * i, x);
        z.cpe1 = Take_Between_Rows(table, cols, rows, 2 * i + 1, x);
        z.ordinate_upper = z.cpe10 * q_upper;
        z.ordinate_lower = z.cpe10 * q_lower;
        // Under the Eurocode only the windward wall D is loaded with q_lower
        // in its lower part; the other walls take q(h) over their height.
        if (eurocode && i != WALL_ZONE_D) z.ordinate_lower = z.ordinate_upper;
    }
}
