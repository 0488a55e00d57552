// Helpers the coefficient kernels share: clamping a table key and taking a
// value between two rows of an EC1 table.
#pragma once

#include <cstdint>

#include "building/zone_results.h"

// x limited to lo..hi; a value that is not a number becomes lo.
double Clamp_Table_Key(double x, double lo, double hi);

// The pair of rows a kernel interpolates between, with their row keys.
struct Table_Row_Pair {
    int row_a;
    double key_a;
    int row_b;
    double key_b;
};

// Interpolate_Linear between rows a and b of a table of cols columns, in
// column col, at the key x.
double Take_Between_Rows(const double* table, int cols, const Table_Row_Pair& rows, int col, double x);

// Every field of the n entries set to 0.
void Clear_Roof_Zones(Roof_Zone_Result* result, int n);

// The zeros Tables 7.3a (θ 0°), 7.4a (θ 0°) and 7.5 give as values, and
// DIN 1055-4 Tabellen 5 to 7 alike, which the table files hold as 0 like a
// cell without a value: F, G and H have -0.0 as their suction at 45° (from
// 30° on their suction runs to it) and +0.0 as their pressure at 5° (up to
// 15° it grows from it); across the ridge of the duo-pitch roof (duo_pitch
// true) I has +0.0 as its pressure from 15° to 45° and J from 5° (+0.2
// there) to 45°.  alpha: the pitch the rows were taken at.  Marks them in
// zeros_given (every other zone's marks cleared) and gives a marked suction
// zero its sign.
void Mark_Zeros_The_Table_Gives(Roof_Zone_Result* zones, int count, double alpha, bool duo_pitch);

// The one-set rule by the coefficients, so that it holds whatever q is
// (the pages compute with q 0 where q cannot be given): the zones carry two
// value sets when some zone has a value in both sets (Zone_Main_Given and
// Zone_Alt_Given), as the table then gives two.
bool Zones_Have_Two_Sets(const Roof_Zone_Result* zones, int count);
// With one set every zone with an alternative value takes it as its main
// one; then every ordinate is its coefficient times q.
void Finish_Roof_Zones(Roof_Zone_Result* zones, int count, bool two_sets, double q);
// Where a roof's zones come from rows of different pitches (its faces each
// by its own pitch) and so carry two sets, a zone whose row gives it one
// value only, its alternative, has that value in both sets: the main set
// would leave it out.  A single table's row never gives that mix.
void Give_Lone_Alternatives_Both_Sets(Roof_Zone_Result* zones, int count, bool two_sets);
// Both for the count zones; returns the one-set flag (1: one set).
int32_t Apply_One_Set_Rule(Roof_Zone_Result* zones, int count, double q);
