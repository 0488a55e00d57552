// The German-annex method of the peak velocity pressure (DIN EN 1991-1-4/NA
// NA.B.3.3, DIN 1055-4:2005 Anhang B): mean velocity and turbulence
// intensity as power laws of z/10 with the coefficients of the active NAD's
// profile table (one column per site profile), q_p = ½ ρ v_m² (1 + 6 I_v).
#include "basedata/gust_pressure.h"

#include <cmath>

#include "record/project_record.h"
#include "nad/ec1_tables.h"

// Rows of the profile table.
enum {
    NA_ROW_Z_MIN = 0,
    NA_ROW_VM_LOW = 1,     // coefficient, exponent for z <= z_min
    NA_ROW_VM_MID = 3,     // z_min < z <= 50 m
    NA_ROW_VM_HIGH = 5,    // 50 < z <= 300 m
    NA_ROW_IV_LOW = 7,
    NA_ROW_IV_MID = 9,
    NA_ROW_IV_HIGH = 11,
};
static constexpr int NA_PROFILE_STRIDE = 6;

// Coefficient and exponent of one power law at z, or false outside the
// method (no German rules, no table, a site profile without a column, z
// above 300 m).  The row pairs of v_m and I_v are laid out alike.
static bool Na_Power_Law(double z, int first_row, double* coefficient, double* exponent)
{
    if (!GERMAN_RULES) return false;
    const double* tab = Get_NAD_Table(EC1_TAB_NA_PROFILE);
    if (tab == nullptr) return false;
    const int col = CURRENT_PROJECT->site_profile;
    if (col < 0 || col >= NA_PROFILE_STRIDE) return false;
    int row;
    if (z <= tab[NA_ROW_Z_MIN * NA_PROFILE_STRIDE + col])
        row = first_row;
    else if (z <= 50.0)
        row = first_row + (NA_ROW_VM_MID - NA_ROW_VM_LOW);
    else if (z <= 300.0)
        row = first_row + (NA_ROW_VM_HIGH - NA_ROW_VM_LOW);
    else
        return false;
    *coefficient = tab[row * NA_PROFILE_STRIDE + col];
    *exponent = tab[(row + 1) * NA_PROFILE_STRIDE + col];
    return true;
}

double Compute_NA_Mean_Velocity(double z)
{
    double coefficient, exponent;
    if (!Na_Power_Law(z, NA_ROW_VM_LOW, &coefficient, &exponent)) return GUST_INVALID_PROFILE;
    // Below z_min the law is evaluated at the true z (its exponent is 0
    // where the standard holds the value constant).
    return coefficient * CURRENT_PROJECT->v_b0 * std::pow(0.1 * z, exponent);
}

double Compute_NA_Turbulence_Intensity(double z)
{
    double coefficient, exponent;
    if (!Na_Power_Law(z, NA_ROW_IV_LOW, &coefficient, &exponent)) return GUST_INVALID_PROFILE;
    return coefficient * std::pow(0.1 * z, exponent);
}

double Compute_NA_Peak_Velocity_Pressure(double z, double c_o)
{
    const double* params = Get_NAD_Table(EC1_TAB_WIND_PARAMS);
    if (params == nullptr) return GUST_INVALID_PROFILE;
    if (!(CURRENT_PROJECT->v_b0 > 0.0)) return GUST_INVALID_PROFILE;
    const double v_mf = Compute_NA_Mean_Velocity(z);
    const double i_vf = Compute_NA_Turbulence_Intensity(z);
    if (v_mf == GUST_INVALID_PROFILE || i_vf == GUST_INVALID_PROFILE) return GUST_INVALID_PROFILE;
    const double rho = params[3];
    const double v_m = v_mf * c_o;
    const double i_v = i_vf / c_o;
    const double q = 0.5 * rho * v_m * v_m * (1.0 + 6.0 * i_v) * 0.001 * CURRENT_PROJECT->altitude_factor;
    return std::isfinite(q) ? q : GUST_INVALID_PROFILE;
}
