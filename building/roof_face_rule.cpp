#include "building/roof_face_rule.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "building/cpe_hipped_roof.h"
#include "building/cpe_kernels.h"
#include "building/flat_roof_rule.h"
#include "desktop/cp437.h"
#include "nad/ec1_tables.h"
#include "record/project_record.h"

namespace {

Roof_Face Face(const char* name, const char* pitch_name, double pitch, double table_pitch,
               std::initializer_list<int32_t> zones)
{
    Roof_Face f{name, pitch_name, pitch, table_pitch, {}, 0};
    for (int32_t z : zones) f.zones[f.zone_count++] = z;
    return f;
}

// The row the table gives a face: its table pitch within the table's 5..75°.
double Table_Row(const Roof_Face& f) { return std::clamp(f.table_pitch, 5.0, 75.0); }

bool Same_Shown_Pitch(double a, double b)
{
    char x[16], y[16];
    Pitch_Text(a, x, sizeof x);
    Pitch_Text(b, y, sizeof y);
    return std::strcmp(x, y) == 0;
}

}  // namespace

int32_t Asym_Roof_Faces(int32_t direction, Roof_Face faces[2])
{
    const Project_Record* p = CURRENT_PROJECT;
    const double a1 = p->roof_pitch, a2 = p->roof_pitch2;
    const char* left = "linke Dachhälfte"_cp;
    const char* right = "rechte Dachhälfte"_cp;
    if (direction == ASYM_WIND_FROM_FRONT) {
        faces[0] = Face(left, "α1"_cp, a1, a1, {ROOF_ZONE_F, ROOF_ZONE_G, ROOF_ZONE_H, ROOF_ZONE_I});
        faces[1] = Face(right, "α2"_cp, a2, a2, {ROOF_ZONE_F, ROOF_ZONE_G, ROOF_ZONE_H, ROOF_ZONE_I});
        return 2;
    }
    const bool from_left = direction == ASYM_WIND_FROM_LEFT;
    const double windward = from_left ? a1 : a2, leeward = from_left ? a2 : a1;
    faces[0] = Face(from_left ? left : right, from_left ? "α1"_cp : "α2"_cp, windward, windward,
                    {ROOF_ZONE_F, ROOF_ZONE_G, ROOF_ZONE_H});
    faces[1] = Face(from_left ? right : left, from_left ? "α2"_cp : "α1"_cp, leeward, leeward,
                    {ROOF_ZONE_I, ROOF_ZONE_J});
    return 2;
}

int32_t Hipped_Roof_Faces(bool front, Roof_Face faces[2])
{
    const Project_Record* p = CURRENT_PROJECT;
    const double a1 = p->roof_pitch, a2 = p->roof_pitch2;
    const char* main_faces = "Dachflächen"_cp;
    const char* hip_ends = "Walmflächen"_cp;
    if (front) {
        faces[0] = Face(hip_ends, "α2"_cp, a2, a2, {ROOF_ZONE_F, ROOF_ZONE_G, ROOF_ZONE_H, ROOF_ZONE_I, ROOF_ZONE_J});
        faces[1] = Face(main_faces, "α1"_cp, a1, a2, {ROOF_ZONE_L, ROOF_ZONE_M, ROOF_ZONE_N});
    } else {
        faces[0] = Face(main_faces, "α1"_cp, a1, a1,
                        {ROOF_ZONE_F, ROOF_ZONE_G, ROOF_ZONE_H, ROOF_ZONE_I, ROOF_ZONE_J, ROOF_ZONE_K});
        faces[1] = Face(hip_ends, "α2"_cp, a2, a1, {ROOF_ZONE_L, ROOF_ZONE_M});
    }
    return 2;
}

bool Face_Row_Differs(const Roof_Face& face) { return !Same_Shown_Pitch(Table_Row(face), face.pitch); }

bool Some_Face_Is_Flat(const Roof_Face* faces, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (Pitch_Is_Flat(faces[i].pitch)) return true;
    return false;
}

void Take_More_Onerous(Roof_Zone_Result* zone, const Roof_Zone_Result& other)
{
    zone->cpe10 = std::min(zone->cpe10, other.cpe10);
    zone->cpe1 = std::min(zone->cpe1, other.cpe1);
    zone->cpe10_alt = std::max(zone->cpe10_alt, other.cpe10_alt);
    zone->zeros_given |= other.zeros_given;   // a 0.0 either gives stays a value
}

