// The snow load on the roof for each snow roof form, the snow overhang at the
// eaves and the force on snow guards.
#include <algorithm>
#include <cmath>

#include "snow/snow_rules.h"

namespace {

double Mu1(const Project_Record* p, double alpha)
{
    double m1, m2;
    Compute_Snow_Shape_Coefficients(p, alpha, &m1, &m2);
    return m1;
}

double Mu2(const Project_Record* p, double alpha)
{
    double m1, m2;
    Compute_Snow_Shape_Coefficients(p, alpha, &m1, &m2);
    return m2;
}

// μ1 + γ·h/s, the limit of μ2 of roofs in a row for the snow load s (s_k
// or s_Ad); infinite without a positive s.
double Row_Limit(const Project_Record* p, double mu1, double s)
{
    return s > 0.0 ? mu1 + SNOW_GAMMA * p->snow_row_height / s : INFINITY;
}

// μ2 of roofs in a row for the snow load s, limited where the set limits it.
double Cut_Row_Mu2(const Project_Record* p, double mu1, double mu2, double s)
{
    if (!Snow_Row_Limit_Applies()) return mu2;
    return std::min(mu2, Row_Limit(p, mu1, s));
}

// The saw-tooth valley of mono-pitch roofs in a row: the slope α and the
// vertical face of the next roof, ᾱ = (α + 90°)/2 ≥ 45°, so μ2 = 1.6 of
// Table 5.2 (Figure 5.4).  A slope of 60° or more holds no snow of its own
// (μ1 = 0) and the table ends there: no μ2, as for the other rows.
double Saw_Tooth_Mu2(double alpha) { return alpha >= 60.0 ? NAN : 1.6; }

// Snow guards hold μ1 at 0.8 or above; they never lower a raised μ1.
double Guarded(double mu1) { return std::max(mu1, 0.8); }

}  // namespace

Barrel_Snow Compute_Barrel_Snow(const Project_Record* p)
{
    Barrel_Snow r{};
    const double h = p->snow_barrel_rise, b = p->snow_barrel_width;
    r.rise_missing = !(h > 0.0);
    r.width_missing = !(b > 0.0);
    r.assumed = r.rise_missing || r.width_missing;
    r.ratio = r.assumed ? SNOW_BARREL_ASSUMED_RATIO : h / b;
    r.mu3_raw = 0.2 + 10.0 * r.ratio;
    r.mu3 = std::min(r.mu3_raw, SNOW_BARREL_MU3_MAX);
    if (r.assumed) return r;
    // A circular arc of chord b and rise h ≤ b/2 (at most the half circle):
    // R = (b²/4 + h²) / (2h); the tangent at the eaves has
    // tan β = (b/2) / (R − h), and the tangent is 60° at R · sin 60° either
    // side of the crown.  A rise above b/2 would need more than the half
    // circle, whose eaves turn back inward: no barrel of 5.3.5.
    r.not_circular = h > 0.5 * b;
    if (r.not_circular) return r;
    r.radius = (0.25 * b * b + h * h) / (2.0 * h);
    r.edge_angle = std::atan2(0.5 * b, r.radius - h) * 57.29577951308232;
    r.steep_edges = r.edge_angle > 60.0 + 1e-9;   // not by the rounding of a tangent of 60°
    r.loaded_width = r.steep_edges ? 2.0 * r.radius * std::sin(60.0 * 0.017453292519943295) : b;
    return r;
}

bool Snow_Roof_Is_Symmetric(const Project_Record* p)
{
    return p->snow_symmetric != 0 || p->snow_pitch == p->snow_pitch2;
}

bool Snow_Form_Carries_Guards(int32_t form)
{
    return form == ROOF_MONO_PITCH || form == ROOF_DUO_PITCH || form == ROOF_TROUGH || form == ROOF_HIPPED;
}

bool Snow_Guards_Raise_Mu1(const Project_Record* p)
{
    return p->snow_guard_enabled && Snow_Form_Carries_Guards(p->snow_roof_form);
}

