// Cost of one gust pressure q(z) per method.  Targets: under 200 ns per call
// for the simplified constant and the normative profiles, under 2 µs for
// the general methods with orography and for the user spline.
#include <benchmark/benchmark.h>

#include "basedata/gust_pressure.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"

namespace {

double NA_PROFILE[13 * 6];
double TERRAIN[5 * 2] = {0.003, 1, 0.01, 1, 0.05, 2, 0.3, 5, 1.0, 10};
double WIND_PARAMS[4] = {1.0, 1.0, 1.0, 1.25};
NAD_Table_Def DEFS[3];
NAD_EC1_Block BLOCK;

enum Bench_Method { BENCH_SIMPLIFIED, BENCH_PROFILE, BENCH_ANNEX_OROGRAPHY, BENCH_EN_OROGRAPHY, BENCH_SPLINE };

void Set_Up(Bench_Method method)
{
    // Category II coefficients of DIN EN 1991-1-4/NA Tabelle NA.B.2 in every column.
    const double column[13] = {4, 0.86, 0, 1.00, 0.16, 1.00, 0.16, 0.22, 0, 0.19, -0.16, 0.19, -0.16};
    for (int row = 0; row < 13; ++row)
        for (int col = 0; col < 6; ++col) NA_PROFILE[row * 6 + col] = column[row];
    double* values[3] = {NA_PROFILE, TERRAIN, WIND_PARAMS};
    const int index[3] = {EC1_TAB_NA_PROFILE, EC1_TAB_TERRAIN, EC1_TAB_WIND_PARAMS};
    for (int k = 0; k < 3; ++k) {
        DEFS[k].rows = EC1_TABLE_ROWS[index[k]];
        DEFS[k].cols = EC1_TABLE_COLS[index[k]];
        DEFS[k].loaded = 1;
        DEFS[k].values = values[k];
        BLOCK.tables[index[k]] = &DEFS[k];
    }
    CURRENT_EC1_BLOCK = &BLOCK;
    GERMAN_RULES = method == BENCH_EN_OROGRAPHY ? 0 : 1;

    Project_Record fresh;
    Reset_Project_Record(&fresh);
    *CURRENT_PROJECT = fresh;
    Project_Record* p = CURRENT_PROJECT;
    p->v_b0 = 25.0;
    p->q_ref = 0.39;
    p->wind_zone = 2;
    p->site_profile = 3;
    p->simplified_q = method == BENCH_SIMPLIFIED;
    p->user_profile = method == BENCH_SPLINE;
    p->user_profile_count = 6;
    const bool orography = method == BENCH_ANNEX_OROGRAPHY || method == BENCH_EN_OROGRAPHY;
    p->topography_case = orography ? TOPO_HILL : TOPO_NONE;
    p->topography_lu = 800;
    p->topography_ld = 800;
    p->topography_h = 80;
    p->topography_x = 100;
}

void Bench_Gust_Pressure(benchmark::State& state)
{
    Set_Up(static_cast<Bench_Method>(state.range(0)));
    double z = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Compute_Gust_Pressure(z));
        z = z < 99.0 ? z + 1.0 : 1.0;
    }
}

}  // namespace

BENCHMARK(Bench_Gust_Pressure)
    ->ArgName("method")   // 0 simplified, 1 profile, 2 annex + orography, 3 EN + orography, 4 spline
    ->DenseRange(BENCH_SIMPLIFIED, BENCH_SPLINE);
