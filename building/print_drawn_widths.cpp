#include "building/print_drawn_widths.h"

#include <algorithm>

static double Drawn_Width(const double* t, const double* least, int32_t n, int32_t i, double k, double step)
{
    if (t[i] <= 1e-9) return 0.0;
    double w = std::max(k * t[i], least[i]);
    for (int32_t j = 0; j < n; ++j)
        if (t[j] > 1e-9 && t[j] < t[i] - 1e-6) w = std::max(w, least[j] + std::min((t[i] - t[j]) * k, step));
    return w;
}

static double Row_Length(const double* t, const double* least, int32_t n, double k, double step)
{
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) sum += Drawn_Width(t, least, n, i, k, step);
    return sum;
}

double Drawn_Position(const double* bounds, const double* drawn, int32_t n, double v)
{
    int32_t k = 0;
    while (k + 1 < n && v > bounds[k + 1]) ++k;
    const double dv = bounds[k + 1] - bounds[k];
    const double t = dv > 0 ? (v - bounds[k]) / dv : 0.0;
    return drawn[k] + t * (drawn[k + 1] - drawn[k]);
}

double Fit_Drawn_Widths(const double* t, const double* least, int32_t n, double s, double room, double* widths,
                        double step)
{
    double k = s;
    if (Row_Length(t, least, n, k, step) > room) {
        double lo = 0, hi = s;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (Row_Length(t, least, n, mid, step) > room ? hi : lo) = mid;
        }
        k = lo;
    }
    for (int32_t i = 0; i < n; ++i) widths[i] = Drawn_Width(t, least, n, i, k, step);
    return k;
}

// ---- a row within a factor of its scale, long zones broken --------------

namespace {

// The drawn width of zone i of the unbroken ones at the scale k: at least
// its least, and wider than every truly narrower unbroken zone as
// Drawn_Width has it.
double Unbroken_Width(const double* t, const double* least, const int32_t* broken, int32_t n, int32_t i, double k,
                      double step)
{
    double w = std::max(k * t[i], least[i]);
    for (int32_t j = 0; j < n; ++j)
        if (!broken[j] && t[j] > 1e-9 && t[j] < t[i] - 1e-6) w = std::max(w, least[j] + std::min((t[i] - t[j]) * k, step));
    return w;
}

// The widths of the row at the scale k: the unbroken zones as above, each
// broken one at the least it needs (its least with the band's room, a step
// wider than every truly narrower zone); returns their sum.
double Row_At(const double* t, const double* least, const int32_t* broken, int32_t n, double k, double step,
              double band_room, double* widths)
{
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        widths[i] = 0;
        if (t[i] <= 1e-9 || broken[i]) continue;
        widths[i] = Unbroken_Width(t, least, broken, n, i, k, step);
        sum += widths[i];
    }
    // The broken ones from the narrowest up.
    for (int32_t pass = 0; pass < n; ++pass)
        for (int32_t i = 0; i < n; ++i) {
            if (t[i] <= 1e-9 || !broken[i]) continue;
            double w = least[i] + band_room;
            for (int32_t j = 0; j < n; ++j)
                if (j != i && t[j] > 1e-9 && t[j] < t[i] - 1e-6) w = std::max(w, widths[j] + step);
            widths[i] = w;
        }
    sum = 0;
    for (int32_t i = 0; i < n; ++i) sum += widths[i];
    return sum;
}

}  // namespace

double Drawn_Ratio(const double* t, const double* widths, int32_t n)
{
    double lo = 1e30, hi = 0;
    for (int32_t i = 0; i < n; ++i)
        if (t[i] > 1e-9) lo = std::min(lo, widths[i] / t[i]), hi = std::max(hi, widths[i] / t[i]);
    return hi > 0 && lo < 1e30 ? hi / lo : 1.0;
}

double Fit_Drawn_Row(const double* t, const double* least, int32_t n, double s, double room, double step,
                     double band_room, double* widths, int32_t* broken)
{
    for (int32_t i = 0; i < n; ++i) broken[i] = 0;
    double sum = 0;
    const double kept = Fit_Drawn_Widths(t, least, n, s, room, widths, step);
    for (int32_t i = 0; i < n; ++i) sum += widths[i];
    if (sum <= room * (1 + 1e-9) && Drawn_Ratio(t, widths, n) <= DRAWN_RATIO_KEPT) return kept;
    for (int32_t round = 0; round <= n; ++round) {
        // The scales the unbroken zones may take: from the largest a zone's
        // least asks down by the factor kept, at most the drawing's own
        // (where that asks no widening beyond the factor).
        double K = 0;
        bool any = false;
        for (int32_t i = 0; i < n; ++i)
            if (t[i] > 1e-9 && !broken[i]) K = std::max(K, least[i] / t[i]), any = true;
        if (!any) break;
        const double k_lo = K / DRAWN_RATIO, k_hi = std::max(s, k_lo);
        double k = k_hi;
        if (Row_At(t, least, broken, n, k_hi, step, band_room, widths) > room) {
            k = -1;
            if (Row_At(t, least, broken, n, k_lo, step, band_room, widths) <= room) {
                double lo = k_lo, hi = k_hi;
                for (int it = 0; it < 60; ++it) {
                    const double mid = (lo + hi) / 2;
                    (Row_At(t, least, broken, n, mid, step, band_room, widths) > room ? hi : lo) = mid;
                }
                k = lo;
            }
        }
        if (k > 0) {
            Row_At(t, least, broken, n, k, step, band_room, widths);
            // What room is left goes to the broken zones, each up to its
            // width at that scale, the truly wider ones kept wider.
            double sum = 0, want = 0;
            for (int32_t i = 0; i < n; ++i) {
                sum += widths[i];
                if (broken[i]) want += std::max(0.0, k * t[i] - widths[i]);
            }
            const double share = want > 0 ? std::min(1.0, (room - sum) / want) : 0;
            for (int32_t i = 0; i < n; ++i)
                if (broken[i]) widths[i] += share * std::max(0.0, k * t[i] - widths[i]);
            // One the room holds at the scale after all needs no band.
            for (int32_t i = 0; i < n; ++i)
                if (broken[i] && widths[i] >= 0.999 * k * t[i]) broken[i] = 0;
            return k;
        }
        // No room at the least scale: the widest unbroken zone is broken.
        int32_t widest = -1;
        for (int32_t i = 0; i < n; ++i)
            if (t[i] > 1e-9 && !broken[i] && (widest < 0 || t[i] > t[widest])) widest = i;
        broken[widest] = 1;
    }
    // Every zone broken and still too long: one smaller scale as before.
    for (int32_t i = 0; i < n; ++i) broken[i] = 0;
    return Fit_Drawn_Widths(t, least, n, s, room, widths, step);
}
