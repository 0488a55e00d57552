#include "building/hipped_plan_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "building/cpe_hipped_roof.h"
#include "desktop/cp437.h"
#include "record/project_record.h"

const char* const HIPPED_NO_PLAN_NOTE = " Die Abmessungen und Neigungen des Walmdaches ergeben keinen Grundriss."_cp;

static constexpr double RAD = 3.14159265358979323846 / 180.0;

bool Compute_Hipped_Plan(int32_t front, double max_length_units, Hipped_Plan* g)
{
    const Project_Record* p = CURRENT_PROJECT;
    const double B = p->building_width + p->overhang_left + p->overhang_right;
    const double D = p->building_depth + p->overhang_front + p->overhang_back;
    const double h = p->building_height;
    double a1 = p->roof_pitch, a2 = p->roof_pitch2;
    if (!std::isfinite(B) || !std::isfinite(D) || !std::isfinite(h) || !std::isfinite(a1) || !std::isfinite(a2))
        return false;
    if (!(B > 0) || !(D > 0) || !(h > 0) || !(a2 > 0)) return false;
    // A main face flatter than 5° keeps its true pitch in the plan (its
    // zones take the flat-face rule, not its geometry); only a pitch of 0
    // is drawn as the least ridge that still has hips.
    a1 = std::clamp(a1, 0.01, 89.5);
    a2 = std::min(a2, 89.5);
    g->B = B;
    g->D = D;
    g->t = B / 2 * std::tan(a1 * RAD);
    // The ridge runs along D: hips that would meet beyond the middle of D
    // (B > D with equal pitches, or a hip pitch too flat) give no roof, and
    // no plan is drawn for it.
    const double run = B / 2 * std::tan(std::clamp(p->roof_pitch, 0.0, 89.5) * RAD) / std::tan(a2 * RAD);
    if (run > D / 2 * (1.0 + 1e-9)) return false;
    g->c = std::min(g->t / std::tan(a2 * RAD), D / 2);
    if (!(g->c > 0) || !std::isfinite(g->c)) return false;
    g->k = B / 2 / g->c;
    g->e = std::min(front ? B : D, 2.0 * h);
    g->e10_face = std::min(g->e / 10, B / 2);
    g->e10_eaves = std::min(g->e / 10, B);
    g->x_k = B / 2 + std::min(g->e / 20, B / 2);
    g->u = g->c * 2.0 * (B - g->x_k) / B;   // the leeward hip from (B, 0) to (B/2, c)
    g->s = 6.0 / B;
    g->Dd = D;
    if (max_length_units > 0 && g->s * D > max_length_units) {
        // Shortened, the plan keeps whole what lies at its ends along the
        // ridge, with room between them for the break band: from the front
        // the windward zones up to M or L and the leeward hip; from the
        // right the hips, the strips F (e/4) and the strips J at both ends,
        // the band at 0.4 of the drawn length clear beyond them.
        const double e = g->e, c = g->c;
        const double ends = front ? 1.15 * (std::max(e / 10 + c, e / 2) + c)
                                  : 3.0 * std::max({c, e / 4, g->u + e / 10});
        g->Dd = std::min(D, std::max({max_length_units / g->s, 2.0 * c, ends}));
    }
    // Hip ends longer than the room: the plan is drawn shorter along the
    // ridge than across it, so that it keeps to its frame.
    g->s_along = g->s;
    if (max_length_units > 0 && g->s * g->Dd > max_length_units) g->s_along = max_length_units / g->Dd;
    // A roof short along its ridge (a pyramid roof, whose hips meet) is drawn
    // longer along it than to scale, up to twice, so that the marks of its
    // four faces have room; the dimensions keep the true lengths.
    if (max_length_units > 0 && g->s * g->Dd < HIPPED_SHORT_LENGTH)
        g->s_along = std::min(2.0 * g->s, HIPPED_SHORT_LENGTH / g->Dd);
    return std::isfinite(g->k) && std::isfinite(g->u) && std::isfinite(g->t);
}

