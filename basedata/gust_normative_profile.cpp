// The normative gust pressure profiles of the German rules ("Regelfall", no
// orography): DIN EN 1991-1-4/NA NA.B.3.3 and Tabelle NA.B.2, identical in
// DIN 1055-4:2005-03 10.3 and Anhang B.  The coefficients are those of the
// standards, fixed here, not taken from a NAD table.
#include "basedata/gust_pressure.h"

#include <cmath>

#include "record/project_record.h"

// One profile: q = base x lower for z <= z_low; base x mid (z/10)^mid_exp for
// z_low < z <= 50 m when the profile has a middle part (mid > 0); base x
// upper (z/10)^upper_exp above.
struct Normative_Profile {
    double z_low;
    double lower;
    double mid;
    double mid_exp;
    double upper;
    double upper_exp;
};

static constexpr Normative_Profile NORMATIVE_PROFILES[6] = {
    // North Sea islands, in kN/m² (NA.B.7, NA.B.8): not scaled by q_ref.
    {2.0, 1.1, 0.0, 0.0, 1.5, 0.19},
    // coast and Baltic islands, mixed profile I/II (NA.B.4 to NA.B.6)
    {4.0, 1.8, 2.3, 0.27, 2.6, 0.19},
    // terrain category II
    {4.0, 1.7, 0.0, 0.0, 2.1, 0.24},
    // inland, mixed profile II/III (NA.B.1 to NA.B.3)
    {7.0, 1.5, 1.7, 0.37, 2.1, 0.24},
    // terrain category III
    {8.0, 1.5, 0.0, 0.0, 1.6, 0.31},
    // terrain category IV
    {16.0, 1.3, 0.0, 0.0, 1.1, 0.40},
};

double Compute_Normative_Profile_Pressure(double z)
{
    const Project_Record* p = CURRENT_PROJECT;
    if (p->site_profile < 0 || p->site_profile > 5) return GUST_INVALID_PROFILE;
    if (z > 300.0) return GUST_INVALID_PROFILE;   // the standards' profiles end at 300 m
    const Normative_Profile& f = NORMATIVE_PROFILES[p->site_profile];
    double base = 1.0;   // kN/m² for the North Sea islands
    if (p->site_profile != 0) {
        // Without a reference pressure (wind zone unknown) there is no profile.
        if (!(p->q_ref > 0.0)) return GUST_INVALID_PROFILE;
        base = p->q_ref;
    }
    double factor;
    if (z <= f.z_low)
        factor = f.lower;
    else if (f.mid > 0.0 && z <= 50.0)
        factor = f.mid * std::pow(z / 10.0, f.mid_exp);
    else
        factor = f.upper * std::pow(z / 10.0, f.upper_exp);
    const double q = p->altitude_factor * base * factor;
    return std::isfinite(q) ? q : GUST_INVALID_PROFILE;
}
