// The installation's tables and folders for tests that build every page in
// process, and a project with every load case and snow section switched on.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "nad/ec1_tables.h"
#include "quibwin.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "record/zone_values.h"

inline void Load_Shipped_Tables()
{
    static NAD_EC1_Block tables{};
    static bool loaded = false;
    if (!loaded) {
        const std::string nad = std::string(std::getenv("ZOLT_SOURCE_DIR")) + "/install/DATA/NAD";
        Read_EC1_Table_Defs_From((nad + "/ZOLT-Tabs.def").c_str(), &tables);
        Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "EC-Standardparameter", &tables);
        Read_EC1_Value_Set((nad + "/ZOLT-Tabs.val").c_str(), "Deutschland", &tables);
        loaded = true;
    }
    CURRENT_EC1_BLOCK = &tables;
    NORM_KIND = NORM_EC1_1_4_NA;
    GERMAN_RULES = 1;
}

// The program's folders: the source tree's installation, DRAM and TEMP in
// folder; the pictures of the staged installation beside the test programs.
inline void Stage_Every_Case_Installation(const std::filesystem::path& folder)
{
    const std::string source = std::getenv("ZOLT_SOURCE_DIR");
    std::filesystem::create_directories(folder / "dram");
    setenv("DATA", (source + "/install/DATA").c_str(), 1);
    setenv("DRAM", (folder / "dram").c_str(), 1);
    setenv("EXEC", (source + "/install").c_str(), 1);
    std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", (source + "/install").c_str());
    std::snprintf(DATA_DIR, sizeof DATA_DIR, "%s", (source + "/install/Q7-ZOLT/DATA").c_str());
    std::snprintf(DRAM_DIR, sizeof DRAM_DIR, "%s", (folder / "dram").c_str());
    std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s", folder.c_str());
    Load_Shipped_Tables();
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) Set_VKD_Data_Path_((exe.parent_path().parent_path().parent_path() / "install/Q7-ZOLT/DATA").c_str());
}

// A project with the closed building, every load case and every snow
// section on and the lists filled: every field of the store is in use.
inline void Every_Case_On(Project_Record* p)
{
    Reset_Project_Record(p);
    p->municipality_key = 5315000;
    p->municipality_kind = 61;
    p->wind_zone = 2;
    p->snow_zone = 3;
    p->altitude = 53;
    p->remark_no = 1;
    p->building_enabled = 1;
    for (int32_t* flag : {&p->resultant_enabled, &p->free_roof_enabled, &p->curved_roof_enabled, &p->cylinder_enabled,
                          &p->sphere_enabled, &p->permeability_enabled, &p->open_walls_enabled, &p->canopy_enabled,
                          &p->facade_enabled, &p->free_wall_enabled, &p->flag_enabled, &p->signboard_enabled,
                          &p->friction_enabled, &p->edged_enabled, &p->polygon_enabled, &p->lattice_enabled,
                          &p->snow_overhang_enabled, &p->snow_guard_enabled, &p->height_jump_enabled,
                          &p->drift_enabled, &p->solar_racks_enabled, &p->increased_loads_enabled})
        *flag = 1;
    p->opening_area_front = 2;
    p->opening_area_right = 1;
    p->wall_load_area_count = 2;
    p->roof_load_area_count = 2;
    p->facade_element_count = 2;
    for (int i = 0; i < 2; ++i) {
        p->facade_element_x[i] = 1.0 + 3 * i;
        p->facade_element_width[i] = 1.5;
        p->facade_element_z[i] = 2.0;
        p->facade_element_height[i] = 1.25;
    }
    p->edged_profile_count = 2;
    p->polygon_profile_count = 2;
    std::snprintf(p->location_name, sizeof p->location_name, "Köln");
    std::snprintf(p->project_title, sizeof p->project_title, "Halle");
}
