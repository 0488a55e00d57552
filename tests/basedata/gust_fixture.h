// Fixture of the gust pressure tests: the live project record with its
// defaults and an EC1 block of our own whose tables 7, 8 and 9 carry the
// values of the standards, made current for the test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "basedata/gust_pressure.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"

struct Gust_Table_Set {
    double na_profile[13 * 6];
    double terrain[5 * 2];
    double wind_params[4];
    NAD_Table_Def defs[3];
    NAD_EC1_Block block;
};

class Gust_Test : public ::testing::Test {
protected:
    Gust_Table_Set set{};
    NAD_EC1_Block* saved_block = nullptr;
    int32_t saved_german = 0;
    int32_t saved_kind = 0;

    void SetUp() override
    {
        saved_block = CURRENT_EC1_BLOCK;
        saved_german = GERMAN_RULES;
        saved_kind = NORM_KIND;
        Reset_Case();
    }

    // The defaults again: record, tables, German rules, orography globals.
    void Reset_Case()
    {
        set = Gust_Table_Set{};
        Project_Record fresh;
        Reset_Project_Record(&fresh);   // not the live record: no side effects
        *CURRENT_PROJECT = fresh;
        CURRENT_PROJECT->v_b0 = 25.0;   // wind zone 2 (NA Table NA.A.1)
        CURRENT_PROJECT->q_ref = 0.39;

        // German-annex profile coefficients, DIN EN 1991-1-4/NA Tabelle NA.B.2
        // (columns 0, 2, 4, 5: terrain categories I, II, III, IV).  Column 1
        // holds rows that tell the three height ranges apart; column 3 is
        // that of category II.  Row order: z_min; v_m low (coeff, exp), mid,
        // high; I_v low, mid, high.
        static constexpr double COLUMNS[6][13] = {
            {2, 0.97, 0, 1.18, 0.12, 1.18, 0.12, 0.17, 0, 0.14, -0.12, 0.14, -0.12},
            {4, 0.86, 0, 1.10, 0.20, 1.18, 0.12, 0.22, 0, 0.16, -0.20, 0.14, -0.12},
            {4, 0.86, 0, 1.00, 0.16, 1.00, 0.16, 0.22, 0, 0.19, -0.16, 0.19, -0.16},
            {4, 0.86, 0, 1.00, 0.16, 1.00, 0.16, 0.22, 0, 0.19, -0.16, 0.19, -0.16},
            {8, 0.73, 0, 0.77, 0.22, 0.77, 0.22, 0.29, 0, 0.28, -0.22, 0.28, -0.22},
            {16, 0.64, 0, 0.56, 0.30, 0.56, 0.30, 0.37, 0, 0.43, -0.30, 0.43, -0.30},
        };
        for (int col = 0; col < 6; ++col)
            for (int row = 0; row < 13; ++row) set.na_profile[row * 6 + col] = COLUMNS[col][row];
        // EN 1991-1-4 Table 4.1: z0 and z_min of the categories 0, I, II, III, IV.
        static constexpr double TERRAIN[10] = {0.003, 1, 0.01, 1, 0.05, 2, 0.3, 5, 1.0, 10};
        for (int i = 0; i < 10; ++i) set.terrain[i] = TERRAIN[i];
        // c_dir, c_season, k_I, rho: the recommended values (4.2, 4.4, 4.5).
        set.wind_params[0] = 1.0;
        set.wind_params[1] = 1.0;
        set.wind_params[2] = 1.0;
        set.wind_params[3] = 1.25;

        double* values[3] = {set.na_profile, set.terrain, set.wind_params};
        const int index[3] = {EC1_TAB_NA_PROFILE, EC1_TAB_TERRAIN, EC1_TAB_WIND_PARAMS};
        for (int k = 0; k < 3; ++k) {
            NAD_Table_Def& d = set.defs[k];
            d.rows = EC1_TABLE_ROWS[index[k]];
            d.cols = EC1_TABLE_COLS[index[k]];
            d.loaded = 1;
            d.values = values[k];
            set.block.tables[index[k]] = &d;
        }
        CURRENT_EC1_BLOCK = &set.block;
        Use_German_Rules(true);
        NO_OROGRAPHY = 1;
        LAST_OROGRAPHY_S = 0.0;
        LAST_OROGRAPHY_CO = 1.0;
    }

    void TearDown() override
    {
        CURRENT_EC1_BLOCK = saved_block;
        GERMAN_RULES = saved_german;
        NORM_KIND = saved_kind;
    }

    void Use_German_Rules(bool german)
    {
        set.block.kind = german ? NORM_EC1_1_4_NA : NORM_EC1_1_4;
        NORM_KIND = set.block.kind;
        GERMAN_RULES = german ? 1 : 0;
    }

    void Drop_Table(int index) { set.block.tables[index] = nullptr; }

    void Set_Topography(int32_t topo_case, double lu, double ld, double h, double x)
    {
        CURRENT_PROJECT->topography_case = topo_case;
        CURRENT_PROJECT->topography_lu = lu;
        CURRENT_PROJECT->topography_ld = ld;
        CURRENT_PROJECT->topography_h = h;
        CURRENT_PROJECT->topography_x = x;
    }
};

// Relative closeness for hand-calculated values.
inline ::testing::AssertionResult Near_Rel(double actual, double expected, double rel = 1e-9)
{
    if (std::fabs(actual - expected) <= rel * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected;
}
