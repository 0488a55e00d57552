#include "building/plan_axis_cuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

Plan_Axis Plan_Axis_At_Scale(double length, double scale)
{
    Plan_Axis a{};
    a.n = 1;
    a.m[0] = 0, a.m[1] = length;
    a.p[0] = 0, a.p[1] = length * scale;
    return a;
}

namespace {

// The axis with windows r round each key; returns its drawn length.
double Windowed(double length, double scale, const std::vector<double>& keys, double r, double band, double least_cut,
                Plan_Axis* a)
{
    // The windows, merged where they meet.
    std::vector<std::pair<double, double>> windows;
    for (const double k : keys) {
        const double lo = std::max(0.0, k - r), hi = std::min(length, k + r);
        if (!windows.empty() && lo <= windows.back().second) windows.back().second = std::max(windows.back().second, hi);
        else windows.push_back({lo, hi});
    }
    *a = Plan_Axis{};
    a->m[0] = 0;
    a->p[0] = 0;
    auto add = [&](double to, bool cut) {
        // On at scale: one piece (and past the pieces an axis holds, the
        // last one goes on).
        if (a->n >= PLAN_AXIS_MAX || (a->n > 0 && !cut && !a->cut[a->n - 1])) {
            a->p[a->n] += (to - a->m[a->n]) * scale;
            a->m[a->n] = to;
            return;
        }
        const int32_t i = a->n++;
        a->cut[i] = cut;
        a->m[i + 1] = to;
        a->p[i + 1] = a->p[i] + (cut ? band : (to - a->m[i]) * scale);
    };
    for (std::size_t w = 0; w < windows.size(); ++w) {
        if (w > 0) {
            const double gap = windows[w].first - windows[w - 1].second;
            add(windows[w].first, gap * scale > band + least_cut);
        }
        add(windows[w].second, false);
    }
    return a->p[a->n];
}

}  // namespace

Plan_Axis Plan_Axis_With_Cuts(double length, double scale, double room, const double* keys, int32_t key_count,
                              double band, double least_cut)
{
    if (!(length > 0) || !(scale > 0) || length * scale <= room) return Plan_Axis_At_Scale(length, scale);
    std::vector<double> k{0.0, length};
    for (int32_t i = 0; i < key_count; ++i)
        if (std::isfinite(keys[i])) k.push_back(std::clamp(keys[i], 0.0, length));
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end(), [&](double x, double y) { return y - x < 1e-6 * length; }), k.end());
    Plan_Axis a{};
    if (Windowed(length, scale, k, 0.0, band, least_cut, &a) > room) return Plan_Axis_At_Scale(length, room / length);
    double lo = 0, hi = length;
    for (int it = 0; it < 50; ++it) {
        const double mid = (lo + hi) / 2;
        (Windowed(length, scale, k, mid, band, least_cut, &a) > room ? hi : lo) = mid;
    }
    Windowed(length, scale, k, lo, band, least_cut, &a);
    return a;
}

double Plan_Axis_Position(const Plan_Axis& a, double v)
{
    int32_t i = 0;
    while (i + 1 < a.n && v > a.m[i + 1]) ++i;
    const double dm = a.m[i + 1] - a.m[i];
    const double t = dm > 0 ? (v - a.m[i]) / dm : 0.0;
    return a.p[i] + t * (a.p[i + 1] - a.p[i]);
}

double Plan_Axis_Length(const Plan_Axis& a) { return a.p[a.n]; }

double Plan_Axis_Band(const Plan_Axis& a, int32_t i) { return (a.p[i] + a.p[i + 1]) / 2; }

bool Plan_Axis_Is_Cut(const Plan_Axis& a)
{
    for (int32_t i = 0; i < a.n; ++i)
        if (a.cut[i]) return true;
    return false;
}

int32_t Split_Plan_Polygon(const Plan_Axis& ax, const Plan_Axis& ay, int32_t n, const double* x, const double* y,
                           double* out_x, double* out_y, int32_t max)
{
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = (i + 1) % n;
        if (count < max) out_x[count] = x[i], out_y[count++] = y[i];
        // Where the edge crosses an inner bound of either axis, in order.
        std::vector<double> at;
        for (int32_t k = 1; k < ax.n; ++k)
            if ((x[i] - ax.m[k]) * (x[j] - ax.m[k]) < 0) at.push_back((ax.m[k] - x[i]) / (x[j] - x[i]));
        for (int32_t k = 1; k < ay.n; ++k)
            if ((y[i] - ay.m[k]) * (y[j] - ay.m[k]) < 0) at.push_back((ay.m[k] - y[i]) / (y[j] - y[i]));
        std::sort(at.begin(), at.end());
        for (const double t : at)
            if (count < max) out_x[count] = x[i] + t * (x[j] - x[i]), out_y[count++] = y[i] + t * (y[j] - y[i]);
    }
    return count;
}
