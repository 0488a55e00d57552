// The roof plan for wind from the front (along the ridge of a duo-pitch or
// trough roof, along the eaves of a mono-pitch roof): edge zones F, G, F
// across the windward edge, then H and I downwind.
#include <algorithm>

#include "building/flat_roof_rule.h"
#include "building/print_graphic_line.h"
#include "building/print_roof_plan_setup.h"
#include "building/print_roof_plans.h"
#include "building/roof_codes.h"
#include "desktop/cp437.h"
#include "record/project_record.h"

void Print_Roof_Zone_Plan_Front(FILE* fp)
{
    const int32_t form = Wind_Roof_Form(*CURRENT_PROJECT);   // a pitched roof flatter than 5° is drawn flat
    const Roof_Zone_Result* f_low = nullptr;   // slots F (lower), G, F (upper), H, I
    const Roof_Zone_Result* g_zone = nullptr;
    const Roof_Zone_Result* f_up = nullptr;
    const Roof_Zone_Result* h_zone = nullptr;
    const Roof_Zone_Result* i_zone = nullptr;
    if (form == ROOF_FLAT || form == ROOF_DUO_PITCH || form == ROOF_TROUGH) {
        const Roof_Zone_Result* r = form == ROOF_FLAT ? FLAT_ROOF_ZONES : DUO_PITCH_ZONES_FRONT;
        f_low = &r[ROOF_ZONE_F];
        g_zone = &r[ROOF_ZONE_G];
        f_up = &r[ROOF_ZONE_F];
        h_zone = &r[ROOF_ZONE_H];
        i_zone = &r[ROOF_ZONE_I];
    } else if (form == ROOF_MONO_PITCH) {
        const Roof_Zone_Result* r = MONO_PITCH_ZONES_FRONT;
        f_low = &r[MONO_ZONE_F_LOW];
        g_zone = &r[MONO_ZONE_G];
        f_up = &r[MONO_ZONE_F_UP];
        h_zone = &r[MONO_ZONE_H];
        i_zone = &r[MONO_ZONE_I];
    } else {
        return;   // the hipped roof has plans of its own
    }

    Roof_Plan_Geometry g;
    if (!Compute_Roof_Plan_Geometry(0, &g)) return;
    const double e = g.e;
    const double w1 = std::min(e / 10, g.lx_d);
    const double w2 = std::min(e / 2, g.lx_d);
    const int32_t mono = form == ROOF_MONO_PITCH;
    const int32_t ridged = form == ROOF_DUO_PITCH || form == ROOF_TROUGH;

    Roof_Plan_Zone zones[5] = {
        {0, w1, 0, e / 4, f_low, "F", mono ? "u" : nullptr},
        {0, w1, e / 4, g.ly_d - e / 4, g_zone, "G", nullptr},
        {0, w1, g.ly_d - e / 4, g.ly_d, f_up, "F", mono ? "o" : nullptr},
        {w1, w2, 0, g.ly_d, h_zone, "H", nullptr},
        {w2, g.lx_d, 0, g.ly_d, i_zone, "I", nullptr},
    };
    if (!(e / 10 < g.lx_d)) zones[3].u1 = zones[3].u0;
    if (!(e / 2 < g.lx_d)) zones[4].u1 = zones[4].u0;
    const Roof_Zone_Result slots[5] = {*f_low, *g_zone, *f_up, *h_zone, *i_zone};
    const Zone_Colour_Scale scale = Roof_Plan_Colour_Scale(slots, 5);

    {
        const Roof_Zone_Result* edge[3] = {f_low, g_zone, f_up};
        const double bounds[4] = {0, zones[0].u1, zones[3].u1 > zones[3].u0 ? zones[3].u1 : zones[0].u1, g.lx_d};
        const double least[3] = {Roof_Plan_Least_Width(edge, 3), Roof_Plan_Least_Width(&h_zone, 1),
                                 Roof_Plan_Least_Width(&i_zone, 1)};
        Set_Roof_Plan_Columns(&g, bounds, least, 3);
        // Across the wind the rows F, G, F, each high enough for its mark.
        const double rows[4] = {0, e / 4, g.ly_d - e / 4, g.ly_d};
        const Roof_Zone_Result* const row_zones[3] = {f_low, g_zone, f_up};
        Set_Roof_Plan_Rows(&g, rows, row_zones, 3);
    }
    const double x_end = Roof_Plan_X(&g, g.lx_d);
    const double y_mid = Roof_Plan_Y(&g, g.ly_d / 2);
    const double y_top = Roof_Plan_Y(&g, g.ly_d);

    Print_Roof_Plan_Begin(fp, &g);
    Print_Roof_Plan_Fills(fp, &g, &scale, zones, 5);
    if (ridged) {
        Print_Graphic_Line(fp, " 4 2\n");
        Print_Graphic_Line(fp, " 1 %.3f %.3f %.3f %.3f\n", g.x0, y_mid, x_end, y_mid);
    }
    if (g.cut_along) Print_Dash_Band_Vertical(fp, x_end - 2.0, g.y0, y_top);
    {
        double cx[16], cy[16], reach[16], below[16];
        const int32_t n = Roof_Plan_Zone_Marks(&g, zones, 5, cx, cy, reach, below);
        if (g.cut_along) g.cut_band[0][g.cut_band_count[0]++] = x_end - 2.0;
        Place_Roof_Plan_Break_Bands(&g, {cx, cy, reach, below, n});
        Print_Roof_Plan_Break_Bands(fp, &g, g.x0, x_end, g.y0, y_top);
    }
    Print_Roof_Plan_Boxes(fp, &g, zones, 5);
    // The ridge label's foot; beside the plan it takes the room of the
    // dimension lines right of it, which move past it.
    double lx = 0, ly = 0;
    const double label_length = form == ROOF_TROUGH ? 0.8 : 0.65;
    if (ridged) {
        // Clear of the zone marks at their boxes' middles and of their
        // edges, on a white ground over the diagonals.
        double cx[5], cy[5], edges[10];
        int32_t marks = 0;
        for (const Roof_Plan_Zone& z : zones) {
            if (!Is_Roof_Plan_Zone_Drawn(&z)) continue;
            edges[2 * marks] = Roof_Plan_X(&g, z.u0);
            edges[2 * marks + 1] = Roof_Plan_X(&g, z.u1);
            cx[marks] = (edges[2 * marks] + edges[2 * marks + 1]) / 2;
            cy[marks++] = (Roof_Plan_Y(&g, z.v0) + Roof_Plan_Y(&g, z.v1)) / 2;
        }
        Roof_Plan_Ridge_Label_Place(&g, cx, cy, marks, edges, 2 * marks, y_mid, x_end - 0.9, label_length,
                                    &lx, &ly);
        Print_Graphic_Line(fp, " 7 4\n");
        Print_Graphic_Line(fp, " 23 1 15\n");
        Print_Graphic_Line(fp, form == ROOF_TROUGH ? " 2 %.3f %.3f «Kehle»\n"_cp : " 2 %.3f %.3f «First»\n"_cp, lx,
                           ly);
    }

    // The true lengths: a roof shallower than e/10 (or e/2) along the wind
    // has its strips end at the leeward edge.
    Print_Dimension_Line_Horizontal(fp, 0.2, g.x0, Roof_Plan_X(&g, w1), std::min(e / 10, g.lx));
    Print_Dimension_Line_Horizontal(fp, 0.2, Roof_Plan_X(&g, w1), Roof_Plan_X(&g, w2),
                                    std::min(e / 2, g.lx) - std::min(e / 10, g.lx));
    Print_Dimension_Line_Horizontal(fp, 0.2, Roof_Plan_X(&g, w2), x_end, g.lx - e / 2);
    Print_Roof_Plan_Edge_Dimensions(fp, &g);
    Print_Roof_Plan_Wind_Symbol(fp);

    if (mono) {
        const double xr = x_end + 0.1;
        Print_Graphic_Line(fp, " 7 3\n");
        Print_Graphic_Line(fp, " 2 %.3f %.3f «hohe»\n"_cp, xr, y_top - 0.15);
        Print_Graphic_Line(fp, " 2 %.3f %.3f «Traufe»\n"_cp, xr, y_top - 0.45);
        Print_Graphic_Line(fp, " 2 %.3f %.3f «niedrige»\n"_cp, xr, g.y0 + 0.3);
        Print_Graphic_Line(fp, " 2 %.3f %.3f «Traufe»\n"_cp, xr, g.y0);
    } else if (ridged) {
        const double xd = lx > x_end ? lx + label_length + 0.55 : x_end + 1.0;
        Print_Dimension_Line_Vertical(fp, xd, g.y0, y_mid, g.ly / 2);
        Print_Dimension_Line_Vertical(fp, xd, y_mid, y_top, g.ly / 2);
    }
    Print_Graphic_Line(fp, " -1\n");
}
