// The roof abutting a taller construction ("Höhensprung"), after
// DIN EN 1991-1-3 5.3.6 with the German annex or DIN 1055-5 4.2.7, steered by
// the snow switches of the active NAD.
#include <cmath>

#include "snow/snow_rules.h"

namespace {

double Clamp_Drift_Length(double h)
{
    double l_s = 2.0 * h;
    if (l_s < 5.0) l_s = 5.0;
    if (l_s > 15.0) l_s = 15.0;
    return l_s;
}

double End_Load(double l_s, double b2, double q) { return l_s > b2 ? (l_s - b2) * q / l_s : 0.0; }

}  // namespace

bool Height_Jump_Has_Results(const Height_Jump_Result& r)
{
    return !r.low_step && !r.missing_s_k && !r.missing_h;
}

Height_Jump_Result Compute_Height_Jump(const Project_Record* p, const int32_t* S, int32_t german_rules)
{
    Height_Jump_Result r{};
    const double h = p->height_jump_h;
    const double s_k = p->s_k;
    const double b2 = p->height_jump_b2;
    if (S[SNOW_SWITCH_IGNORE_LOW_STEP] != 0 && h < 0.5) {
        r.low_step = 1;
        return r;
    }
    r.l_s = Clamp_Drift_Length(h);
    r.mu_s = p->height_jump_upper_pitch <= 15.0 ? 0.0 : 0.8 * p->height_jump_b3 / r.l_s;
    r.base = 0.8 * s_k;
    r.missing_s_k = !(s_k > 0.0);
    r.missing_h = !(h > 0.0);
    if (r.missing_s_k || r.missing_h) return r;

    r.mu_w0 = (p->height_jump_b1 + b2) * 0.5 / h;
    r.L = S[SNOW_SWITCH_DRIFT_LIMIT] == 1 ? 2.0 * h / s_k : 2.0 * h / s_k - r.mu_s;
    r.mu_w = r.mu_w0 < r.L ? r.mu_w0 : r.L;
    if (S[SNOW_SWITCH_NO_DRIFT_LOW_STEP] != 0 && h <= 0.5) {
        r.mu_w = 0.0;
        r.mu_w_zeroed = 1;
    } else if (S[SNOW_SWITCH_DRIFT_BOUNDS] != 0) {
        if (r.mu_w < 0.8) r.mu_w = 0.8;
        if (r.mu_w > 4.0) r.mu_w = 4.0;
    }

    r.limit_case = HEIGHT_JUMP_LIMIT_NONE;
    double mu = r.mu_s + r.mu_w;
    auto bound = [&mu, &r](double lo, int32_t lo_case, double hi, int32_t hi_case) {
        if (mu < lo) { mu = lo; r.limit_case = lo_case; }
        if (mu > hi) { mu = hi; r.limit_case = hi_case; }
    };
    if (S[SNOW_SWITCH_ALPINE_RULE] != 0 && s_k > 3.0 && p->snow_alpine_region) {
        bound(1.2, HEIGHT_JUMP_LIMIT_ALPINE_MIN, 6.45 / std::pow(s_k, 0.9), HEIGHT_JUMP_LIMIT_ALPINE_MAX);
    } else if (S[SNOW_SWITCH_TOTAL_BOUNDS] == 1 || (S[SNOW_SWITCH_CANOPY_RULE] != 0 && p->snow_open_canopy)) {
        const bool din = S[SNOW_SWITCH_TOTAL_BOUNDS] == 1;
        bound(0.8, din ? HEIGHT_JUMP_LIMIT_DIN_MIN : HEIGHT_JUMP_LIMIT_CANOPY_MIN,
              2.0, din ? HEIGHT_JUMP_LIMIT_DIN_MAX : HEIGHT_JUMP_LIMIT_CANOPY_MAX);
    } else if (S[SNOW_SWITCH_TOTAL_BOUNDS] == 2) {
        bound(0.8, HEIGHT_JUMP_LIMIT_NORMAL_MIN, 2.4, HEIGHT_JUMP_LIMIT_NORMAL_MAX);
    }
    r.mu = mu;
    r.q = mu * s_k - r.base;
    r.q_end = End_Load(r.l_s, b2, r.q);

    if (S[SNOW_SWITCH_HIGH_COEFFICIENT] != 0 && r.mu_s + r.mu_w > 3.005) {
        r.high_applies = 1;
        r.mu_h = r.mu_s + r.mu_w;
        if (r.mu_h > 4.0) r.mu_h = 4.0;
        r.q1 = r.mu_h * s_k - r.base;
        r.q2 = End_Load(r.l_s, b2, r.q1);
        return r;
    }

    if (p->remark_no == REMARK_NORTH_GERMAN_PLAIN) {
        if (S[SNOW_SWITCH_PLAIN_CANOPY_NOTE] != 0 && p->snow_open_canopy) {
            r.plain_kind = PLAIN_VARIANT_NOTE;
        } else if (!p->snow_open_canopy && german_rules == 1 && p->base_norm == BASE_NORM_EUROCODE) {
            r.plain_kind = PLAIN_VARIANT_ACCIDENTAL;
            r.L_a = r.L * 0.4347826086956522;
            r.mu_w_a = r.mu_w0 < r.L_a ? r.mu_w0 : r.L_a;
            r.mu_a = r.mu_s + r.mu_w_a;
            if (r.mu_a < 0.8) r.mu_a = 0.8;
            if (r.mu_a > 2.4) r.mu_a = 2.4;
            r.base_a = 1.84 * s_k;
            r.q_a = 2.3 * r.mu_a * s_k - r.base_a;
            r.q_end_a = End_Load(r.l_s, b2, r.q_a);
            r.plain_shown = S[SNOW_SWITCH_NO_DRIFT_LOW_STEP] == 0 || h > 0.5;
        }
    }
    return r;
}
