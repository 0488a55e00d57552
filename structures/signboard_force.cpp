// The calculation and the input clamps of the signboard case.
#include <cmath>

#include "basedata/gust_pressure.h"
#include "structures/signboard.h"
#include "structures/wind1_case_parts.h"

Signboard_Result SIGNBOARD_RESULT = {};

void Clamp_Signboard_Inputs(Project_Record* p)
{
    if (!(p->signboard_clearance >= 0.0)) p->signboard_clearance = 0.0;
    if (!(p->signboard_height > 0.0)) p->signboard_height = 0.1;
    if (!(p->signboard_width > 0.0)) p->signboard_width = 0.1;
}

void Compute_Signboard_Force()
{
    const Project_Record* p = CURRENT_PROJECT;
    Signboard_Result& r = SIGNBOARD_RESULT;
    const double b = p->signboard_width, h = p->signboard_height, zg = p->signboard_clearance;
    r.z_e = zg + 0.5 * h;
    r.q_ze = Compute_Structure_Gust_Pressure(r.z_e, zg + h);
    r.a_ref = h * b;
    r.c_f = SIGNBOARD_CF;
    r.q_valid = Is_Valid_Gust_Pressure(r.q_ze);
    r.force = r.q_valid ? r.q_ze * r.a_ref * r.c_f : 0.0;
    r.as_wall = Signboard_Is_Free_Wall(p);
    r.wall_height = zg + h;
    r.wall_length = b;
    r.zones = Free_Wall_Zones{};
    if (r.as_wall) {
        // The wall reaches from the ground to the board's top edge; its
        // pressure is that of the top edge, as for every free-standing wall.
        Compute_Wall_Zones(r.wall_height, r.wall_length, 1.0, FREE_WALL_STRAIGHT, 0.0, 0.0, &r.zones);
        r.z_e = r.wall_height;
        r.q_ze = Compute_Structure_Gust_Pressure(r.z_e, r.z_e);
        r.q_valid = Is_Valid_Gust_Pressure(r.q_ze);
        r.force = 0.0;
    }
}

bool Signboard_Is_Free_Wall(const Project_Record* p)
{
    return p->signboard_width > p->signboard_height && p->signboard_clearance < p->signboard_height / 4.0;
}

void Sanitise_Signboard_Fields(Project_Record* p)
{
    using wind1_case::Held;
    if (p->signboard_enabled != 0) p->signboard_enabled = 1;
    p->signboard_width = Held(p->signboard_width, 0.01, STRUCTURE_MAX_DIMENSION, 3.0);
    p->signboard_height = Held(p->signboard_height, 0.01, STRUCTURE_MAX_DIMENSION, 2.0);
    p->signboard_clearance = Held(p->signboard_clearance, 0.0, STRUCTURE_MAX_DIMENSION, 1.5);
    Clamp_Signboard_Inputs(p);
}
