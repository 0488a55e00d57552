#include "building/cpe_table_rows.h"

#include <cmath>

#include "building/interpolate_linear.h"
#include "building/zone_results.h"

double Clamp_Table_Key(double x, double lo, double hi)
{
    if (!(x >= lo)) return lo;
    if (x > hi) return hi;
    return x;
}

double Take_Between_Rows(const double* table, int cols, const Table_Row_Pair& rows, int col, double x)
{
    return Interpolate_Linear(rows.key_a, table[rows.row_a * cols + col],
                              rows.key_b, table[rows.row_b * cols + col], x);
}

void Clear_Roof_Zones(Roof_Zone_Result* result, int n)
{
    for (int i = 0; i < n; ++i) result[i] = Roof_Zone_Result{};
}

void Mark_Zeros_The_Table_Gives(Roof_Zone_Result* zones, int count, double alpha, bool duo_pitch)
{
    for (int i = 0; i < count; ++i) zones[i].zeros_given = 0;
    // Where a given 0.0 stands in a row or its values run to one.
    for (int i = ROOF_ZONE_F; i <= ROOF_ZONE_H && i < count; ++i) {
        if (alpha >= 30.0 && alpha <= 45.0) zones[i].zeros_given |= ZERO_GIVEN_MAIN;
        if (alpha >= 5.0 && alpha <= 15.0) zones[i].zeros_given |= ZERO_GIVEN_ALT;
    }
    if (duo_pitch && count > ROOF_ZONE_J && alpha <= 45.0) {
        if (alpha >= 15.0) zones[ROOF_ZONE_I].zeros_given |= ZERO_GIVEN_ALT;
        if (alpha >= 5.0) zones[ROOF_ZONE_J].zeros_given |= ZERO_GIVEN_ALT;
    }
    for (int i = 0; i < count; ++i)
        if ((zones[i].zeros_given & ZERO_GIVEN_MAIN) && zones[i].cpe10 == 0.0) zones[i].cpe10 = -0.0;
}

bool Zones_Have_Two_Sets(const Roof_Zone_Result* zones, int count)
{
    for (int i = 0; i < count; ++i)
        if (Zone_Main_Given(zones[i]) && Zone_Alt_Given(zones[i])) return true;
    return false;
}

void Finish_Roof_Zones(Roof_Zone_Result* zones, int count, bool two_sets, double q)
{
    for (int i = 0; i < count; ++i) {
        Roof_Zone_Result& z = zones[i];
        if (!two_sets && Zone_Alt_Given(z)) {
            z.cpe10 = z.cpe10_alt;
            z.zeros_given = (z.zeros_given & ZERO_GIVEN_ALT) ? (z.zeros_given | ZERO_GIVEN_MAIN) : 0;
        }
        z.ordinate = z.cpe10 * q;
        z.ordinate_alt = z.cpe10_alt * q;
    }
}

void Give_Lone_Alternatives_Both_Sets(Roof_Zone_Result* zones, int count, bool two_sets)
{
    if (!two_sets) return;
    for (int i = 0; i < count; ++i) {
        Roof_Zone_Result& z = zones[i];
        if (Zone_Main_Given(z) || !Zone_Alt_Given(z)) continue;
        z.cpe10 = z.cpe10_alt;
        if (z.zeros_given & ZERO_GIVEN_ALT) z.zeros_given |= ZERO_GIVEN_MAIN;
    }
}

int32_t Apply_One_Set_Rule(Roof_Zone_Result* zones, int count, double q)
{
    const bool two_sets = Zones_Have_Two_Sets(zones, count);
    Finish_Roof_Zones(zones, count, two_sets, q);
    return two_sets ? 0 : 1;
}
