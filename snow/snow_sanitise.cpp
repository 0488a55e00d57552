// Holds the snow fields of a record read from a store or a package to the
// ranges of the "Schnee" page: lengths within what their fields show
// ("%7.2f" up to 9999.99 m, the parapet "%6.2f" up to 999.99 m, the rack
// height "%4.2f" up to 9.99 m; a length that shows as 0.00 is 0), pitches within -90..90°, non-finite numbers
// to the field's default, flags to 0 or 1 and the roof form to its codes.
#include <cmath>
#include <initializer_list>

#include "snow/snow_rules.h"

namespace {

// A length below what its field shows (0.00) means nothing: it divides the
// drift length and scales the sketches, so it counts as not given.
constexpr double SMALLEST_LENGTH = 0.005;

void Hold(double* value, double lo, double hi, double fallback)
{
    if (!std::isfinite(*value)) *value = fallback;
    else if (*value < lo) *value = lo;
    else if (*value > hi) *value = hi;
    if (*value > 0.0 && *value < SMALLEST_LENGTH) *value = 0.0;
}

void Flag(int32_t* value) { *value = *value != 0 ? 1 : 0; }

}  // namespace

void Sanitise_Snow_Fields(Project_Record* p)
{
    Project_Record d;
    Reset_Project_Record(&d);

    for (int32_t* f : {&p->snow_like_wind, &p->snow_symmetric, &p->snow_in_row, &p->snow_overhang_enabled,
                       &p->snow_guard_enabled, &p->height_jump_enabled, &p->drift_enabled, &p->snow_open_canopy,
                       &p->snow_alpine_region, &p->solar_racks_enabled})
        Flag(f);
    // Reserved, only carried through the store (packed with the height jump
    // flag as flag + 10 x reserved): held to what the packing keeps short.
    if (p->height_jump_reserved < 0 || p->height_jump_reserved > 9999) p->height_jump_reserved = 0;
    if (p->snow_roof_form < 0 || p->snow_roof_form >= SNOW_ROOF_FORM_COUNT) p->snow_roof_form = d.snow_roof_form;

    Hold(&p->snow_pitch, -90.0, 90.0, d.snow_pitch);
    Hold(&p->snow_pitch2, -90.0, 90.0, d.snow_pitch2);
    Hold(&p->height_jump_upper_pitch, -90.0, 90.0, d.height_jump_upper_pitch);
    Hold(&p->snow_row_height, 0.0, 9999.99, d.snow_row_height);
    Hold(&p->snow_min_plan_dimension, 0.0, 9999.99, d.snow_min_plan_dimension);
    Hold(&p->snow_guard_width, 0.0, 9999.99, d.snow_guard_width);
    Hold(&p->height_jump_h, 0.0, 9999.99, d.height_jump_h);
    Hold(&p->height_jump_b1, 0.0, 9999.99, d.height_jump_b1);
    Hold(&p->height_jump_b2, 0.0, 9999.99, d.height_jump_b2);
    Hold(&p->height_jump_b3, 0.0, 9999.99, d.height_jump_b3);
    Hold(&p->drift_parapet_height, 0.0, 999.99, d.drift_parapet_height);
    Hold(&p->solar_rack_height, 0.0, 9.99, d.solar_rack_height);
    Hold(&p->solar_rack_length, 0.0, 9999.99, d.solar_rack_length);
    Hold(&p->snow_barrel_rise, 0.0, 9999.99, d.snow_barrel_rise);
    Hold(&p->snow_barrel_width, 0.0, 9999.99, d.snow_barrel_width);
}
