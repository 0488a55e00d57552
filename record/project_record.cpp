// The live project record, the snapshot of it, and the reset to defaults.
#include "record/project_record.h"

#include <cstring>
#include <initializer_list>

#include "record/zone_value_hooks.h"
#include "record/zone_values.h"
#include "nad/ec1_tables.h"
#include "nad/nad_list.h"

namespace {

Project_Record LIVE_PROJECT;

template <std::size_t N>
void Set_Values(double (&target)[N], std::initializer_list<double> values)
{
    std::size_t i = 0;
    for (double v : values)
        if (i < N) target[i++] = v;
}

// Fills a text field with count blanks (count < its width).
template <std::size_t N>
void Set_Blanks(char (&text)[N], std::size_t count)
{
    static_assert(N > 0);
    if (count > N - 1) count = N - 1;
    std::memset(text, ' ', count);
    text[count] = '\0';
}

// The NAD selection sheet keeps its choice in the live project.
[[maybe_unused]] const bool NAD_CHOICE_FIELD_SET =
    (NAD_CHOICE_FIELD = LIVE_PROJECT.nad_name, NAD_CHOICE_FIELD_SIZE = sizeof LIVE_PROJECT.nad_name, true);

}  // namespace

Project_Record* const CURRENT_PROJECT = &LIVE_PROJECT;
Project_Record PROJECT_SNAPSHOT;
int32_t LAST_BASE_NORM = 1;

