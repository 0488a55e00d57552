// Orography factor c_o(z) of EN 1991-1-4 Annex A.3: the location factor s
// for a site upwind of a crest (A.5), downwind of a cliff or escarpment
// (A.6) and downwind of a hill or ridge (A.7), and c_o from s by (A.2), (A.3).
#include "basedata/gust_pressure.h"

#include <cmath>

#include "record/project_record.h"

double Effective_Slope_Length(double lu, double h)
{
    // Le = Lu for a shallow slope, else H / 0.3.
    return h / lu < 0.3 ? lu : h * 3.3333333333333335;
}

// A of (A.5) and (A.7), u = z / Le.
static double Upwind_Factor_A(double u)
{
    return 0.1552 * u * u * u * u - 0.8575 * u * u * u + 1.8133 * u * u - 1.9115 * u + 1.0124;
}

double Compute_S_Upwind(double lu, double h, double x, double z)
{
    if (lu <= 0.0) return 0.0;
    if (h / lu <= 0.05) return 0.0;
    const double le = Effective_Slope_Length(lu, h);
    if (x > 1.5 * lu) return 0.0;
    if (z > 2.0 * le) return 0.0;
    const double u = z / le;
    const double a = Upwind_Factor_A(u);
    const double b = 0.3542 * u * u - 1.0577 * u + 2.6456;
    // The site lies upwind of the crest: the distance counts negative.
    return a * std::exp(b * (-x) / lu);
}

double Compute_S_Downwind_Cliff(double lu, double h, double x, double z)
{
    if (lu <= 0.0) return 0.0;
    if (h / lu <= 0.05) return 0.0;
    const double le = Effective_Slope_Length(lu, h);
    if (x > 3.5 * le) return 0.0;
    if (z > 2.0 * le) return 0.0;
    if (z < 0.1 * le) z = 0.1 * le;
    const double v = std::log10(z / le);
    const double a = -1.342 * v * v * v - 0.8222 * v * v + 0.4609 * v - 0.0791;
    const double b = -1.0196 * v * v * v - 0.891 * v * v + 0.5343 * v - 0.1156;
    const double c = 0.803 * v * v * v + 0.4236 * v * v - 0.5738 * v + 0.1606;
    if (x >= 0.1 * le) {
        const double w = std::log10(x / le);
        return a * w * w + b * w + c;
    }
    // Between the crest and X = 0.1 Le: a straight line from the upwind
    // value at the crest to the value of (A.6) at X = 0.1 Le (w = -1).
    const double s0 = Compute_S_Upwind(lu, h, 0.0, z);
    const double s1 = a - b + c;
    return s0 + (x / (0.1 * le)) * (s1 - s0);
}

double Compute_S_Downwind_Hill(double lu, double ld, double h, double x, double z)
{
    if (ld <= 0.0 || lu <= 0.0) return 0.0;
    if (h / lu <= 0.05) return 0.0;
    const double le = Effective_Slope_Length(lu, h);
    if (x > 2.0 * ld) return 0.0;
    if (z > 2.0 * le) return 0.0;
    const double u = z / le;
    const double a = Upwind_Factor_A(u);
    const double b = -0.3056 * u * u + 1.0212 * u - 1.7637;
    return a * std::exp(b * x / ld);
}

// s at height z for the record's topography case; 0 where the terrain has
// no effect.  The bounds are those the base page names in its verdicts.
static double Location_Factor(const Project_Record* p, double z)
{
    const double lu = p->topography_lu;
    const double ld = p->topography_ld;
    const double h = p->topography_h;
    const double x = p->topography_x;
    switch (p->topography_case) {
    case TOPO_UPWIND: {
        if (!(lu > 0.0)) return 0.0;
        const double phi = h / lu;
        if (phi >= 0.05 && phi <= 0.3 && x <= lu / 2.0) return Compute_S_Upwind(lu, h, x, z);
        return 0.0;
    }
    case TOPO_CLIFF: {
        if (!(lu > 0.0)) return 0.0;
        const double phi = h / lu;
        const double le = Effective_Slope_Length(lu, h);
        if (phi < 0.05) return 0.0;
        if (phi < 0.3 && x > 1.5 * le) return 0.0;
        if (phi >= 0.3 && x >= 5.0 * h) return 0.0;
        return Compute_S_Downwind_Cliff(lu, h, x, z);
    }
    case TOPO_HILL: {
        if (!(lu > 0.0) || !(ld > 0.0)) return 0.0;
        const double phi = h / lu;
        const double phi_d = h / ld;
        if (phi < 0.05 && phi_d < 0.05) return 0.0;
        const bool applies = (phi > 0.05 && phi <= 0.3 && x <= lu / 2.0) ||
                             (phi_d > 0.05 && phi_d <= 0.3 && x <= ld / 2.0) ||
                             (phi_d >= 0.3 && x <= 1.6 * h);
        if (!applies) return 0.0;
        const double up = Compute_S_Upwind(lu, h, x, z);
        const double down = Compute_S_Downwind_Hill(lu, ld, h, x, z);
        return down > up ? down : up;
    }
    default:
        return 0.0;
    }
}

void Compute_Orography_Factor(double z, double* s_out, double* c_o_out)
{
    const Project_Record* p = CURRENT_PROJECT;
    const double s = Location_Factor(p, z);
    double c_o = 1.0;
    if (s > 0.0 && p->topography_lu != 0.0) {
        // The upwind slope decides in every case.
        const double phi = p->topography_h / p->topography_lu;
        if (phi < 0.05)
            c_o = 1.0;
        else if (phi <= 0.3)
            c_o = 1.0 + 2.0 * s * phi;
        else
            c_o = 1.0 + 0.6 * s;
    }
    *s_out = s;
    *c_o_out = c_o;
}
