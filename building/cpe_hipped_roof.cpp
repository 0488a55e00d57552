#include "building/cpe_hipped_roof.h"

#include "building/cpe_kernels.h"
#include "building/cpe_table_rows.h"
#include "building/flat_roof_rule.h"
#include "building/roof_face_rule.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"

Roof_Zone_Result HIPPED_ZONES_FRONT[HIPPED_ZONE_COUNT];
Roof_Zone_Result HIPPED_ZONES_RIGHT[HIPPED_ZONE_COUNT];

// Row keys of the hipped-roof table (degrees).
static constexpr double HIPPED_KEYS[] = {5.0, 15.0, 30.0, 45.0, 60.0, 75.0};

static Table_Row_Pair Pick_Hipped_Rows(double alpha)
{
    int a = 4;   // from 60° on: rows 60° and 75°
    if (alpha < 15.0) a = 0;
    else if (alpha < 30.0) a = 1;
    else if (alpha < 45.0) a = 2;
    else if (alpha < 60.0) a = 3;
    return {a, HIPPED_KEYS[a], a + 1, HIPPED_KEYS[a + 1]};
}

bool Take_Hipped_Table_Values(Roof_Zone_Result result[HIPPED_ZONE_COUNT], double alpha)
{
    const double* table = Get_NAD_Table(EC1_TAB_HIPPED);
    Clear_Roof_Zones(result, HIPPED_ZONE_COUNT);
    CPE_TABLE_MISSING = table ? 0 : 1;
    if (!table) return false;
    const int cols = EC1_TABLE_COLS[EC1_TAB_HIPPED];
    const double a = Clamp_Table_Key(alpha, 5.0, 75.0);
    const Table_Row_Pair rows = Pick_Hipped_Rows(a);
    const int alt_col = 2 * HIPPED_ZONE_COUNT;
    for (int z = 0; z < HIPPED_ZONE_COUNT; ++z) {
        Roof_Zone_Result& r = result[z];
        r.cpe10 = Take_Between_Rows(table, cols, rows, 2 * z, a);
        r.cpe1 = Take_Between_Rows(table, cols, rows, 2 * z + 1, a);
        r.cpe10_alt = Take_Between_Rows(table, cols, rows, alt_col + 2 * z, a);
    }
    Mark_Zeros_The_Table_Gives(result, HIPPED_ZONE_COUNT, a, false);
    return true;
}

int32_t Compute_Cpe_Hipped_Roof(Roof_Zone_Result result[HIPPED_ZONE_COUNT], double alpha, double q)
{
    if (!Take_Hipped_Table_Values(result, alpha)) return 1;
    return Apply_One_Set_Rule(result, HIPPED_ZONE_COUNT, q);
}

int32_t Compute_Hipped_Roof_Zones(Roof_Zone_Result result[HIPPED_ZONE_COUNT], bool front, double q)
{
    Roof_Face faces[2];
    Hipped_Roof_Faces(front, faces);
    // The table's values as its rows give them: the faces decide first.
    if (!Take_Hipped_Table_Values(result, faces[0].table_pitch)) return 1;
    if (Some_Face_Is_Flat(faces, 2)) {
        Roof_Zone_Result counterparts[9], fifth_row[HIPPED_ZONE_COUNT];
        if (!Flat_Roof_Counterparts(counterparts)) {
            Clear_Roof_Zones(result, HIPPED_ZONE_COUNT);
            return 1;
        }
        Take_Hipped_Table_Values(fifth_row, 5.0);
        for (const Roof_Face& f : faces) {
            if (Pitch_Is_Flat(f.pitch)) {
                Apply_Flat_Face(result, f, fifth_row, counterparts);
            } else if (Face_Row_Differs(f)) {
                // A steep face beside a windward face flatter than 5°: the
                // row of the windward pitch, or its own row where that is
                // more onerous.
                Roof_Zone_Result own_row[HIPPED_ZONE_COUNT];
                Take_Hipped_Table_Values(own_row, f.pitch);
                for (int32_t i = 0; i < f.zone_count; ++i) Take_More_Onerous(&result[f.zones[i]], own_row[f.zones[i]]);
            }
        }
        Give_Lone_Alternatives_Both_Sets(result, HIPPED_ZONE_COUNT, Zones_Have_Two_Sets(result, HIPPED_ZONE_COUNT));
    }
    return Apply_One_Set_Rule(result, HIPPED_ZONE_COUNT, q);
}