namespace {

// A convex polygon of up to six points (metres).
struct Poly {
    int n = 0;
    double x[8], y[8];
};

Poly Polygon(std::initializer_list<std::pair<double, double>> points)
{
    Poly p;
    for (const auto& pt : points) {
        if (p.n >= 8) break;
        p.x[p.n] = pt.first;
        p.y[p.n++] = pt.second;
    }
    return p;
}

// The part of p where a·x + b·y <= c (Sutherland-Hodgman, one edge).
Poly Clip(const Poly& p, double a, double b, double c)
{
    Poly out;
    for (int i = 0; i < p.n; ++i) {
        const int j = (i + 1) % p.n;
        const double fi = a * p.x[i] + b * p.y[i] - c, fj = a * p.x[j] + b * p.y[j] - c;
        if (fi <= 0 && out.n < 8) out.x[out.n] = p.x[i], out.y[out.n++] = p.y[i];
        if ((fi < 0 && fj > 0) || (fi > 0 && fj < 0)) {
            const double t = fi / (fi - fj);
            if (out.n < 8) out.x[out.n] = p.x[i] + t * (p.x[j] - p.x[i]), out.y[out.n++] = p.y[i] + t * (p.y[j] - p.y[i]);
        }
    }
    return out;
}

// The same point twice in a row once only.
Poly Without_Repeats(const Poly& p, double tolerance)
{
    Poly out;
    for (int i = 0; i < p.n; ++i) {
        const int prev = out.n > 0 ? out.n - 1 : -1;
        if (prev >= 0 && std::fabs(out.x[prev] - p.x[i]) <= tolerance && std::fabs(out.y[prev] - p.y[i]) <= tolerance)
            continue;
        out.x[out.n] = p.x[i], out.y[out.n++] = p.y[i];
    }
    if (out.n > 1 && std::fabs(out.x[0] - out.x[out.n - 1]) <= tolerance &&
        std::fabs(out.y[0] - out.y[out.n - 1]) <= tolerance)
        --out.n;
    return out;
}

double Area(const Poly& p)
{
    double a = 0;
    for (int i = 0, j = p.n - 1; i < p.n; j = i++) a += p.x[j] * p.y[i] - p.x[i] * p.y[j];
    return std::fabs(a) / 2;
}

struct Zone_List {
    Hipped_Plan_Zone* z;
    double plan_area;   // the outline's, to tell a zone of no area
    int32_t n = 0;
    void Add(int32_t zone, const Poly& raw)
    {
        if (n >= HIPPED_PLAN_ZONE_MAX) return;
        const Poly p = Without_Repeats(raw, 1e-9 * std::sqrt(plan_area));
        if (p.n < 3 || p.n > 6 || Area(p) <= 1e-9 * plan_area) return;
        Hipped_Plan_Zone& q = z[n++];
        q.zone = zone;
        q.n = p.n;
        for (int i = 0; i < p.n; ++i) q.x[i] = p.x[i], q.y[i] = p.y[i];
    }
};

Poly Mirrored(const Poly& p, bool in_y, double length)
{
    Poly m = p;
    for (int i = 0; i < m.n; ++i) (in_y ? m.y[i] : m.x[i]) = length - (in_y ? m.y[i] : m.x[i]);
    return m;
}

// Wind from the right: x across the ridge from the windward eaves (0) to the
// leeward eaves (B), y along it; the windward face up to the ridge x = B/2,
// the leeward face beyond, the hip ends at y = 0 and y = Dd.
void Side_Zones(const Hipped_Plan& g, double least_l, Zone_List& L)
{
    const double B = g.B, Dd = g.Dd, e = g.e, c = g.c;
    const double e4 = std::min(e / 4, Dd / 2), e10 = e / 10;
    const double eF = g.e10_face, xK = g.x_k, uK = g.u;
    const Poly windward = Polygon({{0, 0}, {B / 2, c}, {B / 2, Dd - c}, {0, Dd}});
    const Poly leeward = Polygon({{B, 0}, {B, Dd}, {B / 2, Dd - c}, {B / 2, c}});
    const Poly hip_low = Polygon({{0, 0}, {B, 0}, {B / 2, c}});

    // F, G: the windward strip eF wide, F e/4 long at each end; H beyond.
    const Poly strip = Clip(windward, 1, 0, eF);
    L.Add(ROOF_ZONE_F, Clip(strip, 0, 1, e4));
    L.Add(ROOF_ZONE_F, Clip(strip, 0, -1, -(Dd - e4)));
    L.Add(ROOF_ZONE_G, Clip(Clip(strip, 0, -1, -e4), 0, 1, Dd - e4));
    L.Add(ROOF_ZONE_H, Clip(windward, -1, 0, -eF));

    // L and M: the hip end divided by the line from e/10 along its eaves to
    // the leeward hip at x_k (L towards the windward corner).  Where e/10
    // reaches the leeward corner L takes the whole hip end.
    const double ax = xK - g.e10_eaves, ay = uK;   // from (e10_eaves, 0) to (xK, uK)
    Poly l_low = hip_low, m_low;
    if (std::hypot(ax, ay) > 1e-9 * B) {
        // Left of the line (towards x = 0): ay·x - ax·y <= ay·e10_eaves.
        l_low = Clip(hip_low, ay, -ax, ay * g.e10_eaves);
        m_low = Clip(hip_low, -ay, ax, -ay * g.e10_eaves);
    }
    // Thinner along the ridge than least_l all the way (its line nearly
    // beside the windward hip y = 2c·x/B), L is drawn least_l thick below
    // that hip from the eaves to x_k, and then up to the leeward hip.
    const double gap_eaves = 2 * c * g.e10_eaves / B;
    const double gap_ridge = ax > 0 ? c - uK * (B / 2 - g.e10_eaves) / ax : 0;
    const double x0 = least_l * B / (2 * c), y_k = 2 * c * xK / B - least_l;
    if (least_l > 0 && ax > 0 && gap_eaves < least_l && gap_ridge < least_l && x0 < xK && y_k > 0 && y_k < uK) {
        l_low = Polygon({{0, 0}, {x0, 0}, {xK, y_k}, {xK, uK}, {B / 2, c}});
        m_low = Polygon({{x0, 0}, {B, 0}, {xK, uK}, {xK, y_k}});
    }
    L.Add(ROOF_ZONE_L, Mirrored(l_low, true, Dd));   // the far one first
    L.Add(ROOF_ZONE_L, l_low);
    L.Add(ROOF_ZONE_M, Mirrored(m_low, true, Dd));
    L.Add(ROOF_ZONE_M, m_low);

    // K: the leeward strip beside the ridge up to x_k; J: e/10 along the
    // ridge above each leeward hip beyond it; I between them.  The leeward
    // hip is y = 2c(B - x)/B, the line e/10 above it 2c·x/B + y <= 2c + e10.
    L.Add(ROOF_ZONE_K, Clip(leeward, 1, 0, xK));
    const Poly beyond = Clip(leeward, -1, 0, -xK);
    const double slope = 2 * c / B;
    const Poly j_low = Clip(Clip(beyond, slope, 1, 2 * c + e10), 0, 1, Dd / 2);
    L.Add(ROOF_ZONE_J, j_low);
    L.Add(ROOF_ZONE_J, Mirrored(j_low, true, Dd));
    L.Add(ROOF_ZONE_I, Clip(Clip(beyond, -slope, -1, -(2 * c + e10)), -slope, 1, Dd - 2 * c - e10));
}

// Wind from the front: x along the ridge from the windward hip end (0) to
// the leeward one (Dd), y across it; the main faces below and above the
// ridge y = B/2.
void Front_Zones(const Hipped_Plan& g, Zone_List& L)
{
    const double B = g.B, Dd = g.Dd, D = g.D, e = g.e, c = g.c, k = g.k;
    const double e10 = e / 10, e4 = std::min(e / 4, B / 2), e2 = e / 2;
    const Poly hip_windward = Polygon({{0, 0}, {c, B / 2}, {0, B}});
    const Poly hip_leeward = Polygon({{Dd, 0}, {Dd, B}, {Dd - c, B / 2}});
    const Poly face_low = Polygon({{0, 0}, {Dd, 0}, {Dd - c, B / 2}, {c, B / 2}});

    // F, G: e/10 along the ridge on the windward hip end, F e/4 wide at
    // each eaves; H beyond.
    const Poly strip = Clip(hip_windward, 1, 0, e10);
    L.Add(ROOF_ZONE_F, Clip(strip, 0, 1, e4));
    L.Add(ROOF_ZONE_F, Clip(strip, 0, -1, -(B - e4)));
    L.Add(ROOF_ZONE_G, Clip(Clip(strip, 0, -1, -e4), 0, 1, B - e4));
    L.Add(ROOF_ZONE_H, Clip(hip_windward, -1, 0, -e10));

    // L: e/10 along the ridge beyond the windward hip (x - y/k <= e10), no
    // farther than the ridge's leeward end (the apex of a pyramid roof):
    // beyond it the face runs down the leeward hip; M up to e/2; N the rest
    // of the main face (only when e/2 < D).
    const double ridge_end = Dd - c;
    const Poly l_low = Clip(Clip(face_low, k, -1, k * e10), 1, 0, ridge_end);
    Poly rest = Clip(face_low, -k, 1, -k * e10);
    if (e10 + c > ridge_end) {
        // The rest reaches back over L's line beyond the ridge's end: from
        // L's line at the eaves up to the ridge's end, then down the
        // leeward hip.
        const double y_end = std::max(0.0, k * (ridge_end - e10));
        rest = Polygon({{std::min(e10, ridge_end), 0}, {ridge_end, y_end}, {ridge_end, B / 2}, {Dd, 0}});
    }
    const Poly m_low = e2 < D ? Clip(rest, 1, 0, e2) : rest;
    L.Add(ROOF_ZONE_L, l_low);
    L.Add(ROOF_ZONE_L, Mirrored(l_low, true, B));
    L.Add(ROOF_ZONE_M, m_low);
    L.Add(ROOF_ZONE_M, Mirrored(m_low, true, B));
    if (e2 < D) {
        const Poly n_low = Clip(rest, -1, 0, -e2);
        L.Add(ROOF_ZONE_N, n_low);
        L.Add(ROOF_ZONE_N, Mirrored(n_low, true, B));
    }

    // J: e/10 across the leeward hip end beside each of its hips (the hip
    // y = k(Dd - x)); I between them.
    const Poly j_low = Clip(Clip(hip_leeward, k, 1, k * Dd + e10), 0, 1, B / 2);
    L.Add(ROOF_ZONE_J, j_low);
    L.Add(ROOF_ZONE_J, Mirrored(j_low, true, B));
    L.Add(ROOF_ZONE_I, Clip(Clip(hip_leeward, -k, -1, -(k * Dd + e10)), -k, 1, B - k * Dd - e10));
}

}  // namespace