double Snow_Roof_Mu1(const Project_Record* p, double alpha)
{
    return Snow_Guards_Raise_Mu1(p) ? Guarded(Mu1(p, alpha)) : Mu1(p, alpha);
}

bool Snow_Plan_Raise_Applies(const Project_Record* p, double alpha)
{
    return p->snow_min_plan_dimension > 50.0 && !(alpha > 30.0) && !Snow_Recommended_Values();
}

Roof_Snow_Result Compute_Roof_Snow_Loads(const Project_Record* p)
{
    Roof_Snow_Result r{};
    const double a1 = p->snow_pitch, a2 = p->snow_pitch2;
    const double am = (a1 + a2) * 0.5;
    const bool sym = Snow_Roof_Is_Symmetric(p);
    r.alpha1 = a1;
    r.alpha2 = a2;
    r.alpha_mean = am;
    r.guards_raised = Snow_Guards_Raise_Mu1(p) ? 1 : 0;
    auto add = [&r](double mu) { r.mu[r.count++] = mu; };
    // μ1 of a pitch as this roof takes it, noting the raise for b_min.
    auto mu1 = [&r, p](double alpha) {
        const double m = Snow_Roof_Mu1(p, alpha);
        if (Snow_Plan_Raise_Applies(p, alpha)) {
            r.plan_raised = 1;
            r.plan_mu1 = Mu1(p, alpha);
        }
        return m;
    };
    switch (p->snow_roof_form) {
    case ROOF_MONO_PITCH:
        if (!p->snow_in_row) {
            r.variant = SNOW_VARIANT_MONO_SINGLE;
            add(mu1(a1));
        } else {
            r.variant = SNOW_VARIANT_MONO_ROW;
            r.saw_tooth = 1;
            r.saw_tooth_mean = (std::max(a1, 0.0) + 90.0) * 0.5;
            add(mu1(a1));
            add(Saw_Tooth_Mu2(a1));
        }
        break;
    case ROOF_DUO_PITCH:
        if (!p->snow_in_row) {
            r.has_halves = 1;
            if (sym) {
                r.variant = SNOW_VARIANT_DUO_SINGLE_SYM;
                add(mu1(a1));
            } else {
                r.variant = SNOW_VARIANT_DUO_SINGLE_UNSYM;
                add(mu1(a1));
                add(mu1(a2));
            }
        } else if (sym) {
            r.variant = SNOW_VARIANT_DUO_ROW_SYM;
            add(mu1(a1));
            add(Mu2(p, a1));
        } else {
            r.variant = SNOW_VARIANT_DUO_ROW_UNSYM;
            add(mu1(a1));
            add(mu1(a2));
            add(mu1(am));
            add(Mu2(p, am));
        }
        break;
    case ROOF_TROUGH:
        if (sym) {
            r.variant = SNOW_VARIANT_TROUGH_SYM;
            add(mu1(a1));
            add(Mu2(p, a1));
        } else {
            r.variant = SNOW_VARIANT_TROUGH_UNSYM;
            add(mu1(a1));
            add(mu1(a2));
            add(mu1(am));
            add(Mu2(p, am));
        }
        break;
    case ROOF_HIPPED:
        r.variant = SNOW_VARIANT_HIPPED;
        r.has_halves = 1;
        add(mu1(a1));
        add(mu1(a2));
        break;
    case ROOF_BARREL:
        // Figure 5.6: case (i) 0.8 over the roof, case (ii) 0.5 μ3 and μ3;
        // none for a barrel that is none.
        r.variant = SNOW_VARIANT_BARREL;
        r.barrel = Compute_Barrel_Snow(p);
        r.refused = r.barrel.not_circular;
        if (!r.refused) {
            add(0.8);
            add(0.5 * r.barrel.mu3);
            add(r.barrel.mu3);
        }
        break;
    default:   // the flat roof, and any code outside the forms
        r.variant = SNOW_VARIANT_FLAT;
        add(mu1(0.0));
        break;
    }
    // Roofs in a row: the valley's μ2 (the last coefficient) limited by the
    // roofs' height, with s_k here and with s_Ad below.
    r.row_mu2_index = -1;
    if (r.variant == SNOW_VARIANT_MONO_ROW || r.variant == SNOW_VARIANT_DUO_ROW_SYM ||
        r.variant == SNOW_VARIANT_DUO_ROW_UNSYM) {
        r.row_mu2_index = r.count - 1;
        r.row_mu1 = r.mu[r.count - 2];
        r.row_mu2_table = r.mu[r.count - 1];
        r.mu[r.count - 1] = Cut_Row_Mu2(p, r.row_mu1, r.row_mu2_table, p->s_k);
        r.row_cut = r.mu[r.count - 1] < r.row_mu2_table;
        r.row_limit_absent = !Snow_Row_Limit_Applies() && Row_Limit(p, r.row_mu1, p->s_k) < r.row_mu2_table;
    }
    for (int i = 0; i < r.count; ++i) r.load[i] = r.mu[i] * p->s_k;
    // Table 5.2 gives no μ2 for α ≥ 60°: the variant's μ2 (always its last
    // coefficient) is then NaN, shown as "---" with a note.
    if (r.count > 1 && std::isnan(r.mu[r.count - 1])) {
        r.mu2_undefined = 1;
        r.mu2_alpha = (r.variant == SNOW_VARIANT_DUO_ROW_UNSYM || r.variant == SNOW_VARIANT_TROUGH_UNSYM) ? am : a1;
    }
    switch (r.variant) {
    case SNOW_VARIANT_MONO_ROW:
    case SNOW_VARIANT_DUO_ROW_SYM:
    case SNOW_VARIANT_TROUGH_SYM: r.valley_alpha = a1; break;
    case SNOW_VARIANT_DUO_ROW_UNSYM:
    case SNOW_VARIANT_TROUGH_UNSYM: r.valley_alpha = std::max(a1, a2); break;
    default: r.valley_alpha = 0.0; break;
    }
    r.valley_steep = r.valley_alpha > 60.0;
    if (Snow_Plain_Applies(p) && !r.refused) {
        r.accidental = 1;
        r.s_Ad = Snow_Accidental_Ground_Load(p->s_k);
        for (int i = 0; i < r.count; ++i) r.mu_a[i] = r.mu[i];
        if (r.row_mu2_index >= 0) {
            r.mu_a[r.row_mu2_index] = Cut_Row_Mu2(p, r.row_mu1, r.row_mu2_table, r.s_Ad);
            r.row_cut_a = r.mu_a[r.row_mu2_index] < r.row_mu2_table;
        }
        for (int i = 0; i < r.count; ++i) r.load_a[i] = r.mu_a[i] * r.s_Ad;
    }
    return r;
}

