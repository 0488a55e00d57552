// Peak velocity pressure q_p(z) by the detailed methods: the user-defined
// spline, or, after the orography factor, the German-annex method or the
// general method of EN 1991-1-4 (4.3 to 4.5).
#include "basedata/gust_pressure.h"

#include <cmath>

#include "record/project_record.h"
#include "nad/ec1_tables.h"

int32_t NO_OROGRAPHY = 1;
double LAST_OROGRAPHY_S = 0.0;
double LAST_OROGRAPHY_CO = 1.0;

static constexpr int TERRAIN_STRIDE = 2;
static constexpr int TERRAIN_ROWS = 5;

double Compute_EN_Peak_Velocity_Pressure(double z, double c_o)
{
    const double* params = Get_NAD_Table(EC1_TAB_WIND_PARAMS);
    const double* terrain = Get_NAD_Table(EC1_TAB_TERRAIN);
    const Project_Record* p = CURRENT_PROJECT;
    if (params == nullptr || terrain == nullptr) return GUST_INVALID_PROFILE;
    if (!(p->v_b0 > 0.0)) return GUST_INVALID_PROFILE;
    const int category = p->terrain_category_en;
    if (category < 0 || category >= TERRAIN_ROWS) return GUST_INVALID_PROFILE;
    if (z > 200.0) return GUST_INVALID_PROFILE;

    const double v_b = params[0] * params[1] * p->v_b0;   // (4.1)
    const double k_i = params[2];
    const double rho = params[3];

    double z0 = terrain[category * TERRAIN_STRIDE + 0];
    if (z0 <= 0.0) z0 = 0.003;
    double z0_ii = terrain[2 * TERRAIN_STRIDE + 0];
    if (z0_ii <= 0.0) z0_ii = 0.05;
    const double z_min = terrain[category * TERRAIN_STRIDE + 1];

    const double k_r = 0.19 * std::pow(z0 / z0_ii, 0.07);                    // (4.5)
    const double c_r = k_r * std::log((z <= z_min ? z_min : z) / z0);        // (4.4)
    const double v_m = c_r * c_o * v_b;                                      // (4.3)
    if (!(v_m > 0.0)) return GUST_INVALID_PROFILE;
    const double i_v = k_r * v_b * k_i / v_m;                                // (4.7)
    const double q = (1.0 + 7.0 * i_v) * 0.5 * rho * v_m * v_m * 0.001;       // (4.8)
    return std::isfinite(q) ? q : GUST_INVALID_PROFILE;
}

double Compute_Peak_Velocity_Pressure(double z)
{
    if (CURRENT_PROJECT->user_profile) {
        const double q = Evaluate_User_Profile(z);
        NO_OROGRAPHY = 1;
        // A profile that could not be built gives no pressure.
        if (SPLINE_FAILED || !std::isfinite(q)) return GUST_INVALID_PROFILE;
        return q;
    }
    double s, c_o;
    Compute_Orography_Factor(z, &s, &c_o);
    LAST_OROGRAPHY_S = s;
    LAST_OROGRAPHY_CO = c_o;
    NO_OROGRAPHY = c_o == 1.0 ? 1 : 0;
    if (!std::isfinite(c_o)) return GUST_INVALID_PROFILE;
    if (GERMAN_RULES) return Compute_NA_Peak_Velocity_Pressure(z, c_o);
    return Compute_EN_Peak_Velocity_Pressure(z, c_o);
}
