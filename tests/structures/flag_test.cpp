// Flags: DIN EN 1991-1-4:2010-12 7.12, Table 7.15, with a constant q of
// 0.65 kN/m² (simplified method, wind zone 2 inland up to 10 m).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "../sheetlib/sheet_test_support.h"
#include "cp437.h"
#include "structure_test_support.h"
#include "record/print_list.h"
#include "record/project_record.h"
#include "structures/flag.h"

namespace {

void Use_Constant_Q() { Use_Simplified_Zone2_Q(); }

std::string Printed_Page(int32_t n) { return Printed_Page_Text(Print_Flag_Page, n); }

struct Flag_Case {
    int32_t type;
    double mass, h, l;
    double a_ref, c_f;
};

TEST(Flag_Force, Table_7_15_By_Type)
{
    Use_Constant_Q();
    const Flag_Case cases[] = {
        // Free rectangular, the defaults: A = 2.5 · 4.5 = 11.25; m/(ρh) = 0.123 / 3.125 = 0.03936;
        // A/h² = 1.8, 1.8^-1.25 = 0.47965; cf = 0.02 + 0.7 · 0.03936 · 0.47965 = 0.033215.
        {FLAG_FREE_RECTANGULAR, 0.123, 2.5, 4.5, 11.25, 0.033215},
        // Free triangular: A = 0.5 · 11.25 = 5.625; A/h² = 0.9, 0.9^-1.25 = 1.140764;
        // cf = 0.02 + 0.7 · 0.03936 · 1.140764 = 0.0514304.
        {FLAG_FREE_TRIANGULAR, 0.123, 2.5, 4.5, 5.625, 0.0514304},
        // Fixed on all sides: cf = 1.8 whatever the mass.
        {FLAG_FIXED, 5.0, 2.5, 4.5, 11.25, 1.8},
        // Free rectangular without mass: only the constant 0.02 is left.
        {FLAG_FREE_RECTANGULAR, 0.0, 2.0, 3.0, 6.0, 0.02},
    };
    for (const Flag_Case& c : cases) {
        Project_Record& p = *CURRENT_PROJECT;
        p.flag_type = c.type;
        p.flag_mass_per_area = c.mass;
        p.flag_height = c.h;
        p.flag_length = c.l;
        p.flag_top_height = 7;
        Compute_Flag_Force();
        EXPECT_DOUBLE_EQ(FLAG_RESULT.a_ref, c.a_ref) << c.type;
        EXPECT_NEAR(FLAG_RESULT.c_f, c.c_f, 5e-7) << c.type;
        EXPECT_NEAR(FLAG_RESULT.force, 0.65 * c.a_ref * c.c_f, 1e-5) << c.type;   // H = q(ze) · Aref · cf
        EXPECT_DOUBLE_EQ(FLAG_RESULT.z_e, 7.0);
    }
}

TEST(Flag_Force, An_Invalid_Q_Gives_No_Force)
{
    Use_Constant_Q();
    CURRENT_PROJECT->wind_zone = 0;   // the simplified table has no zone 0
    Compute_Flag_Force();
    EXPECT_FALSE(FLAG_RESULT.q_valid);
    EXPECT_EQ(FLAG_RESULT.force, 0.0);
    CURRENT_PROJECT->flag_enabled = 1;
    const std::string page = Printed_Page(3);
    EXPECT_NE(page.find("H = unzulässig"_cp), std::string::npos);
    EXPECT_EQ(page.find("nan"), std::string::npos);
}

TEST(Flag_Fields, Clamps_And_Sanitising)
{
    Project_Record p;
    Reset_Project_Record(&p);
    p.flag_height = 0;
    p.flag_length = -3;
    Clamp_Flag_Inputs(&p);
    EXPECT_EQ(p.flag_height, 0.1);
    EXPECT_EQ(p.flag_length, 0.1);

    p.flag_type = 7;
    p.flag_enabled = 5;
    p.flag_mass_per_area = NAN;
    p.flag_top_height = INFINITY;
    p.flag_height = NAN;
    Sanitise_Flag_Fields(&p);
    EXPECT_EQ(p.flag_type, FLAG_FREE_RECTANGULAR);
    EXPECT_EQ(p.flag_enabled, 1);
    EXPECT_EQ(p.flag_mass_per_area, 0.123);
    EXPECT_EQ(p.flag_top_height, 7.0);
    EXPECT_EQ(p.flag_height, 2.5);
}

// A flag whose top edge (1.00 m) is lower than its own height (2.50 m)
// would reach below the ground: refused with a message that names both,
// on the print too, with no force.  Own case: the top edge at the flag's
// height, its lower edge on the ground, is computed (H = 0.65 x 11.25 x
// 0.033215 = 0.24 kN, Table 7.15).
TEST(Flag_Force, A_Top_Edge_Below_The_Flags_Height_Is_Refused)
{
    Saved_Structure_State saved;
    Use_Constant_Q();
    Project_Record& p = *CURRENT_PROJECT;
    p.flag_enabled = 1;
    p.flag_top_height = 1.0;
    p.flag_height = 2.5;
    Compute_Flag_Force();
    EXPECT_TRUE(FLAG_RESULT.refused);
    EXPECT_EQ(FLAG_RESULT.force, 0.0);
    const std::string refusal = "Flaggenoberkante 1.00 m unter der Flaggenhöhe h = 2.50 m (Unterkante unter Grund): keine Berechnung"_cp;
    EXPECT_STREQ(Flag_Refusal(&p), refusal.c_str());
    const std::string page = Printed_Page(4);
    EXPECT_NE(page.find(refusal), std::string::npos) << Cp437_To_Utf8(page);
    EXPECT_EQ(page.find("Resultierende Windlast"), std::string::npos) << Cp437_To_Utf8(page);
    p.flag_top_height = 2.5;
    Compute_Flag_Force();
    EXPECT_FALSE(FLAG_RESULT.refused);
    EXPECT_NEAR(FLAG_RESULT.force, 0.65 * 11.25 * 0.033215, 1e-4);
}

TEST(Flag_Page, Written_Only_When_Enabled_With_The_Lines_Of_Its_Type)
{
    Use_Constant_Q();
    PRINT_CHAPTER_NUMBER = 2;
    CURRENT_PROJECT->flag_enabled = 0;
    EXPECT_EQ(Printed_Page(4), "");

    CURRENT_PROJECT->flag_enabled = 1;
    std::string page = Printed_Page(4);
    EXPECT_NE(page.find("╬@2.4 Flagge"_cp), std::string::npos);
    EXPECT_NE(page.find(" Flaggentyp: rechteckig, frei flatternd\n"), std::string::npos);
    EXPECT_NE(page.find("Gewicht des Flaggenstoffes pro qm:      0.123 kg/m²"_cp), std::string::npos);
    // H = 0.65 · 11.25 · 0.033215 = 0.24 kN
    EXPECT_NE(page.find("Resultierende Windlast H = 0.24 kN╬r (in Flaggenebene)"_cp), std::string::npos);
    // c_f = 0.02 + 0.7 · 0.123/(1.25 · 2.5) · (11.25/6.25)^-1.25 = 0.033215 (Table 7.15),
    // printed "%.4f".
    // A_ref = 2.5 · 4.5 = 11.25 m², printed "%.3f".
    EXPECT_NE(page.find(",    A╬\\ref╬r = 11.250 m²,    c╬\\f╬r = 0.0332\n"_cp), std::string::npos) << page;
    EXPECT_NE(page.find("Flattereffektes"), std::string::npos);   // a free flag flutters

    // The triangular flag: A_ref = 0.5 · 2.5 · 4.5 = 5.625 m² (not 5.63), c_f =
    // 0.02 + 0.7 · 0.03936 · 0.9^-1.25 = 0.0514 (Table 7.15).
    CURRENT_PROJECT->flag_type = FLAG_FREE_TRIANGULAR;
    page = Printed_Page(4);
    EXPECT_NE(page.find(",    A╬\\ref╬r = 5.625 m²,    c╬\\f╬r = 0.0514\n"_cp), std::string::npos) << page;

    CURRENT_PROJECT->flag_type = FLAG_FIXED;
    page = Printed_Page(4);
    EXPECT_NE(page.find(" Flaggentyp: rechteckig, allseitig befestigt\n"), std::string::npos);
    EXPECT_EQ(page.find("Gewicht"), std::string::npos);
    // H = 0.65 · 11.25 · 1.8 = 13.16 kN
    EXPECT_NE(page.find("H = 13.16 kN╬r (senkrecht zur Flaggenebene)"_cp), std::string::npos);
    // A flag fixed on all sides does not flutter: no remark, and the
    // table counts no lines for it.
    EXPECT_EQ(page.find("Flattereffektes"), std::string::npos);
    EXPECT_NE(page.find("#SHOWTABLE\n 0 3 0\n"), std::string::npos);
    EXPECT_NE(page.find("c╬\\f╬r = 1.8000\n"_cp), std::string::npos);   // Table 7.15, fixed flag
}

class Flag_Section : public Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        Open_Area(13, 54, 530, 990, 0, 1);
        Use_Constant_Q();
    }
    bool Has_Text(const char* part) const
    {
        for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
            if (i->kind == ITEM_TEXT && i->text && std::strstr(i->text, part)) return true;
        return false;
    }
};