double Snow_Overhang_K(double s)
{
    if (!Snow_Recommended_Values()) return SNOW_OVERHANG_K;
    // 6.3(2), recommended: k = 3/d, but k ≤ d · γ, d = s/γ in m.
    if (!(s > 0.0)) return 0.0;
    const double d = s / SNOW_OVERHANG_GAMMA;
    return std::min(3.0 / d, d * SNOW_OVERHANG_GAMMA);
}

Snow_Overhang_Result Compute_Snow_Overhang_Load(const Project_Record* p)
{
    Snow_Overhang_Result r{};
    const int32_t form = p->snow_roof_form;
    r.guards_raised = Snow_Guards_Raise_Mu1(p) ? 1 : 0;
    r.two_faces = form == ROOF_HIPPED || ((form == ROOF_DUO_PITCH || form == ROOF_TROUGH) && !p->snow_symmetric);
    r.barrel = form == ROOF_BARREL;
    const int faces = r.two_faces ? 2 : 1;
    for (int i = 0; i < faces; ++i) {
        double alpha = 0.0, mu1;
        if (r.barrel) {
            // The undrifted case (i) of Figure 5.6, 0.8; none at eaves
            // steeper than 60°, none for a barrel that is none.
            const Barrel_Snow b = Compute_Barrel_Snow(p);
            r.barrel_steep = b.steep_edges;
            r.refused = b.not_circular;
            mu1 = b.steep_edges || b.not_circular ? 0.0 : 0.8;
        } else {
            if (form == ROOF_MONO_PITCH || form == ROOF_DUO_PITCH || form == ROOF_TROUGH || form == ROOF_HIPPED)
                alpha = i == 0 ? p->snow_pitch : p->snow_pitch2;
            mu1 = Snow_Roof_Mu1(p, alpha);
        }
        r.face_alpha[i] = alpha;
        r.face_mu1[i] = mu1;
        r.face_s[i] = mu1 * p->s_k;
        r.face_k[i] = Snow_Overhang_K(r.face_s[i]);
        r.face_s_e[i] = r.face_k[i] * r.face_s[i] * r.face_s[i] / SNOW_OVERHANG_GAMMA;
    }
    r.recommended_k = Snow_Recommended_Values();
    r.governing_face = r.two_faces && r.face_s_e[1] > r.face_s_e[0] ? 1 : 0;
    r.k = r.face_k[r.governing_face];
    r.alpha = r.face_alpha[r.governing_face];
    r.mu1 = r.face_mu1[r.governing_face];
    r.s = r.face_s[r.governing_face];
    r.s_e = r.face_s_e[r.governing_face];
    return r;
}

