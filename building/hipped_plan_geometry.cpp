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
    a1 = std::clamp(a1, 5.0, 89.5);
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
    g->u = g->c - g->c * g->e / (10.0 * B);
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
    return std::isfinite(g->k) && std::isfinite(g->u) && std::isfinite(g->t);
}

namespace {

struct Zone_List {
    Hipped_Plan_Zone* z;
    int32_t n = 0;
    void Add(int32_t zone, std::initializer_list<std::pair<double, double>> points)
    {
        if (n >= HIPPED_PLAN_ZONE_MAX) return;
        Hipped_Plan_Zone& q = z[n++];
        q.zone = zone;
        q.n = 0;
        for (const auto& pt : points) {
            if (q.n >= 6) break;
            q.x[q.n] = pt.first;
            q.y[q.n] = pt.second;
            ++q.n;
        }
    }
    // The last zone again with y replaced by length - y.
    void Mirror_Last(double length)
    {
        if (n == 0 || n >= HIPPED_PLAN_ZONE_MAX) return;
        z[n] = z[n - 1];
        for (int32_t i = 0; i < z[n].n; ++i) z[n].y[i] = length - z[n].y[i];
        ++n;
    }
};

void Side_Zones(const Hipped_Plan& g, Zone_List& L)
{
    const double B = g.B, Dd = g.Dd, e = g.e, c = g.c, k = g.k, u = g.u;
    const double e4 = e / 4, e20 = e / 20;
    // The windward strip ends at the ridge on a narrow roof.
    const double e10 = std::min(e / 10, B / 2);
    if (e10 / k < e4) {
        L.Add(ROOF_ZONE_F, {{0, 0}, {e10, e10 / k}, {e10, e4}, {0, e4}});
        L.Mirror_Last(Dd);
        L.Add(ROOF_ZONE_G, {{0, e4}, {e10, e4}, {e10, Dd - e4}, {0, Dd - e4}});
        if (e10 < B / 2) L.Add(ROOF_ZONE_H, {{e10, e10 / k}, {B / 2, c}, {B / 2, Dd - c}, {e10, Dd - e10 / k}});
    } else {
        L.Add(ROOF_ZONE_F, {{0, 0}, {k * e4, e4}, {0, e4}});
        L.Mirror_Last(Dd);
        if (e10 >= B / 2) {   // G covers the windward face outside F; no H
            L.Add(ROOF_ZONE_G, {{0, e4}, {k * e4, e4}, {B / 2, c}, {B / 2, Dd - c}, {k * e4, Dd - e4}, {0, Dd - e4}});
        } else {
            L.Add(ROOF_ZONE_G,
                  {{0, e4}, {k * e4, e4}, {e10, e10 / k}, {e10, Dd - e10 / k}, {k * e4, Dd - e4}, {0, Dd - e4}});
            L.Add(ROOF_ZONE_H, {{e10, e10 / k}, {B / 2, c}, {B / 2, Dd - c}, {e10, Dd - e10 / k}});
        }
    }
    L.Add(ROOF_ZONE_L, {{0, Dd}, {e10, Dd}, {B / 2 + e20, Dd - u}, {B / 2, Dd - c}});
    L.Add(ROOF_ZONE_L, {{0, 0}, {e10, 0}, {B / 2 + e20, u}, {B / 2, c}});
    L.Add(ROOF_ZONE_M, {{e10, Dd}, {B / 2 + e20, Dd - u}, {B, Dd}});
    L.Add(ROOF_ZONE_M, {{e10, 0}, {B / 2 + e20, u}, {B, 0}});
    L.Add(ROOF_ZONE_K, {{B / 2, c}, {B / 2 + e20, u}, {B / 2 + e20, Dd - u}, {B / 2, Dd - c}});
    L.Add(ROOF_ZONE_J, {{B, 0}, {B / 2 + e20, u}, {B / 2 + e20, u + e10}, {B, e10}});
    L.Mirror_Last(Dd);
    L.Add(ROOF_ZONE_I, {{B, e10}, {B / 2 + e20, u + e10}, {B / 2 + e20, Dd - u - e10}, {B, Dd - e10}});
}

void Front_Zones(const Hipped_Plan& g, Zone_List& L)
{
    const double B = g.B, Dd = g.Dd, D = g.D, e = g.e, c = g.c, k = g.k;
    const double e10 = e / 10, e4 = e / 4, e2 = e / 2;
    if (k * e10 < e4) {
        L.Add(ROOF_ZONE_F, {{0, 0}, {e10, k * e10}, {e10, e4}, {0, e4}});
        L.Mirror_Last(B);
        L.Add(ROOF_ZONE_G, {{0, e4}, {e10, e4}, {e10, B - e4}, {0, B - e4}});
        L.Add(ROOF_ZONE_H, {{e10, k * e10}, {c, B / 2}, {e10, B - k * e10}});
    } else {
        L.Add(ROOF_ZONE_F, {{0, 0}, {e4 / k, e4}, {0, e4}});
        L.Mirror_Last(B);
        if (e10 >= c) {
            L.Add(ROOF_ZONE_G, {{0, e4}, {e4 / k, e4}, {c, B / 2}, {e4 / k, B - e4}, {0, B - e4}});
        } else {
            L.Add(ROOF_ZONE_G, {{0, e4}, {e4 / k, e4}, {e10, k * e10}, {e10, B - k * e10}, {e4 / k, B - e4}, {0, B - e4}});
            L.Add(ROOF_ZONE_H, {{e10, k * e10}, {c, B / 2}, {e10, B - k * e10}});
        }
    }
    L.Add(ROOF_ZONE_L, {{0, 0}, {e10, 0}, {e10 + c, B / 2}, {c, B / 2}});
    L.Mirror_Last(B);
    const bool m_triangle = e2 < e10 + c;
    if (m_triangle)
        L.Add(ROOF_ZONE_M, {{e10, 0}, {e2, 0}, {e2, 0.4 * e * k}});
    else
        L.Add(ROOF_ZONE_M, {{e10, 0}, {e2, 0}, {e2, B / 2}, {e10 + c, B / 2}});
    L.Mirror_Last(B);
    if (e2 < D) {
        if (m_triangle)
            L.Add(ROOF_ZONE_N, {{e2, 0}, {Dd, 0}, {Dd - c, B / 2}, {e10 + c, B / 2}, {e2, 0.4 * e * k}});
        else
            L.Add(ROOF_ZONE_N, {{e2, 0}, {Dd, 0}, {Dd - c, B / 2}, {e2, B / 2}});
        L.Mirror_Last(B);
    }
    L.Add(ROOF_ZONE_J, {{Dd, 0}, {Dd, e10}, {Dd - c + e10 / k, B / 2}, {Dd, B - e10}, {Dd, B}, {Dd - c, B / 2}});
    L.Add(ROOF_ZONE_I, {{Dd, e10}, {Dd, B - e10}, {Dd - c + e10 / k, B / 2}});
}

}  // namespace

int32_t Hipped_Plan_Zones(const Hipped_Plan& g, int32_t front, Hipped_Plan_Zone zones[HIPPED_PLAN_ZONE_MAX])
{
    Zone_List list{zones};
    if (front)
        Front_Zones(g, list);
    else
        Side_Zones(g, list);
    return list.n;
}
