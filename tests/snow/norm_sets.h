// The three parameter sets of the snow sweeps and what each norm gives,
// written once: "Deutschland" (DIN EN 1991-1-3 with DIN EN 1991-1-3/NA:2019-04),
// "DIN 1055-(4+5)" (DIN 1055-5:2005-07) and "EC-Standardparameter" (DIN EN
// 1991-1-3 with its recommended values).  Each set has its switches and
// kind (DATA/NAD/ZOLT-Tabs.val), the clause each result cites, and the
// formulas below; a rule a set does not have is said in its entry.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "nad/ec1_tables.h"

enum Snow_Norm { SNOW_NORM_ANNEX, SNOW_NORM_DIN, SNOW_NORM_EN };

struct Snow_Norm_Set {
    Snow_Norm norm;
    const char* name;
    int32_t switches[10];
    int32_t kind;
    // The clauses, as the chapter prints them (code page 437 text is
    // compared after Cp437_To_Utf8).
    const char* table;          // the shape coefficients
    const char* saw_tooth;      // μ2 = 1.6 of the saw-tooth valley, its mean pitch below 60° (α < 30°)
    const char* saw_tooth_beyond;   // the same from α = 30°, the mean pitch beyond the table
    const char* row_limit;      // μ2 ≤ μ1 + γh/s_k; nullptr: the set has no such limit
    const char* guard_mu1;      // μ1 not below 0.8 with snow guards
    const char* guard_force;    // F = μ1 s_k b sin α
    const char* overhang;       // s_e = k s² / γ
    const char* drift;          // drift at a parapet
    const char* plain;          // s_Ad = C_esl s_k; nullptr: no site is designated
    const char* solar;          // the racks: the annex's rule, said so where taken over
    const char* steep_valley;   // a valley with a side of 60° and more: special consideration (EN 5.3.4(3))
    const char* solar_why;      // why the annex's rule of the racks is taken over; nullptr: it is the set's own
};

inline const Snow_Norm_Set SNOW_NORM_SETS[3] = {
    {SNOW_NORM_ANNEX, "Deutschland", {0, 1, 1, 0, 0, 2, 1, 1, 1, 0}, NORM_EC1_1_4_NA, "gemäß EC 1-1-3 / Tab. 5.2",
     "(DIN EN 1991-1-3, 5.3.4, Bild 5.4 und Tab. 5.2)",
     "die Wand keinen (DIN EN 1991-1-3, 5.3.4, Bild 5.4).", "DIN EN 1991-1-3, 5.3.4; Begrenzung nach DIN EN 1991-1-3/NA:2019-04", "(DIN EN 1991-1-3, 5.3.2 und 5.3.3)",
     "(DIN EN 1991-1-3, 6.4)", "DIN EN 1991-1-3, 6.3(2))", "nach DIN EN 1991-1-3, 6.2(2)",
     "DIN EN 1991-1-3/NA:2019-04, NDP zu 4.3(1)", "nach DIN EN 1991-1-3/NA:2019-04 (aufgeständerte Anlagen",
     "DIN EN 1991-1-3, 5.3.4(3))", nullptr},
    {SNOW_NORM_DIN, "DIN 1055-(4+5)", {1, 0, 0, 0, 0, 1, 0, 0, 0, 1}, NORM_DIN_1055_4, "gemäß DIN 1055-5 / Tab. 1",
     "(DIN 1055-5, 4.2.4 und Tab. 1)", "die Wand keinen (DIN 1055-5, 4.2.4).",
     "DIN 1055-5, 4.2.4", "(DIN 1055-5, 4.2.2 und 4.2.3)", "(DIN 1055-5, 5.2)",
     "DIN 1055-5, 5.1)", "nach DIN 1055-5, 4.2.8", "DIN 1055-5, 4.1",
     "DIN 1055-5 enthält hierfür keine Regel, die des Nationalen Anhangs ist übernommen",
     "in DIN 1055-5 nicht geregelt; vgl. DIN EN 1991-1-3, 5.3.4(3))",
     "da die Dachlast allein die Anhäufung an den Modulreihen nicht erfasst"},
    {SNOW_NORM_EN, "EC-Standardparameter", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, NORM_EC1_1_4, "gemäß EC 1-1-3 / Tab. 5.2",
     "(DIN EN 1991-1-3, 5.3.4, Bild 5.4 und Tab. 5.2)",
     "die Wand keinen (DIN EN 1991-1-3, 5.3.4, Bild 5.4).", nullptr, "(DIN EN 1991-1-3, 5.3.2 und 5.3.3)",
     "(DIN EN 1991-1-3, 6.4)", "DIN EN 1991-1-3, 6.3(2), empfohlene Werte)", "nach DIN EN 1991-1-3, 6.2(2)", nullptr,
     "DIN EN 1991-1-3 enthält hierfür keine Regel; die des NA ist übernommen", "DIN EN 1991-1-3, 5.3.4(3))",
     "da die Dachlast allein die Anhäufung an den Modulreihen nicht erfasst"},
};

