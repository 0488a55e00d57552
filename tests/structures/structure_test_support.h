// The live record and norm globals of the load-case tests: saved and
// restored around each test, with a site whose gust pressure is known by hand.
#pragma once

#include <gtest/gtest.h>

#include "frame/project_record.h"
#include "nad/ec1_tables.h"

struct Saved_Structure_State {
    Project_Record record = *CURRENT_PROJECT;
    int32_t kind = NORM_KIND, german = GERMAN_RULES;
    ~Saved_Structure_State()
    {
        *CURRENT_PROJECT = record;
        NORM_KIND = kind;
        GERMAN_RULES = german;
    }
};

// The simplified velocity pressure of DIN EN 1991-1-4/NA Table NA.B.3, wind
// zone 2 inland: 0.65 kN/m² up to 10 m, 0.80 up to 18 m, 0.90 up to 25 m and
// none above (the band follows the structure's top height).
class Structure_Test : public ::testing::Test {
protected:
    Saved_Structure_State saved;
    Project_Record& p = *CURRENT_PROJECT;

    void SetUp() override
    {
        Project_Record fresh;
        Reset_Project_Record(&fresh);
        p = fresh;
        NORM_KIND = NORM_EC1_1_4_NA;
        GERMAN_RULES = 1;
        p.site_profile = 3;
        p.wind_zone = 2;
        p.altitude_factor = 1.0;
        p.simplified_q = 1;
        p.user_profile = 0;
        p.simplified_building_height = 0.0;
    }
};
