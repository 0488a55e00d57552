// The "Wind(2)" page built into a headless view area: the sections in their
// fixed order, each bar 25 pixels below the previous one while switched off,
// the record writes of the sections, and the values on the page equal to
// those of the print pages for the same record.  q is the simplified value
// of wind zone 2, inland, up to 10 m: 0.65 kN/m² (DIN EN 1991-1-4/NA
// Table NA.B.2).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../sheetlib/sheet_test_support.h"
#include "structures/internal_pressure.h"
#include "structures/internal_pressure_print_pages.h"
#include "cp437.h"
#include "frame/page_builders.h"
#include "record/print_list.h"
#include "nad/ec1_tables.h"
#include "structures/facade_element.h"
#include "structures/signboard.h"
#include "tests/building/ec1_test_tables.h"
#include "tests/frame/print_page_lines.h"

namespace {

class Wind2_Page : public Sheet_Test {
protected:
    Test_EC1_Block tables;
    int32_t saved_kind = NORM_KIND, saved_german = GERMAN_RULES;

    void SetUp() override
    {
        Sheet_Test::SetUp();
        Open_Area(0, 0, 547, 999, 0, 1);
        for (int i = EC1_TAB_WALLS; i <= EC1_TAB_HIPPED; ++i) tables.Define(i);
        Project_Record fresh;
        Reset_Project_Record(&fresh);
        NORM_KIND = NORM_DIN_1055_4;
        GERMAN_RULES = 1;
        Project_Record& p = *CURRENT_PROJECT;
        p = fresh;
        p.user_profile = 0;
        p.simplified_q = 1;
        p.site_profile = 3;
        p.simplified_building_height = 10;
        p.altitude_factor = 1;
        p.wind_zone = 2;
        p.building_enabled = 1;
        p.building_height = 10;
        p.building_width = 20;
        p.building_depth = 10;
    }

    void TearDown() override
    {
        NORM_KIND = saved_kind;
        GERMAN_RULES = saved_german;
        Sheet_Test::TearDown();
    }

    void Build() { Build_Wind2_Page(area); }

    std::vector<const View_Item*> Items(int32_t kind) const
    {
        std::vector<const View_Item*> found;
        for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
            if (i->kind == kind) found.push_back(i);
        return found;
    }

    const View_Item* Text(const std::string& utf8) const
    {
        const std::string t = Utf8_To_Cp437(utf8);
        for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
            if (i->kind == ITEM_TEXT && i->text && t == i->text) return i;
        return nullptr;
    }
};

TEST_F(Wind2_Page, SwitchedOffSectionsAreBarsTwentyFivePixelsApart)
{
    Build();
    const auto boxes = Items(ITEM_CHECK_BOX);
    const std::vector<std::string> titles = {"Innendruck aus Durchlässigkeit der Wände", "Innendruck bei offenen Wänden",
                                             "Windlasten auf Vordach",
                                             "min/max Resultierende auf Fassadenelemente", "Freistehende Wand", "Flaggen",
                                             "Anzeigetafeln", "Reibung", "Kantige Querschnitte",
                                             "Regelmäßig polygonale Querschnitte", "Fachwerke, Gitter und Gerüste"};
    ASSERT_EQ(boxes.size(), titles.size());
    for (size_t k = 0; k < boxes.size(); ++k) {
        EXPECT_EQ(Cp437_To_Utf8(boxes[k]->text), titles[k]);
        EXPECT_EQ(boxes[k]->y1, 43 + 25 * static_cast<int32_t>(k));
    }
    EXPECT_NE(Text("Wind(2):  Bonus / Details"), nullptr);
}

TEST_F(Wind2_Page, OpeningTableWithoutOpeningsHasNoResults)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.permeability_enabled = 1;
    p.opening_area_right = -3;   // typed as -3: held as 3
    p.opening_area_right = -0.0;
    Build();
    EXPECT_NE(Text("Beschreibung der Öffnungen:"), nullptr);
    EXPECT_EQ(Items(ITEM_NUMBER_FIELD).size(), 4u);
    EXPECT_EQ(Text("Innendruckbeiwerte cpi nach DIN 1055-4 Bild 10"), nullptr);
    p.opening_area_right = -3;
    Build();
    EXPECT_DOUBLE_EQ(p.opening_area_right, 3.0);
    EXPECT_NE(Text("Innendruckbeiwerte cpi nach DIN 1055-4 Bild 10"), nullptr);
}