// Table 5.2 (DIN 1055-5 Table 1): μ1 = 0.8 (0° ≤ α ≤ 30°), 0.8 (60° − α)/30
// (30° < α < 60°), 0 (α ≥ 60°).  For α ≤ 30° and b_min > 50 m the annex raises
// μ1 to 0.8 + 0.2 (b_min − 50)/200 ≤ 1.0 (NDP zu 5.3.1(3)); DIN 1055-5 takes
// that over; the recommended values have no raise.
inline double Norm_Mu1(const Snow_Norm_Set& n, double alpha, double b_min)
{
    if (alpha <= 30.0)
        return b_min > 50.0 && n.norm != SNOW_NORM_EN ? std::min(1.0, 0.8 + 0.2 * (b_min - 50.0) / 200.0) : 0.8;
    return alpha < 60.0 ? 0.8 * (60.0 - alpha) / 30.0 : 0.0;
}
// μ2 = 0.8 + 0.8 α/30 (0° ≤ α ≤ 30°), 1.6 (30° < α < 60°), none from 60°.
inline double Norm_Mu2(double alpha) { return alpha <= 30.0 ? 0.8 + 0.8 * alpha / 30.0 : alpha < 60.0 ? 1.6 : NAN; }
// Mono-pitch roofs in a row: the valley between the slope and the next
// roof's vertical face, ᾱ = (α + 90°)/2 ≥ 45° (Figure 5.4): μ2 = 1.6 (Table
// 5.2 for ᾱ < 60°, i.e. α < 30°; the valley's value kept beyond, while the
// slope holds snow); from 60° both sides are steeper than 60°: none.
inline double Norm_Saw_Tooth_Mu2(double alpha) { return alpha < 60.0 ? 1.6 : NAN; }
// With snow guards μ1 is not below 0.8 (5.3.2, 5.3.3; DIN 1055-5 4.2.2, 4.2.3).
inline double Norm_Guarded(double mu1, bool guards) { return guards ? std::max(mu1, 0.8) : mu1; }
// Roofs in a row: μ2 ≤ μ1 + γ·h/s (γ = 2 kN/m³) by the annex and DIN 1055-5;
// not by the recommended values.
inline double Norm_Row_Mu2(const Snow_Norm_Set& n, double mu1, double mu2, double h, double s)
{
    return n.row_limit ? std::min(mu2, mu1 + 2.0 * h / s) : mu2;
}
// The overhang, 6.3(2): s_e = k s² / γ, γ = 3 kN/m³; k = 0.4 (annex NDP zu
// 6.3, DIN 1055-5 5.1); recommended k = 3/d ≤ d γ with d = s/γ.
inline double Norm_Overhang_K(const Snow_Norm_Set& n, double s)
{
    if (n.norm != SNOW_NORM_EN) return 0.4;
    if (!(s > 0.0)) return 0.0;
    const double d = s / 3.0;
    return std::min(3.0 / d, d * 3.0);
}
inline double Norm_Overhang(const Snow_Norm_Set& n, double s) { return Norm_Overhang_K(n, s) * s * s / 3.0; }
// The force on snow guards, 6.4 (DIN 1055-5 5.2): F = μ1 s b sin α.
inline double Norm_Guard_Force(double mu1, double s, double b, double alpha)
{
    return mu1 * s * b * std::sin(alpha * 3.14159265358979323846 / 180.0);
}
// The North German Plain: s_Ad = 2.3 s_k, to 0.001 kN/m² (annex NDP zu
// 4.3(1), DIN 1055-5 4.1); NaN where the set designates no such site.
inline double Norm_S_Ad(const Snow_Norm_Set& n, double s_k)
{
    return n.plain ? std::round(2.3 * s_k * 1000.0 + 1e-9) / 1000.0 : NAN;
}
// The drift at a parapet, 6.2(2) (DIN 1055-5 4.2.8): μ = γ h / s within 0.8 .. 2.0.
inline double Norm_Drift_Mu(double h, double s) { return std::clamp(2.0 * h / s, 0.8, 2.0); }