void Reset_Project_Record(Project_Record* record)
{
    if (!record) return;
    Project_Record* r = record;
    // 1. Everything 0, texts over their full width (and the padding).
    std::memset(r, 0, sizeof *r);
    // 2. The nonzero defaults.
    r->municipality_kind = -1;
    r->site_profile = 3;
    r->quake_zone = -1;
    r->subsoil_class = -1;
    r->snow_like_wind = 1;
    r->snow_symmetric = 1;
    r->increased_loads_enabled = 1;
    r->duo_pitch_symmetric = 1;
    r->facade_dims_from_building = 1;
    r->facade_cpe_mode = 1;
    r->resultant_dims_from_building = 1;
    r->base_norm = 1;
    r->terrain_category_en = 2;
    r->topography_lu = 800;
    r->topography_ld = 800;
    r->topography_h = 80;
    r->topography_x = 100;
    r->free_roof_pitch = 5;
    r->free_roof_bay_count = 8;
    r->free_roof_height = 8;
    r->free_roof_depth = 20;
    r->free_roof_width = 30;
    r->altitude_factor = 1;
    // No place and no height given yet: the altitude is unknown ("?"), not
    // a height of 0 m.
    r->altitude = ALTITUDE_UNKNOWN;
    r->building_height = 16;
    r->building_width = 10;
    r->building_depth = 14;
    r->roof_pitch = 30;
    r->parapet_height = 0.9;
    r->eaves_radius = 1;
    r->canopy_building_height = 10;
    r->canopy_height = 4;
    r->canopy_width = 4.5;
    r->canopy_depth = 3;
    r->snow_guard_width = 10;
    r->snow_pitch = 30;
    r->snow_pitch2 = 30;
    r->snow_row_height = 1.5;
    r->height_jump_b1 = 12;
    r->height_jump_b2 = 8;
    r->height_jump_b3 = 6;
    r->height_jump_upper_pitch = 30;
    r->height_jump_h = 1.2;
    r->wall_load_area_count = 1;
    r->roof_load_area_count = 1;
    r->roof_pitch2 = 30;
    r->ridge_offset = 5;
    r->facade_building_height = 16;
    r->facade_building_width = 10;
    r->facade_building_depth = 14;
    r->facade_element_count = 1;
    r->drift_parapet_height = 1.5;
    r->resultant_height = 50;
    r->resultant_width = 20;
    r->resultant_depth = 20;
    r->user_profile_count = 3;
    r->flag_type = 1;
    r->friction_surface = 1;
    r->simplified_building_height = 20;
    r->free_wall_solidity = 1;
    r->free_wall_height = 2;
    r->free_wall_length = 10;
    r->free_wall_return1 = 3;
    r->free_wall_return2 = 3;
    r->flag_mass_per_area = 0.123;
    r->flag_top_height = 7;
    r->flag_height = 2.5;
    r->flag_length = 4.5;
    r->signboard_clearance = 1.5;
    r->signboard_height = 2;
    r->signboard_width = 3;
    r->curved_roof_span = 12;
    r->curved_roof_length = 16;
    r->curved_roof_wall_height = 4;
    r->curved_roof_rise = 2;
    r->friction_length = 20;
    r->friction_height = 5;
    r->friction_width = 10;
    r->friction_lower_height = 4;
    r->cylinder_surface = 6;
    r->cylinder_opening = 1;
    r->cylinder_height = 6;
    r->cylinder_diameter = 4;
    r->cylinder_support_height = 5;
    r->cylinder_spacing = 9;
    r->sphere_surface = 6;
    r->sphere_diameter = 2;
    r->sphere_clearance = 1;
    r->lattice_member_kind = 1;
    r->lattice_member_diameter = 8;
    r->lattice_height = 9;
    r->lattice_length = 5;
    r->lattice_width = 0.8;
    r->lattice_member_area = 1.2;
    r->snow_min_plan_dimension = 15;
    r->solar_rack_length = 15;
    r->solar_rack_height = 0.4;
    Set_Values(r->wall_load_areas, {1, 0, 0, 0, 0});
    Set_Values(r->roof_load_areas, {1, 0, 0, 0, 0});
    Set_Values(r->user_profile_z, {2, 10, 40, 60, 80, 100});
    Set_Values(r->user_profile_q, {0.7, 1, 1.4, 1.5, 1.6, 1.68});
    for (auto& v : r->edged_profile_type) v = 4;
    for (auto& v : r->edged_profile_b) v = 20;
    for (auto& v : r->edged_profile_d) v = 10;
    for (auto& v : r->edged_profile_length) v = 5;
    for (auto& v : r->edged_profile_height) v = 10;
    for (auto& v : r->polygon_profile_type) v = 3;
    for (auto& v : r->polygon_profile_input_mode) v = 2;
    for (auto& v : r->polygon_profile_side) v = 5;
    for (auto& v : r->polygon_profile_diameter) v = 10;
    for (auto& v : r->polygon_profile_length) v = 5;
    for (auto& v : r->polygon_profile_height) v = 10;
    for (auto& v : r->polygon_profile_radius) v = 1;
    Set_Blanks(r->sheet_name, 1);
    Set_Blanks(r->location_name, 34);
    Set_Blanks(r->district, 1);
    Set_Blanks(r->federal_state, 1);
    Set_Blanks(r->project_title, 25);
    Set_Blanks(r->component_title, 25);
    std::memcpy(r->nad_name, "Deutschland", sizeof "Deutschland");
    Set_Blanks(r->looked_up_name, 34);
    std::memcpy(r->looked_up_name, "***", 3);
    // 3. The database copies and the seven automatic flags.
    r->db_wind_zone = r->wind_zone;
    r->db_snow_zone = r->snow_zone;
    r->db_altitude = r->altitude;
    r->auto_altitude = 1;
    r->auto_wind_zone = 1;
    r->auto_altitude_factor = 1;
    r->auto_snow_zone = 1;
    r->auto_q_ref = 1;
    r->auto_v_b0 = 1;
    r->auto_s_k = 1;
    // 4. Only the live record activates its NAD and derives the zone values.
    if (r != CURRENT_PROJECT) return;
    Activate_NAD_By_Name(r->nad_name);
    Refresh_Current_NAD();
    Compute_Ground_Snow_Load();
    Compute_Altitude_Factor();
    Set_Wind_Zone_Values();
}
