// The location class of the wind chapter: the German site profile or the
// EN terrain category, with "Topographie: Regelfall" when no orography is in
// force, or the reason why a chosen terrain has no effect.
#include "building/wind_chapter.h"

#include "basedata/gust_pressure.h"
#include "record/zone_values.h"
#include "desktop/cp437.h"
#include "record/print_list.h"
#include "nad/ec1_tables.h"
#include "sheetlib/decimal_format.h"

static const char* const SITE_PROFILE_TEXTS[6] = {
    "Nordseeinsel", "küstennah"_cp, "Geländekategorie II"_cp,
    "Binnenland", "Geländekategorie III"_cp, "Geländekategorie IV"_cp,
};
static const char* const TERRAIN_CATEGORY_TEXTS[5] = {
    "Geländekategorie 0"_cp, "Geländekategorie I"_cp, "Geländekategorie II"_cp,
    "Geländekategorie III"_cp, "Geländekategorie IV"_cp,
};

// The location text of the record; "unbekannt" for a code the inputs do not
// offer (a value read from a file may be anything).
static const char* Location_Class_Text()
{
    const Project_Record* p = CURRENT_PROJECT;
    if (GERMAN_RULES) {
        if (p->site_profile >= 0 && p->site_profile < 6) return SITE_PROFILE_TEXTS[p->site_profile];
    } else {
        if (p->terrain_category_en >= 0 && p->terrain_category_en < 5)
            return TERRAIN_CATEGORY_TEXTS[p->terrain_category_en];
    }
    return "unbekannt";
}

// Whether the user chose a terrain that the pressures may take up (the
// simplified constant and the user profile take none).
static bool Terrain_Chosen()
{
    const Project_Record* p = CURRENT_PROJECT;
    return !p->simplified_q && !p->user_profile && p->topography_case >= TOPO_UPWIND && p->topography_case <= TOPO_HILL;
}

void Print_Location_Line(FILE* fp, double z)
{
    const char* note = Coast_Profile_Note(CURRENT_PROJECT);
    // A chosen terrain without effect at the chapter's height says why.
    char topography[160] = "Topographie: Regelfall";
    if (NO_OROGRAPHY && Terrain_Chosen()) {
        char reason[128];
        if (Topography_Without_Effect_Reason(z, reason, sizeof reason))
            Decimal_Snprintf(topography, sizeof topography, "Topographie: %s", reason);
    }
    Decimal_Fprintf(fp, "%s\n 0 %d 0\n  Lage: %s    %s\n", PRINT_SHOWTABLE, note ? 2 : 1, Location_Class_Text(),
            NO_OROGRAPHY ? topography : "");
    if (note) Decimal_Fprintf(fp, "  %s\n", note);
    Decimal_Fprintf(fp, "%s\n\n", PRINT_NO_TABLE_BODY);
    Decimal_Fprintf(fp, "%s\n257 -0.600\n", PRINT_SETYPOS);
}

void Print_Location_Labels(FILE* fp, double x, double y)
{
    Decimal_Fprintf(fp, " 2 %.3f %.3f %c%s%c\n", x + 1.0, y, PRINT_TEXT_OPEN, Location_Class_Text(), PRINT_TEXT_CLOSE);
    if (NO_OROGRAPHY) {
        y += 0.45;
        Decimal_Fprintf(fp, " 2 %.3f %.3f «Topographie: %s»\n"_cp, x, y, Terrain_Chosen() ? "ohne Einfluss" : "Regelfall");
        Decimal_Fprintf(fp, " 2 %.3f %.3f «Topographie:»\n"_cp, x + 0.017, y);
    }
}