// The values on the page are those the print page writes for the same
// record and q(h): DIN 1055-4, all walls 1 m², mu = 0.75, c_pi = 0.2/-0.3,
// w_i = 0.13/-0.20 kN/m² (0.2 · 0.65, -0.3 · 0.65 = -0.195).
TEST_F(Wind2_Page, PermeabilityValuesEqualThePrintPage)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.permeability_enabled = 1;
    p.opening_area_front = p.opening_area_right = p.opening_area_back = p.opening_area_left = 1;
    Build();
    EXPECT_NE(Text("Böengeschwindigkeitsdruck q(h) = 0.65 kN/m² (entspr. Register Wind(1))"), nullptr);
    const auto lines = Page_Lines([](FILE* fp) { Print_Internal_Pressure_Page(fp, 0.65, 6); });
    for (const std::string& row : {std::string("0.75"), std::string("0.2/-0.3 "), std::string("0.13/-0.20 kN/m²")}) {
        int on_page = 0;
        for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
            on_page += i->kind == ITEM_TEXT && Cp437_To_Utf8(i->text) == row;
        int printed = 0;
        for (const std::string& l : lines) printed += l.ends_with("«" + row + "»");
        EXPECT_EQ(on_page, 4) << row;
        EXPECT_EQ(printed, 4) << row << "\n" << All(lines);
    }
}

TEST_F(Wind2_Page, EurocodeDominantFaceShowsTheRuleInsteadOfTheTable)
{
    NORM_KIND = NORM_EC1_1_4_NA;
    Project_Record& p = *CURRENT_PROJECT;
    p.permeability_enabled = 1;
    p.opening_area_front = 10;   // the other walls closed: r = 3
    Build();
    EXPECT_NE(Text("Die Wand vorne ist für den Innendruck dominant."), nullptr);
    EXPECT_NE(Text("c   = 0.90 c"), nullptr);
    EXPECT_EQ(Items(ITEM_PICTURE).size(), 0u);
    // And c_pi of each wind direction: zone D of the wall vorne for the
    // wind on it, E for the wind on hinten, A.. for the others.
    EXPECT_NE(Text("Wind auf"), nullptr);
    EXPECT_NE(Text("wi in kN/m²"), nullptr);
    for (const char* row : {"vorne", "rechts", "hinten", "links", "D", "E", "A"}) EXPECT_NE(Text(row), nullptr) << row;
}

// DIN 1055-4 12.1.9, combination 1: 0.8 · 0.65 = 0.52, -0.7 · 0.65 = -0.455.
TEST_F(Wind2_Page, OpenWallsValuesAtTheirPlaces)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.open_walls_enabled = 1;
    p.open_walls_case = 1;
    p.base_norm = 0;   // "DIN 1055": no remarks on the Eurocode
    Build();
    const View_Item* a = Text("0.52 kN/m²");
    // -0.455 lies just above in binary; it is written from its decimal
    // value, half away from zero: -0.46.
    const View_Item* b = Text("-0.46 kN/m²");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->x1, 90);
    EXPECT_EQ(b->x1, 250);
    EXPECT_EQ(Items(ITEM_DRAW_AREA).size(), 2u);   // the combination and the legend band
    EXPECT_EQ(Text("Der Innendruck bei offenen Wänden wird hier nach DIN 1055-4 ermittelt."), nullptr);
    p.open_walls_case = -4;   // from a package: held to combination 0
    p.base_norm = 1;
    Build();
    EXPECT_EQ(p.open_walls_case, 0);
    EXPECT_NE(Text("0.52 kN/m²"), nullptr);    // +0.8
    EXPECT_NE(Text("-0.39 kN/m²"), nullptr);   // -0.6
    EXPECT_NE(Text("Der Innendruck bei offenen Wänden wird hier nach DIN 1055-4 ermittelt."), nullptr);
    // The clause with its edition, and under the Eurocode that it has none.
    EXPECT_NE(Text("nach DIN 1055-4:2005-03 Abs. 12.1.9"), nullptr);
    EXPECT_NE(Text("mit qh=0.65 kN/m² (vgl. Register Wind(1))"), nullptr);
    NORM_KIND = NORM_EC1_1_4_NA;
    Build();
    EXPECT_NE(Text("nach DIN 1055-4 Abs. 12.1.9 (in DIN EN 1991-1-4 nicht geregelt)"), nullptr);
}