bool Flat_Roof_Counterparts(Roof_Zone_Result counterparts[9])
{
    Roof_Zone_Result flat[ZONE_RESULT_COUNT];
    Compute_Cpe_Flat_Roof(flat, 0.0);   // a pitched roof's eaves count as sharp
    if (CPE_TABLE_MISSING) return false;
    for (int32_t z = 0; z < 9; ++z) counterparts[z] = flat[z < ROOF_ZONE_I ? z : ROOF_ZONE_I];
    return true;
}

void Apply_Flat_Face(Roof_Zone_Result* zones, const Roof_Face& face, const Roof_Zone_Result* fifth_row,
                     const Roof_Zone_Result counterparts[9])
{
    for (int32_t i = 0; i < face.zone_count; ++i) {
        const int32_t z = face.zones[i];
        if (fifth_row) Take_More_Onerous(&zones[z], fifth_row[z]);
        Take_More_Onerous(&zones[z], counterparts[z]);
    }
}

void Roof_Face_Rule_Of(const Roof_Face& face, const char* table_en, const char* table_din, const char* clause_en,
                       const char* clause_din, Roof_Face_Rule* out)
{
    static const char NAMES[] = "FGHIJKLMN";
    const bool din = NORM_KIND == NORM_DIN_1055_4;
    const bool flat = Pitch_Is_Flat(face.pitch);
    char pitch[16], row[16], zones[40] = "", beyond_i[40] = "";
    Pitch_Text(face.pitch, pitch, sizeof pitch);
    Pitch_Text(Table_Row(face), row, sizeof row);
    for (int32_t i = 0; i < face.zone_count; ++i) {
        const char name[2] = {NAMES[face.zones[i]], '\0'};
        if (i > 0) std::strcat(zones, ", ");
        std::strcat(zones, name);
        if (face.zones[i] <= ROOF_ZONE_I) continue;
        std::strcat(beyond_i, beyond_i[0] ? ", " : "; ");
        std::strcat(beyond_i, name);
    }
    if (beyond_i[0]) std::strcat(beyond_i, " wie I");
    const char* table = din ? table_din : table_en;
    const char* norm = din ? "DIN 1055-4" : "EC1-1-4";
    char below_5[48] = "";
    if (flat) std::snprintf(below_5, sizeof below_5, " < 5° nach %s %s"_cp, norm, din ? "12.1.3 (1)" : "7.2.3 (1)");
    std::snprintf(out->face, sizeof out->face, "%s %s = %s°%s, Bereiche %s"_cp, face.name, face.pitch_name, pitch,
                  below_5, zones);
    if (!flat) {
        const char* clause = din ? clause_din : clause_en;
        if (!Face_Row_Differs(face)) {
            std::snprintf(out->rule, sizeof out->rule, "%s nach %s %s", table, norm, clause);
            return;
        }
        std::snprintf(out->rule, sizeof out->rule, "der ungünstigere Wert aus %s (α = %s° und %s°) nach %s %s"_cp, table,
                      row, pitch, norm, clause);
        return;
    }
    char rows[40];
    if (Same_Shown_Pitch(Table_Row(face), 5.0)) std::snprintf(rows, sizeof rows, "α = 5°"_cp);
    else std::snprintf(rows, sizeof rows, "α = %s° und 5°"_cp, row);
    std::snprintf(out->rule, sizeof out->rule, "der ungünstigere Wert aus %s (%s) und %s (Flachdach, scharfkantig%s)"_cp,
                  table, rows, din ? "Tab. 4" : "Tab. 7.2", beyond_i);
}

int32_t Roof_Face_Rules(const Roof_Face* faces, int32_t count, const char* table_en, const char* table_din,
                        const char* clause_en, const char* clause_din, Roof_Face_Rule out[2])
{
    if (!Some_Face_Is_Flat(faces, count)) return 0;
    const int32_t n = std::min<int32_t>(count, 2);
    for (int32_t i = 0; i < n; ++i) Roof_Face_Rule_Of(faces[i], table_en, table_din, clause_en, clause_din, &out[i]);
    return n;
}