TEST_F(Flag_Section, Off_Is_Only_Its_Bar_On_Clamps_And_Shows_The_Force)
{
    int32_t y = 40;
    Clear_View_Area(area);
    Build_Flag_Section(area, &y);
    EXPECT_EQ(y, 65);
    EXPECT_FALSE(Has_Text("Flaggentyp"));

    CURRENT_PROJECT->flag_enabled = 1;
    CURRENT_PROJECT->flag_height = 0;
    y = 40;
    Clear_View_Area(area);
    Build_Flag_Section(area, &y);
    Finish_View_Area(area);
    EXPECT_EQ(CURRENT_PROJECT->flag_height, 0.1);
    EXPECT_TRUE(Has_Text("Gewicht des Flaggenstoffes"));
    EXPECT_TRUE(Has_Text("Absatz 7.12"));
    EXPECT_TRUE(Has_Text("Resultierende Windlast H = "));
    // h 0.1 m: A_ref = 0.1 · 4.5 = 0.450 m², c_f = 0.02 + 0.7 · 0.123/(1.25 ·
    // 0.1) · 45^-1.25 = 0.0259 (Table 7.15), "%.3f" and "%.4f".
    EXPECT_TRUE(Has_Text("Aref = 0.450 m²,    cf = 0.0259"_cp));

    CURRENT_PROJECT->flag_type = FLAG_FIXED;
    y = 40;
    Clear_View_Area(area);
    Build_Flag_Section(area, &y);
    EXPECT_FALSE(Has_Text("Gewicht des Flaggenstoffes"));
    EXPECT_TRUE(Has_Text("(senkrecht zur Flaggenebene)"));
}

}  // namespace