Snow_Guard_Result Compute_Snow_Guard_Force(const Project_Record* p)
{
    Snow_Guard_Result r{};
    // The hipped roof's hip ends (α2) and the second face of an
    // unsymmetrical duo-pitch roof or trough carry guards of their own.
    const int32_t form = p->snow_roof_form;
    r.two_faces = form == ROOF_HIPPED || ((form == ROOF_DUO_PITCH || form == ROOF_TROUGH) && !p->snow_symmetric);
    r.accidental = Snow_Plain_Applies(p);
    if (r.accidental) r.s_Ad = Snow_Accidental_Ground_Load(p->s_k);
    r.barrel = form == ROOF_BARREL;
    r.flat = !r.barrel && !Snow_Form_Carries_Guards(form);
    double barrel_alpha = 0.0;
    if (r.barrel) {
        const Barrel_Snow b = Compute_Barrel_Snow(p);
        r.not_computed = b.assumed || b.not_circular;
        r.barrel_edge_angle = b.edge_angle;
        r.barrel_radius = b.radius;
        r.barrel_steep = b.steep_edges;
        barrel_alpha = r.not_computed ? NAN : std::min(b.edge_angle, 60.0);
    }
    const int faces = r.two_faces ? 2 : 1;
    for (int i = 0; i < faces; ++i) {
        const double alpha = r.flat ? 0.0 : r.barrel ? barrel_alpha : i == 0 ? p->snow_pitch : p->snow_pitch2;
        const double b_sin = p->snow_guard_width * std::sin(alpha * 0.017453292519);
        r.face_alpha[i] = alpha;
        // The barrel's undrifted case (i) of Figure 5.6.
        r.face_mu1[i] = r.barrel ? 0.8 : Guarded(Mu1(p, alpha));
        r.face_F[i] = r.face_mu1[i] * p->s_k * b_sin;
        if (r.accidental) r.face_F_a[i] = r.face_mu1[i] * r.s_Ad * b_sin;
    }
    r.governing_face = r.two_faces && r.face_F[1] > r.face_F[0] ? 1 : 0;
    r.alpha = r.face_alpha[r.governing_face];
    r.mu1 = r.face_mu1[r.governing_face];
    r.F = r.face_F[r.governing_face];
    r.F_a = r.face_F_a[r.governing_face];
    return r;
}