// DIN EN 1991-1-4 7.4.3: b > h and zg = 0.4 < h/4 = 0.5: the board is the
// solid free-standing wall up to its top edge, h 2.4, l 4, l/h 1.67 ≤ 3:
// Table 7.9 A 2.3, B 1.4 (zone A to 0.72 m from each end), q = 0.65
// (simplified): ± 1.50 and ± 0.91 kN/m², no force of c_f 1.8.  With zg =
// 0.5 = h/4 a signboard: F = 1.8 · 0.65 · 4 · 2 = 9.36 kN.
TEST_F(Wind2_Page, SignboardSectionClampsShowsForceAndHint)
{
    Project_Record& p = *CURRENT_PROJECT;
    p.signboard_enabled = 1;
    p.signboard_width = 4, p.signboard_height = 2, p.signboard_clearance = 0.4;
    Build();
    EXPECT_EQ(Text("Resultierende Windlast  F = 9.36 kN"), nullptr);
    EXPECT_NE(Text("Für zg < h/4 und b > h ist die Tafel als freistehende Wand nach Abs. 12.3 berechnet."), nullptr);
    EXPECT_NE(Text("Wand bis zur Tafeloberkante, ohne Öffnungen (┌ = 1):"), nullptr);
    EXPECT_NE(Text("h = zg + h = 2.40 m,  l = b = 4.00 m,  l/h = 1.67"), nullptr);
    EXPECT_NE(Text("q(ze) = q(2.40) = 0.65 kN/m²"), nullptr);
    EXPECT_NE(Text(" 2.30"), nullptr);
    EXPECT_NE(Text("± 1.50 kN/m²"), nullptr);
    EXPECT_NE(Text("± 0.91 kN/m²"), nullptr);
    p.signboard_clearance = -2;
    Build();
    EXPECT_DOUBLE_EQ(p.signboard_clearance, 0.0);
    p.signboard_clearance = 0.5;
    Build();
    EXPECT_EQ(Text("Für zg < h/4 und b > h ist die Tafel als freistehende Wand nach Abs. 12.3 berechnet."), nullptr);
    EXPECT_NE(Text("Resultierende Windlast  F = 9.36 kN"), nullptr);
    EXPECT_NE(Text("q(ze) = q(1.50) = 0.65 kN/m²,    Aref = 8.000 m²,    cf = 1.8000"), nullptr);
    p.wind_zone = 0;   // the simplified method refuses: 99.9
    Build();
    EXPECT_NE(Text("Resultierende Windlast  F = unzulässig"), nullptr);
}

// Facade elements: the building taken from "Wind(1)" (h 10, b 20, d 10),
// the count cut to a whole number of at most 33 with one row of four
// fields each, and the force on the page equal to the printed one: zone D
// with cpe,10 = 0.8 (the only value of this wall table), element 2 x 5 m
// (A = 10 m²): 0.8 · 0.65 · 10 = 5.200 kN.
TEST_F(Wind2_Page, FacadeSectionRowsAndForces)
{
    Project_Record& p = *CURRENT_PROJECT;
    for (int row = 0; row < 3; ++row) tables.At(EC1_TAB_WALLS, row, 6) = 0.8;
    p.facade_enabled = 1;
    p.facade_element_count = 34;
    Build();
    EXPECT_DOUBLE_EQ(p.facade_element_count, 33.0);
    EXPECT_EQ(Items(ITEM_NUMBER_FIELD).size(), 4u + 4u * 33u);
    EXPECT_DOUBLE_EQ(p.facade_building_height, 10.0);
    EXPECT_DOUBLE_EQ(p.facade_building_width, 20.0);
    EXPECT_DOUBLE_EQ(p.facade_building_depth, 10.0);

    p.facade_element_count = 2.5;
    p.facade_element_width[0] = 2, p.facade_element_height[0] = 5;
    Build();
    EXPECT_DOUBLE_EQ(p.facade_element_count, 2.0);
    EXPECT_EQ(Items(ITEM_NUMBER_FIELD).size(), 4u + 4u * 2u);
    EXPECT_NE(Text("  5.200"), nullptr);
    const auto lines = Page_Lines([](FILE* fp) { Print_Facade_Element_Page(fp, 1); });
    int printed = 0;
    for (const std::string& l : lines) printed += l.find("╬b  5.200╬r") != std::string::npos;
    EXPECT_EQ(printed, 1) << All(lines);
}

}  // namespace
