// Orography factor c_o(z) of EN 1991-1-4 Annex A.3: the location factor s
// for a site upwind of a crest (A.5), downwind of a cliff or escarpment
// (A.6) and downwind of a hill or ridge (A.7), and c_o from s by (A.2), (A.3).
#include "basedata/gust_pressure.h"

#include <cmath>
#include <cstdio>

#include "desktop/cp437.h"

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

// The range (A.5) to (A.7) share: a slope steeper than 0.05 and a height
// up to 2 Le.
static bool Within_Slope_Formula_Range(double lu, double h, double z)
{
    if (lu <= 0.0) return false;
    if (h / lu <= 0.05) return false;
    return !(z > 2.0 * Effective_Slope_Length(lu, h));
}

double Compute_S_Upwind(double lu, double h, double x, double z)
{
    if (!Within_Slope_Formula_Range(lu, h, z)) return 0.0;
    const double le = Effective_Slope_Length(lu, h);
    if (x > 1.5 * lu) return 0.0;
    const double u = z / le;
    const double a = Upwind_Factor_A(u);
    const double b = 0.3542 * u * u - 1.0577 * u + 2.6456;
    // The site lies upwind of the crest: the distance counts negative.
    return a * std::exp(b * (-x) / lu);
}

double Compute_S_Downwind_Cliff(double lu, double h, double x, double z)
{
    if (!Within_Slope_Formula_Range(lu, h, z)) return 0.0;
    const double le = Effective_Slope_Length(lu, h);
    if (x > 3.5 * le) return 0.0;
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
    if (ld <= 0.0 || !Within_Slope_Formula_Range(lu, h, z)) return 0.0;
    const double le = Effective_Slope_Length(lu, h);
    if (x > 2.0 * ld) return 0.0;
    const double u = z / le;
    const double a = Upwind_Factor_A(u);
    const double b = -0.3056 * u * u + 1.0212 * u - 1.7637;
    return a * std::exp(b * x / ld);
}

// ---- which case of the terrain applies ------------------------------------------

