#include "building/cpe_hipped_roof.h"
#include "building/cpe_kernels.h"
#include "building/cpe_table_rows.h"
#include "building/flat_roof_rule.h"
#include "building/roof_face_rule.h"
#include "record/project_record.h"

Roof_Zone_Result ASYM_ZONES_RIGHT[ZONE_RESULT_COUNT];
Roof_Zone_Result ASYM_ZONES_LEFT[ZONE_RESULT_COUNT];
Roof_Zone_Result ASYM_ZONES_FRONT_LEFT[ZONE_RESULT_COUNT];
Roof_Zone_Result ASYM_ZONES_FRONT_RIGHT[ZONE_RESULT_COUNT];

// The duo-pitch table's values with the live pitch set to alpha for the
// run only.
static void Take_With_Pitch(Roof_Zone_Result zones[ZONE_RESULT_COUNT], int32_t theta, double alpha)
{
    double& pitch = CURRENT_PROJECT->roof_pitch;
    const double kept = pitch;
    pitch = alpha;
    Take_Duo_Pitch_Table_Values(zones, theta);
    pitch = kept;
}

// The zones of the faces flatter than 5° (roof_face_rule.h); each half's
// run already holds its table's 5° row.  False when the flat roof's table
// is missing.
static bool Apply_Flat_Halves(int32_t direction, Roof_Zone_Result* first, Roof_Zone_Result* second)
{
    Roof_Face faces[2];
    Asym_Roof_Faces(direction, faces);
    if (!Some_Face_Is_Flat(faces, 2)) return true;
    Roof_Zone_Result counterparts[9];
    if (!Flat_Roof_Counterparts(counterparts)) return false;
    for (int i = 0; i < 2; ++i)
        if (Pitch_Is_Flat(faces[i].pitch)) Apply_Flat_Face(i == 0 ? first : second, faces[i], nullptr, counterparts);
    return true;
}

int32_t Compute_Asym_Duo_Pitch_Zones(int32_t direction, double q)
{
    const double alpha1 = CURRENT_PROJECT->roof_pitch;
    const double alpha2 = CURRENT_PROJECT->roof_pitch2;
    // Each half's table values as its rows give them: the sets of the roof as
    // combined decide (a half alone could take F -0.0/+0.7 at 60° as +0.7
    // while the other half keeps two sets).
    if (direction == ASYM_WIND_FROM_FRONT) {
        Take_With_Pitch(ASYM_ZONES_FRONT_LEFT, 90, alpha1);
        int32_t missing = CPE_TABLE_MISSING;
        Take_With_Pitch(ASYM_ZONES_FRONT_RIGHT, 90, alpha2);
        missing = missing || CPE_TABLE_MISSING;
        missing = missing || !Apply_Flat_Halves(direction, ASYM_ZONES_FRONT_LEFT, ASYM_ZONES_FRONT_RIGHT);
        const bool two = Zones_Have_Two_Sets(ASYM_ZONES_FRONT_LEFT, ZONE_RESULT_COUNT) ||
                         Zones_Have_Two_Sets(ASYM_ZONES_FRONT_RIGHT, ZONE_RESULT_COUNT);
        Give_Lone_Alternatives_Both_Sets(ASYM_ZONES_FRONT_LEFT, ZONE_RESULT_COUNT, two);
        Give_Lone_Alternatives_Both_Sets(ASYM_ZONES_FRONT_RIGHT, ZONE_RESULT_COUNT, two);
        Finish_Roof_Zones(ASYM_ZONES_FRONT_LEFT, ZONE_RESULT_COUNT, two, q);
        Finish_Roof_Zones(ASYM_ZONES_FRONT_RIGHT, ZONE_RESULT_COUNT, two, q);
        CPE_TABLE_MISSING = missing;
        return two ? 0 : 1;
    }
    // Across the ridge: the windward half gives F, G, H, the leeward half I,
    // J, each as its table row has it.
    const bool left = direction == ASYM_WIND_FROM_LEFT;
    Roof_Zone_Result* zones = left ? ASYM_ZONES_LEFT : ASYM_ZONES_RIGHT;
    Roof_Zone_Result leeward[ZONE_RESULT_COUNT];
    Take_With_Pitch(zones, 0, left ? alpha1 : alpha2);
    int32_t missing = CPE_TABLE_MISSING;
    Take_With_Pitch(leeward, 0, left ? alpha2 : alpha1);
    missing = missing || CPE_TABLE_MISSING;
    zones[ROOF_ZONE_I] = leeward[ROOF_ZONE_I];
    zones[ROOF_ZONE_J] = leeward[ROOF_ZONE_J];
    missing = missing || !Apply_Flat_Halves(direction, zones, zones);
    Give_Lone_Alternatives_Both_Sets(zones, ZONE_RESULT_COUNT, Zones_Have_Two_Sets(zones, ZONE_RESULT_COUNT));
    const int32_t one_set = Apply_One_Set_Rule(zones, ZONE_RESULT_COUNT, q);
    CPE_TABLE_MISSING = missing;
    return one_set;
}
