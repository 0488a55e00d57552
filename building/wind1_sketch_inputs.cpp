// The inputs the "Wind(1)" page sized its sketches for.  Between a field
// edit and the page build that follows it the sheet library paints the page
// once with the edited record and the items of the build before; the
// sketches' scales and row flags then belong to the values before the edit,
// and a sketch drawn with them would leave its area.  Such a paint leaves
// the sketches out; the build that follows draws them again.
#include "building/wind1_sketches.h"
#include "record/project_record.h"

namespace {

struct Sketch_Inputs {
    double h, b, d, pitch, pitch2, ridge, parapet, radius, overhang[4];
    int32_t roof_form, symmetric, eaves, simplified_q, base_norm;
};

Sketch_Inputs KEPT{};
bool ANY_KEPT = false;   // no page built yet: a sketch drawn on its own

Sketch_Inputs Inputs_Of(const Project_Record& p)
{
    return {p.building_height, p.building_width, p.building_depth, p.roof_pitch, p.roof_pitch2, p.ridge_offset,
            p.parapet_height, p.eaves_radius,
            {p.overhang_front, p.overhang_right, p.overhang_back, p.overhang_left},
            p.roof_form, p.duo_pitch_symmetric, p.eaves_type, p.simplified_q, p.base_norm};
}

}  // namespace

void Keep_Wind1_Sketch_Inputs()
{
    KEPT = Inputs_Of(*CURRENT_PROJECT);
    ANY_KEPT = true;
}

bool Wind1_Sketch_Inputs_Kept()
{
    if (!ANY_KEPT) return true;
    const Sketch_Inputs now = Inputs_Of(*CURRENT_PROJECT);
    bool same = now.h == KEPT.h && now.b == KEPT.b && now.d == KEPT.d && now.pitch == KEPT.pitch &&
                now.pitch2 == KEPT.pitch2 && now.ridge == KEPT.ridge && now.parapet == KEPT.parapet &&
                now.radius == KEPT.radius && now.roof_form == KEPT.roof_form && now.symmetric == KEPT.symmetric &&
                now.eaves == KEPT.eaves && now.simplified_q == KEPT.simplified_q && now.base_norm == KEPT.base_norm;
    for (int i = 0; i < 4; ++i) same = same && now.overhang[i] == KEPT.overhang[i];
    return same;
}
