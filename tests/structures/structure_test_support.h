// The live record and norm globals of the load-case tests: saved and
// restored around each test, with a site whose gust pressure is known by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "record/project_record.h"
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

// A new record with the simplified velocity pressure of Structure_Test
// (0.65 kN/m² for a structure up to 10 m), for the tests that need no
// fixture of their own.
inline void Use_Simplified_Zone2_Q()
{
    Project_Record fresh;
    Reset_Project_Record(&fresh);
    *CURRENT_PROJECT = fresh;
    Project_Record& p = *CURRENT_PROJECT;
    p.user_profile = 0;
    p.simplified_q = 1;
    p.site_profile = 3;
    p.simplified_building_height = 5;
    p.altitude_factor = 1;
    p.wind_zone = 2;
}

// What a print page writes for section number n.
inline std::string Printed_Page_Text(void (*page)(FILE*, int32_t), int32_t n)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&text, &size);
    page(fp, n);
    std::fclose(fp);
    std::string s(text, size);
    std::free(text);
    return s;
}