namespace {

enum Topography_Formula { FORMULA_NONE, FORMULA_UPWIND, FORMULA_CLIFF, FORMULA_HILL };

// The formula that gives s for the record's topography case, or none with the
// verdict naming the bound the site lies outside (its values a and b); with a
// formula, the formula's own range of the distance X and its verdict.  A
// topography case outside 1 to 3 has neither formula nor verdict.
struct Topography_Selection {
    Topography_Formula formula = FORMULA_NONE;
    const char* verdict = nullptr;
    double a = 0.0, b = 0.0;
    double x_max = 0.0;
    const char* x_verdict = nullptr;
};

Topography_Selection No_Effect(const char* verdict, double a = 0.0, double b = 0.0)
{
    Topography_Selection s;
    s.verdict = verdict;
    s.a = a;
    s.b = b;
    return s;
}

Topography_Selection Formula(Topography_Formula formula, double x_max, const char* x_verdict)
{
    Topography_Selection s;
    s.formula = formula;
    s.x_max = x_max;
    s.x_verdict = x_verdict;
    return s;
}

// The bounds are those the base page names in its verdicts.
Topography_Selection Select_Topography(const Project_Record* p)
{
    const double lu = p->topography_lu;
    const double ld = p->topography_ld;
    const double h = p->topography_h;
    const double x = p->topography_x;
    if (p->topography_case < TOPO_UPWIND || p->topography_case > TOPO_HILL) return {};
    const bool lengths = lu > 0.0 && (p->topography_case != TOPO_HILL || ld > 0.0);
    if (!lengths) return No_Effect("ohne Einfluss: keine Hanglänge L angegeben"_cp);
    const double phi = h / lu;
    switch (p->topography_case) {
    case TOPO_UPWIND:
        if (!(phi > 0.05)) return No_Effect("ohne Einfluss: Ñ = %.3f ≤ 0.05"_cp, phi);
        if (phi <= 0.3 && x > lu / 2.0)
            return No_Effect("ohne Einfluss: X = %.2f m außerhalb Lu/2 = %.2f m"_cp, x, lu / 2.0);
        // A slope steeper than 0.3 acts with Le = H / 0.3 over the whole
        // upwind range of (A.5), X up to 1.5 Lu; c_o = 1 + 0.6 s (A.3).
        return Formula(FORMULA_UPWIND, 1.5 * lu, "ohne Einfluss: X = %.2f m außerhalb 1.5*Lu = %.2f m"_cp);
    case TOPO_CLIFF: {
        if (!(phi > 0.05)) return No_Effect("ohne Einfluss: Ñ = %.3f ≤ 0.05"_cp, phi);
        const double le = Effective_Slope_Length(lu, h);
        if (phi < 0.3 && x > 1.5 * le)
            return No_Effect("ohne Einfluss: X = %.2f m außerhalb 1.5*Le = %.2f m"_cp, x, 1.5 * le);
        if (phi >= 0.3 && x >= 5.0 * h)
            return No_Effect("ohne Einfluss: X = %.2f m außerhalb 5*H = %.2f m"_cp, x, 5.0 * h);
        return Formula(FORMULA_CLIFF, 3.5 * le, "ohne Einfluss: X = %.2f m außerhalb 3.5*Le = %.2f m"_cp);
    }
    default: {
        const double phi_d = h / ld;
        if (phi < 0.05 && phi_d < 0.05) return No_Effect("ohne Einfluss: Ñ = %.3f < 0.05"_cp, phi);
        const bool applies = (phi > 0.05 && phi <= 0.3 && x <= lu / 2.0) ||
                             (phi_d > 0.05 && phi_d <= 0.3 && x <= ld / 2.0) || (phi_d >= 0.3 && x <= 1.6 * h);
        if (!applies)
            return No_Effect("ohne Einfluss: X = %.2f m außerhalb Lu/2, Ld/2 und 1.6*H = %.2f m"_cp, x, 1.6 * h);
        return Formula(FORMULA_HILL, 2.0 * ld, "ohne Einfluss: X = %.2f m außerhalb 2*Ld = %.2f m"_cp);
    }
    }
}

// s at height z for the record's topography case; 0 where the terrain has
// no effect.
double Location_Factor(const Project_Record* p, double z)
{
    const double lu = p->topography_lu;
    const double ld = p->topography_ld;
    const double h = p->topography_h;
    const double x = p->topography_x;
    switch (Select_Topography(p).formula) {
    case FORMULA_UPWIND:
        return Compute_S_Upwind(lu, h, x, z);
    case FORMULA_CLIFF:
        return Compute_S_Downwind_Cliff(lu, h, x, z);
    case FORMULA_HILL: {
        const double up = Compute_S_Upwind(lu, h, x, z);
        const double down = Compute_S_Downwind_Hill(lu, ld, h, x, z);
        return down > up ? down : up;
    }
    default:
        return 0.0;
    }
}

}  // namespace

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

// ---- the verdict of a terrain without effect ---------------------------------

int Topography_Without_Effect_Reason(double z, char* text, size_t size)
{
    const Project_Record* p = CURRENT_PROJECT;
    const Topography_Selection selection = Select_Topography(p);
    if (selection.formula == FORMULA_NONE && !selection.verdict) return 0;
    double s = 0.0, c_o = 1.0;
    Compute_Orography_Factor(z, &s, &c_o);
    if (s > 0.0 && c_o != 1.0) return 0;
    if (selection.verdict) {
        std::snprintf(text, size, selection.verdict, selection.a, selection.b);
        return 1;
    }
    // Beyond the bounds the selection names, (A.5) to (A.7) give no s at
    // height z for the height above 2 Le, the distance beyond the formula's
    // own range, or an s that is not positive.
    const double x = p->topography_x;
    const double le = Effective_Slope_Length(p->topography_lu, p->topography_h);
    if (x > selection.x_max)
        std::snprintf(text, size, selection.x_verdict, x, selection.x_max);
    else if (z > 2.0 * le)
        std::snprintf(text, size, "ohne Einfluss: z = %.2f m außerhalb 2*Le = %.2f m"_cp, z, 2.0 * le);
    else
        std::snprintf(text, size, "%s", "ohne Einfluss: s(z) = 0");
    return 1;
}
