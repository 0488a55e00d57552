// The project record's defaults, and what a reset of the live record does
// besides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "record/project_record.h"
#include "record/zone_values.h"
#include "nad/ec1_tables.h"
#include "nad/nad_list.h"
#include "nad/nad_record.h"

namespace {

namespace fs = std::filesystem;

// One row of the scalar table. Integer and floating-point fields are both widened to double so
// that they fit one table, and the name identifies the field in a failure message.
struct Field_Case {
    const char* name;
    double actual;
    double expected;
};

// N is deduced from the array reference, so an array that grows in the record is checked to its
// new end without a change here. Passing a pointer instead of the array does not compile.
template <typename T, std::size_t N>
void Expect_Each(const T (&values)[N], double expected, const char* name)
{
    for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(expected, double(values[i])) << name << "[" << i << "]";
}

template <typename T, std::size_t N>
void Expect_List(const T (&values)[N], std::initializer_list<double> expected, const char* name)
{
    // The sizes must agree before the loop, which indexes the array by the list's position. A
    // failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_EQ(N, expected.size()) << name;
    std::size_t i = 0;
    for (double v : expected) {
        EXPECT_EQ(v, double(values[i])) << name << "[" << i << "]";
        ++i;
    }
}

// The text of a field and its whole width: the bytes after the text are 0.
template <std::size_t N>
void Expect_Text(const char (&field)[N], const std::string& expected, const char* name)
{
    // The string is built up to the first 0 byte, so the field must be terminated within its
    // width.
    EXPECT_EQ(expected, std::string(field)) << name;
    // The loop starts at the terminator. For sheet_name with the expected text " ", byte 0 is the
    // blank and bytes 1 to N - 1 must all be 0; leftovers behind the terminator would pass a plain
    // string comparison but fail here.
    for (std::size_t i = expected.size(); i < N; ++i) EXPECT_EQ(0, field[i]) << name << " byte " << i;
}

// Points the desktop folders at a private copy of the shipped NAD data.
void Use_Shipped_NADs(const char* tag)
{
    // The test run has to set ZOLT_SOURCE_DIR to the source tree, whose install/DATA/NAD folder is
    // copied below.
    const char* source = std::getenv("ZOLT_SOURCE_DIR");
    ASSERT_TRUE(source);
    // The process id keeps test programs running at the same time apart, and the tag separates
    // callers within one process.
    const fs::path root = fs::temp_directory_path() / ("record-test-" + std::to_string(getpid()) + "-" + tag);
    // A folder left by an earlier process with the same id would otherwise mix its files into the
    // copy.
    fs::remove_all(root);
    static fs::path made;
    // The handler is registered on the first call only, while the path is still empty. Having no
    // captures, the lambda converts to the plain function pointer atexit takes, and it can still
    // reach the path because that is static. The path is constructed before the registration, so
    // it is destroyed after the handler has run. The error code keeps an exception from leaving
    // the handler, which would terminate the program.
    if (made.empty()) std::atexit([] { std::error_code ignored; fs::remove_all(made, ignored); });
    made = root;
    // The copy creates the NAD folder itself but not its parent, so DATA must exist first.
    fs::create_directories(root / "DATA");
    fs::create_directories(root / "DRAM");
    fs::copy(fs::path(source) / "install" / "DATA" / "NAD", root / "DATA" / "NAD", fs::copy_options::recursive);
    // The last argument 1 replaces a value that is already in the environment, so the private copy
    // is used even where DATA is set for the whole run.
    setenv("DATA", (root / "DATA").c_str(), 1);
    setenv("DRAM", (root / "DRAM").c_str(), 1);
    // The name is heap memory held through this global. Freeing a null pointer does nothing, so
    // this also works before a first activation, and clearing the pointer afterwards prevents a
    // second free of the same block.
    std::free(ACTIVE_NAD_NAME);
    ACTIVE_NAD_NAME = nullptr;
    // Name, code and pending mark are set back together, so that a NAD activated by an earlier
    // test in this process does not carry over into the next one.
    ACTIVE_NAD.code = -1;
    EC1_DEFS_PENDING = 1;
}

// Every field against the defaults of the record's table.
TEST(ProjectRecord, ResetGivesTheTabledDefaults)
{
    // Static storage keeps the large record off the stack.
    static Project_Record r;
    // The fill makes a field that the reset forgets visible. A 32-bit integer left untouched would
    // read 0x5A5A5A5A, which is 1515870810, and match no default, whereas a record that starts
    // zeroed would hide every forgotten field whose default is 0.
    std::memset(&r, 0x5A, sizeof r);
    Reset_Project_Record(&r);
    // The table copies the values when it is built, so it has to come after the reset. This record
    // is not the live one, so the defaults hold for any record. A new scalar field needs a row
    // here, as nothing else in this test would notice it.
    const Field_Case scalars[] = {
        {"municipality_key", double(r.municipality_key), 0},
        {"municipality_kind", double(r.municipality_kind), -1},
        {"wind_zone", double(r.wind_zone), 0},
        {"snow_zone", double(r.snow_zone), 0},
        {"site_profile", double(r.site_profile), 3},
        {"remark_no", double(r.remark_no), 0},
        {"roof_form", double(r.roof_form), 0},
        {"eaves_type", double(r.eaves_type), 0},
        {"simplified_q", double(r.simplified_q), 0},
        {"permeability_enabled", double(r.permeability_enabled), 0},
        {"quake_zone", double(r.quake_zone), -1},
        {"subsoil_class", double(r.subsoil_class), -1},
        {"snow_like_wind", double(r.snow_like_wind), 1},
        {"snow_roof_form", double(r.snow_roof_form), 0},
        {"snow_symmetric", double(r.snow_symmetric), 1},
        {"snow_in_row", double(r.snow_in_row), 0},
        {"height_jump_enabled", double(r.height_jump_enabled), 0},
        {"height_jump_reserved", double(r.height_jump_reserved), 0},
        {"canopy_enabled", double(r.canopy_enabled), 0},
        {"snow_overhang_enabled", double(r.snow_overhang_enabled), 0},
        {"snow_guard_enabled", double(r.snow_guard_enabled), 0},
        {"increased_loads_enabled", double(r.increased_loads_enabled), 1},
        {"open_walls_enabled", double(r.open_walls_enabled), 0},
        {"open_walls_case", double(r.open_walls_case), 0},
        {"duo_pitch_symmetric", double(r.duo_pitch_symmetric), 1},
        {"facade_enabled", double(r.facade_enabled), 0},
        {"facade_dims_from_building", double(r.facade_dims_from_building), 1},
        {"facade_cpe_mode", double(r.facade_cpe_mode), 1},
        {"drift_enabled", double(r.drift_enabled), 0},
        {"resultant_enabled", double(r.resultant_enabled), 0},
        {"resultant_dims_from_building", double(r.resultant_dims_from_building), 1},
        {"quake_sapr", double(r.quake_sapr), 0},
        {"base_norm", double(r.base_norm), 1},
        {"topography_case", double(r.topography_case), 0},
        {"terrain_category_en", double(r.terrain_category_en), 2},
        {"free_roof_surface", double(r.free_roof_surface), 0},
        {"user_profile", double(r.user_profile), 0},
        {"snow_open_canopy", double(r.snow_open_canopy), 0},
        {"snow_alpine_region", double(r.snow_alpine_region), 0},
        {"free_roof_enabled", double(r.free_roof_enabled), 0},
        {"free_roof_type", double(r.free_roof_type), 0},
        {"free_roof_blocked", double(r.free_roof_blocked), 0},
        {"topography_lu", double(r.topography_lu), 800},
        {"topography_ld", double(r.topography_ld), 800},
        {"topography_h", double(r.topography_h), 80},
        {"topography_x", double(r.topography_x), 100},
        {"v_b0", double(r.v_b0), 0},
        {"free_roof_pitch", double(r.free_roof_pitch), 5},
        {"free_roof_bay_count", double(r.free_roof_bay_count), 8},
        {"free_roof_height", double(r.free_roof_height), 8},
        {"free_roof_depth", double(r.free_roof_depth), 20},
        {"free_roof_width", double(r.free_roof_width), 30},
        {"free_roof_blockage", double(r.free_roof_blockage), 0},
        {"q_ref", double(r.q_ref), 0},
        {"s_k", double(r.s_k), 0},
        {"altitude", double(r.altitude), ALTITUDE_UNKNOWN},   // no place, no height: "?"
        {"altitude_factor", double(r.altitude_factor), 1},
        {"building_height", double(r.building_height), 16},
        {"building_width", double(r.building_width), 10},
        {"building_depth", double(r.building_depth), 14},
        {"roof_pitch", double(r.roof_pitch), 30},
        {"parapet_height", double(r.parapet_height), 0.9},
        {"eaves_radius", double(r.eaves_radius), 1},
        {"canopy_building_height", double(r.canopy_building_height), 10},
        {"canopy_height", double(r.canopy_height), 4},
        {"canopy_width", double(r.canopy_width), 4.5},
        {"canopy_depth", double(r.canopy_depth), 3},
        {"snow_guard_width", double(r.snow_guard_width), 10},
        {"snow_pitch", double(r.snow_pitch), 30},
        {"snow_pitch2", double(r.snow_pitch2), 30},
        {"snow_row_height", double(r.snow_row_height), 1.5},
        {"height_jump_b1", double(r.height_jump_b1), 12},
        {"height_jump_b2", double(r.height_jump_b2), 8},
        {"height_jump_b3", double(r.height_jump_b3), 6},
        {"height_jump_upper_pitch", double(r.height_jump_upper_pitch), 30},
        {"height_jump_h", double(r.height_jump_h), 1.2},
        {"wall_load_area_count", double(r.wall_load_area_count), 1},
        {"roof_load_area_count", double(r.roof_load_area_count), 1},
        {"opening_area_front", double(r.opening_area_front), 0},
        {"opening_area_right", double(r.opening_area_right), 0},
        {"opening_area_back", double(r.opening_area_back), 0},
        {"opening_area_left", double(r.opening_area_left), 0},
        {"overhang_front", double(r.overhang_front), 0},
        {"overhang_right", double(r.overhang_right), 0},
        {"overhang_back", double(r.overhang_back), 0},
        {"overhang_left", double(r.overhang_left), 0},
        {"roof_pitch2", double(r.roof_pitch2), 30},
        {"ridge_offset", double(r.ridge_offset), 5},
        {"facade_building_height", double(r.facade_building_height), 16},
        {"facade_building_width", double(r.facade_building_width), 10},
        {"facade_building_depth", double(r.facade_building_depth), 14},
        {"facade_element_count", double(r.facade_element_count), 1},
        {"drift_parapet_height", double(r.drift_parapet_height), 1.5},
        {"resultant_height", double(r.resultant_height), 50},
        {"resultant_width", double(r.resultant_width), 20},
        {"resultant_depth", double(r.resultant_depth), 20},
        {"resultant_lower_height", double(r.resultant_lower_height), 0},
        {"user_profile_count", double(r.user_profile_count), 3},
        {"auto_altitude", double(r.auto_altitude), 1},
        {"auto_wind_zone", double(r.auto_wind_zone), 1},
        {"auto_altitude_factor", double(r.auto_altitude_factor), 1},
        {"auto_snow_zone", double(r.auto_snow_zone), 1},
        {"auto_q_ref", double(r.auto_q_ref), 1},
        {"auto_v_b0", double(r.auto_v_b0), 1},
        {"auto_s_k", double(r.auto_s_k), 1},
        {"building_enabled", double(r.building_enabled), 0},
        {"free_wall_enabled", double(r.free_wall_enabled), 0},
        {"free_wall_form", double(r.free_wall_form), 0},
        {"flag_enabled", double(r.flag_enabled), 0},
        {"flag_type", double(r.flag_type), 1},
        {"curved_roof_enabled", double(r.curved_roof_enabled), 0},
        {"curved_roof_type", double(r.curved_roof_type), 0},
        {"db_wind_zone", double(r.db_wind_zone), 0},
        {"db_snow_zone", double(r.db_snow_zone), 0},
        {"signboard_enabled", double(r.signboard_enabled), 0},
        {"friction_enabled", double(r.friction_enabled), 0},
        {"friction_geometry", double(r.friction_geometry), 0},
        {"friction_surface", double(r.friction_surface), 1},
        {"db_altitude", double(r.db_altitude), ALTITUDE_UNKNOWN},
        {"simplified_building_height", double(r.simplified_building_height), 20},
        {"free_wall_solidity", double(r.free_wall_solidity), 1},
        {"free_wall_base_height", double(r.free_wall_base_height), 0},
        {"free_wall_height", double(r.free_wall_height), 2},
        {"free_wall_length", double(r.free_wall_length), 10},
        {"free_wall_return1", double(r.free_wall_return1), 3},
        {"free_wall_return2", double(r.free_wall_return2), 3},
        {"flag_mass_per_area", double(r.flag_mass_per_area), 0.123},
        {"flag_top_height", double(r.flag_top_height), 7},
        {"flag_height", double(r.flag_height), 2.5},
        {"flag_length", double(r.flag_length), 4.5},
        {"signboard_clearance", double(r.signboard_clearance), 1.5},
        {"signboard_height", double(r.signboard_height), 2},
        {"signboard_width", double(r.signboard_width), 3},
        {"curved_roof_span", double(r.curved_roof_span), 12},
        {"curved_roof_length", double(r.curved_roof_length), 16},
        {"curved_roof_wall_height", double(r.curved_roof_wall_height), 4},
        {"curved_roof_rise", double(r.curved_roof_rise), 2},
        {"friction_length", double(r.friction_length), 20},
        {"friction_height", double(r.friction_height), 5},
        {"friction_width", double(r.friction_width), 10},
        {"friction_lower_height", double(r.friction_lower_height), 4},
        {"cylinder_enabled", double(r.cylinder_enabled), 0},
        {"cylinder_surface", double(r.cylinder_surface), 6},
        {"cylinder_open_top", double(r.cylinder_open_top), 0},
        {"cylinder_raised", double(r.cylinder_raised), 0},
        {"cylinder_in_group", double(r.cylinder_in_group), 0},
        {"cylinder_opening", double(r.cylinder_opening), 1},
        {"cylinder_height", double(r.cylinder_height), 6},
        {"cylinder_diameter", double(r.cylinder_diameter), 4},
        {"cylinder_support_height", double(r.cylinder_support_height), 5},
        {"cylinder_spacing", double(r.cylinder_spacing), 9},
        {"sphere_enabled", double(r.sphere_enabled), 0},
        {"sphere_surface", double(r.sphere_surface), 6},
        {"sphere_diameter", double(r.sphere_diameter), 2},
        {"sphere_clearance", double(r.sphere_clearance), 1},
        {"edged_enabled", double(r.edged_enabled), 0},
        {"edged_profile_count", double(r.edged_profile_count), 0},
        {"polygon_profile_count", double(r.polygon_profile_count), 0},
        {"polygon_enabled", double(r.polygon_enabled), 0},
        {"lattice_enabled", double(r.lattice_enabled), 0},
        {"lattice_type", double(r.lattice_type), 0},
        {"lattice_member_kind", double(r.lattice_member_kind), 1},
        {"lattice_member_diameter", double(r.lattice_member_diameter), 8},
        {"lattice_height", double(r.lattice_height), 9},
        {"lattice_length", double(r.lattice_length), 5},
        {"lattice_width", double(r.lattice_width), 0.8},
        {"lattice_member_area", double(r.lattice_member_area), 1.2},
        {"solar_racks_enabled", double(r.solar_racks_enabled), 0},
        {"snow_min_plan_dimension", double(r.snow_min_plan_dimension), 15},
        {"solar_rack_length", double(r.solar_rack_length), 15},
        {"solar_rack_height", double(r.solar_rack_height), 0.4},
    };
    // The comparison is exact. A default such as 0.9 or 0.123 therefore passes only if the field
    // is a double: the same number kept as a float and widened again differs in its last digits.
    // EXPECT rather than ASSERT lets one run list every wrong field.
    for (const Field_Case& c : scalars) EXPECT_EQ(c.expected, c.actual) << c.name;
    // Arrays whose elements share one default go through Expect_Each, those with differing
    // elements through Expect_List.
    Expect_Each(r.facade_element_transverse, 0, "facade_element_transverse");
    // Only the first area is filled, which agrees with the count of 1 that the table expects for
    // wall_load_area_count; the slots behind the count are 0.
    Expect_List(r.wall_load_areas, {1, 0, 0, 0, 0}, "wall_load_areas");
    Expect_List(r.roof_load_areas, {1, 0, 0, 0, 0}, "roof_load_areas");
    Expect_Each(r.facade_element_x, 0, "facade_element_x");
    Expect_Each(r.facade_element_width, 0, "facade_element_width");
    Expect_Each(r.facade_element_z, 0, "facade_element_z");
    Expect_Each(r.facade_element_height, 0, "facade_element_height");
    // All six places carry a value although user_profile_count is 3 by default, so raising the
    // count brings up set values and not zeros. The heights rise from 2 to 100, and the list below
    // has one q for each z.
    Expect_List(r.user_profile_z, {2, 10, 40, 60, 80, 100}, "user_profile_z");
    Expect_List(r.user_profile_q, {0.7, 1, 1.4, 1.5, 1.6, 1.68}, "user_profile_q");
    // edged_profile_count is 0 after a reset, yet every slot already holds a full set of
    // dimensions. The polygon profiles below follow the same rule with their own count.
    Expect_Each(r.edged_profile_type, 4, "edged_profile_type");
    Expect_Each(r.edged_profile_b, 20, "edged_profile_b");
    Expect_Each(r.edged_profile_d, 10, "edged_profile_d");
    Expect_Each(r.edged_profile_length, 5, "edged_profile_length");
    Expect_Each(r.edged_profile_height, 10, "edged_profile_height");
    Expect_Each(r.polygon_profile_type, 3, "polygon_profile_type");
    Expect_Each(r.polygon_profile_rounded, 0, "polygon_profile_rounded");
    Expect_Each(r.polygon_profile_input_mode, 2, "polygon_profile_input_mode");
    Expect_Each(r.polygon_profile_side, 5, "polygon_profile_side");
    Expect_Each(r.polygon_profile_diameter, 10, "polygon_profile_diameter");
    Expect_Each(r.polygon_profile_length, 5, "polygon_profile_length");
    Expect_Each(r.polygon_profile_height, 10, "polygon_profile_height");
    Expect_Each(r.polygon_profile_radius, 1, "polygon_profile_radius");
    // An unset text is made of blanks and is not an empty string: one blank here, 34 in
    // location_name, 25 in the two titles. Code that tests for an empty string would not recognise
    // these fields as unset.
    Expect_Text(r.sheet_name, " ", "sheet_name");
    Expect_Text(r.location_name, std::string(34, ' '), "location_name");
    Expect_Text(r.district, " ", "district");
    Expect_Text(r.federal_state, " ", "federal_state");
    Expect_Text(r.project_title, std::string(25, ' '), "project_title");
    Expect_Text(r.component_title, std::string(25, ' '), "component_title");
    // This name matters beyond the text itself: it is the NAD that becomes active when the live
    // record is reset, as the last test shows.
    Expect_Text(r.nad_name, "Deutschland", "nad_name");
    // Three asterisks and 31 blanks make 34 characters, the same length as the blank
    // location_name, so the two fields differ after a reset.
    Expect_Text(r.looked_up_name, "***" + std::string(31, ' '), "looked_up_name");
}

// Two resets give byte-equal records whatever the records held before, so
// the change test may compare whole records.
TEST(ProjectRecord, ResetRecordsCompareEqualAsBytes)
{
    static Project_Record a, b;
    // The two records start with opposite bytes. Any byte the reset leaves alone, be it padding
    // between fields or the rest of a text field, stays 0x00 in one and 0xFF in the other and
    // makes the comparison below fail. Assigning the fields one by one would not be enough to
    // pass.
    std::memset(&a, 0x00, sizeof a);
    std::memset(&b, 0xFF, sizeof b);
    Reset_Project_Record(&a);
    Reset_Project_Record(&b);
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
    Reset_Project_Record(nullptr);   // nothing to do
}

// Resetting another record leaves the live record and the active NAD alone;
// resetting the live one activates its NAD and refreshes the norm kind.
TEST(ProjectRecord, OnlyTheLiveRecordActivatesItsNad)
{
    // This must come before the activation, since it sets the folders and also drops the active
    // NAD name.
    Use_Shipped_NADs("live");
    // The starting NAD must not be the default "Deutschland"; otherwise a reset that wrongly
    // activated its NAD would leave the name unchanged and go unnoticed.
    Activate_NAD_By_Name("EC-Standardparameter");
    Refresh_Current_NAD();
    // This is the precondition for the rest: the later checks that the norm kind stays and then
    // changes mean nothing unless it starts at this value, so the test stops here if it does not.
    ASSERT_EQ(NORM_EC1_1_4, NORM_KIND);
    // 33 differs from the default 16, so it shows whether a reset has touched the live record.
    CURRENT_PROJECT->building_height = 33;
    // The record names the same NAD as the active one, so the two agree before the resets. The
    // text takes 21 bytes with its terminator and must fit into nad_name.
    std::strcpy(CURRENT_PROJECT->nad_name, "EC-Standardparameter");

    static Project_Record other;
    // The reset writes "Deutschland" into this record's nad_name too, but the globals checked
    // below must still show the NAD activated above.
    Reset_Project_Record(&other);
    EXPECT_STREQ("EC-Standardparameter", ACTIVE_NAD_NAME);
    EXPECT_EQ(NORM_EC1_1_4, NORM_KIND);
    EXPECT_EQ(0, GERMAN_RULES);
    EXPECT_EQ(33, CURRENT_PROJECT->building_height);

    // The same call with the live record has the side effects: the height goes from 33 to 16, the
    // active name from "EC-Standardparameter" to "Deutschland", the norm kind from NORM_EC1_1_4 to
    // NORM_EC1_1_4_NA and GERMAN_RULES from 0 to 1.
    Reset_Project_Record(CURRENT_PROJECT);
    EXPECT_EQ(16, CURRENT_PROJECT->building_height);
    EXPECT_STREQ("Deutschland", ACTIVE_NAD_NAME);
    EXPECT_EQ(NORM_EC1_1_4_NA, NORM_KIND);
    EXPECT_EQ(1, GERMAN_RULES);
    // Addresses are compared, not contents: the current block has to be the one inside ACTIVE_NAD,
    // so that readers of either see the same data.
    EXPECT_EQ(&ACTIVE_NAD.ec1, CURRENT_EC1_BLOCK);
    // A table that can be fetched shows that the NAD's data is available after the reset and not
    // just its name.
    EXPECT_NE(nullptr, Get_NAD_Table(EC1_TAB_NA_PROFILE));
    // The zone values of zone 0 and an unknown altitude (factor 1.0, the
    // factor of every site up to 800 m).
    EXPECT_EQ(1.0, CURRENT_PROJECT->altitude_factor);
    // Both values are exactly 0 while no zone is set; together with the factor of 1.0 they equal
    // the defaults a record other than the live one gets, so activating the NAD does not alter
    // them.
    EXPECT_EQ(0.0, CURRENT_PROJECT->q_ref);
    EXPECT_EQ(0.0, CURRENT_PROJECT->s_k);
}

}  // namespace
