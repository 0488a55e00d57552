// The faces of a hipped or an unsymmetrical duo-pitch roof each judged by
// its own pitch.  A face of 5° or more keeps what its table gives (DIN EN
// 1991-1-4 Tables 7.4a/b and 7.5, DIN 1055-4 Tabellen 6 and 7).  A face
// flatter than 5° is flat by DIN EN 1991-1-4 7.2.3(1) (DIN 1055-4 12.1.3
// (1)) while the tables begin at 5°: its zones take, zone by zone and set
// by set, the more onerous of the table's value, the table's 5° row and the
// flat roof's value (Table 7.2 with sharp eaves, DIN 1055-4 Tabelle 4).
// Table 7.2 names F, G and H at the windward eaves and I beyond them: F, G
// and H are compared with their namesakes, every other zone (I to N) with I.
// A roof whose every face is flatter than 5° is a flat roof
// (flat_roof_rule.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "building/zone_results.h"

// One face of the roof for one wind direction.
struct Roof_Face {
    const char* name;        // "linke Dachhälfte", "Walmflächen" (code page 437)
    const char* pitch_name;  // "α1", "α2"
    double pitch;            // the face's own pitch (degrees)
    double table_pitch;      // the pitch the table is entered with for the direction
    int32_t zones[6];        // ROOF_ZONE_F..ROOF_ZONE_N
    int32_t zone_count;
};

// The faces of the live record's unsymmetrical duo-pitch roof for the
// direction (ASYM_WIND_FROM_LEFT, _RIGHT, _FRONT): across the ridge the
// windward half with F, G, H and the leeward half with I, J; along the
// ridge the left half (α1) and the right half (α2), each with F, G, H, I in
// its own zone array.  Returns the count, 2.
int32_t Asym_Roof_Faces(int32_t direction, Roof_Face faces[2]);

// The faces of the live record's hipped roof for wind from the front (the
// hip ends windward: Walmflächen α2 with F, G, H, I, J, Dachflächen α1
// with L, M, N) or from the right (Dachflächen α1 with F to K, Walmflächen
// α2 with L, M); the table is entered with the windward face's pitch.
// Beside a windward face flatter than 5° the other face, where it has 5°
// or more, takes the more onerous of that row and its own.
// Returns the count, 2.
int32_t Hipped_Roof_Faces(bool front, Roof_Face faces[2]);

// Whether the table's row for the face (its table pitch within 5..75°)
// is another than its own pitch's.
bool Face_Row_Differs(const Roof_Face& face);

// Whether some face is flatter than 5°.
bool Some_Face_Is_Flat(const Roof_Face* faces, int32_t count);

// The more onerous of zone and other, set by set, into zone: the larger
// suction (c_pe,10 and c_pe,1 each) and the larger pressure.  Coefficients
// only; the ordinates are left as they are.
void Take_More_Onerous(Roof_Zone_Result* zone, const Roof_Zone_Result& other);

// The flat roof's coefficients each zone F..N of a flat face is compared
// with (Table 7.2 with sharp eaves of the active NAD): F, G, H their own, I
// to N those of I.  False when the NAD lacks the table (CPE_TABLE_MISSING
// is then 1).
bool Flat_Roof_Counterparts(Roof_Zone_Result counterparts[9]);

// The zones of a flat face in zones (indexed by zone): each the more onerous
// of itself, its value in fifth_row (the table's 5° row; none: zones holds
// it already) and its counterpart.
void Apply_Flat_Face(Roof_Zone_Result* zones, const Roof_Face& face, const Roof_Zone_Result* fifth_row,
                     const Roof_Zone_Result counterparts[9]);

// What the page and the print say of a face when some face is flatter than
// 5°: the face ("rechte Dachhälfte α2 = 3° < 5° nach EC1-1-4 7.2.3 (1),
// Bereiche F, G, H"; "linke Dachhälfte α1 = 10°, Bereiche I, J") and its
// rule ("der ungünstigere Wert aus Tab. 7.4a (α = 5°) und Tab. 7.2
// (Flachdach, scharfkantig)"; "Tab. 7.4a nach EC1-1-4 7.2.5"; a steep face
// entered with another face's pitch: "der ungünstigere Wert aus Tab. 7.5
// (α = 5° und 30°) nach EC1-1-4 7.2.6"), by the
// active norm's tables and clauses; table names the roof's table for EN
// and DIN 1055-4, clause its clause for each ("7.2.5", "12.1.5").
struct Roof_Face_Rule {
    char face[100];
    char rule[200];
};
void Roof_Face_Rule_Of(const Roof_Face& face, const char* table_en, const char* table_din, const char* clause_en,
                       const char* clause_din, Roof_Face_Rule* out);

// The rules of the faces when some face is flatter than 5°, into out;
// returns their count (0 when every face has 5° or more).
int32_t Roof_Face_Rules(const Roof_Face* faces, int32_t count, const char* table_en, const char* table_din,
                        const char* clause_en, const char* clause_din, Roof_Face_Rule out[2]);