int32_t Hipped_Plan_Zones(const Hipped_Plan& g, int32_t front, Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX],
                          double least_l)
{
    Zone_List list{zones, std::fabs(g.B * g.Dd)};
    if (front)
        Front_Zones(g, list);
    else
        Side_Zones(g, least_l, list);
    return list.n;
}

int32_t Hipped_Side_Chain_Marks(const Hipped_Plan& g, double marks[6])
{
    double all[6] = {0, g.e10_face, g.B / 2, g.e10_eaves, g.x_k, g.B};
    std::sort(all, all + 6);
    int32_t n = 0;
    for (double v : all)
        if (n == 0 || v - marks[n - 1] > 1e-9 * g.B) marks[n++] = v;
    return n;
}

Plan_Axis Hipped_Plan_Cut_Axis(const Hipped_Plan_Zone* zones, int32_t count, int32_t axis, double length,
                               double scale, double room, double band, double least_cut)
{
    Plan_Axis a = Plan_Axis_At_Scale(length, scale);
    for (int32_t set = 0; set < 3; ++set) {
        double keys[7 * HIPPED_PLAN_ZONE_MAX + 1];
        int32_t n = 0;
        if (set == 2) keys[n++] = length / 2;
        for (int32_t i = 0; i < count && set < 2; ++i) {
            double sum = 0;
            for (int32_t j = 0; j < zones[i].n; ++j) {
                const double v = axis ? zones[i].y[j] : zones[i].x[j];
                sum += v;
                if (set == 0) keys[n++] = v;
            }
            if (zones[i].n > 0) keys[n++] = sum / zones[i].n;
        }
        a = Plan_Axis_With_Cuts(length, scale, room, keys, n, band, least_cut);
        if (!Plan_Axis_Is_Cut(a)) continue;
        bool wide = true;
        for (int32_t k = 0; k < a.n && wide; ++k) wide = a.cut[k] || a.p[k + 1] - a.p[k] >= 2 * least_cut;
        if (wide) return a;
    }
    return a;
}
