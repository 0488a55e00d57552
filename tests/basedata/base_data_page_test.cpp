// The base-data page's build: the pending action, the automatic values and
// the key that a changed location name clears.
#include <cmath>
#include <cstring>
#include <string>

#include "basedata/base_data_page.h"
#include "basedata/location_services.h"
#include "desktop/cp437.h"
#include "location_fixture.h"
#include "nad/ec1_tables.h"
#include "desktop/quibwin.h"
#include "sheetlib/text_utils.h"
#include "sheetlib/view_area.h"

namespace {

class Base_Page : public Location_Test {
protected:
    int area = -1;

    void SetUp() override
    {
        Location_Test::SetUp();
        Define_Prop_Sheet_(0, 0, 639, 479, 0, 0, "", 0, 1);
        area = Create_View_Area(13, 54, 620, 460, 0, 1);
        ASSERT_GE(area, 0);
        GERMAN_RULES = 1;
        NORM_KIND = NORM_EC1_1_4_NA;
        LAST_BASE_NORM = CURRENT_PROJECT->base_norm;
        PENDING_BASE_ACTION = 0;
    }

    void TearDown() override
    {
        Free_View_Area(area);
        Undefine_Prop_Sheet_();
        Location_Test::TearDown();
    }
};

}  // namespace

TEST_F(Base_Page, AutomaticValuesFollowTheDatabaseOnlyUnderTheirFlags)
{
    Project_Record* r = CURRENT_PROJECT;
    r->db_altitude = 900.0;
    r->db_wind_zone = 3;
    r->db_snow_zone = 5;
    r->auto_q_ref = 0;
    r->q_ref = 0.50;   // typed
    Build_Base_Data_Page(area);
    EXPECT_DOUBLE_EQ(r->altitude, 900.0);
    EXPECT_EQ(r->wind_zone, 3);
    EXPECT_EQ(r->snow_zone, 5);
    EXPECT_DOUBLE_EQ(r->q_ref, 0.50);
    EXPECT_DOUBLE_EQ(r->v_b0, 27.5);               // zone 3, Table NA.A.1
    EXPECT_NEAR(r->altitude_factor, 1.1, 1e-12);   // 0.2 + 900/1000 (NA.A.2)
    // Zone 3 at 900 m: t = 1040/760, 0.31 + 2.91 t² = 5.7591 (NA.3).
    EXPECT_NEAR(r->s_k, 0.31 + 2.91 * (1040.0 / 760.0) * (1040.0 / 760.0), 1e-12);
}

TEST_F(Base_Page, ATypedNameOtherThanTheFoundOneClearsTheKey)
{
    Project_Record* r = CURRENT_PROJECT;
    r->municipality_key = 5315000;
    std::snprintf(r->looked_up_name, sizeof r->looked_up_name, "%-34s", "K\x94ln, Stadt");
    std::snprintf(r->location_name, sizeof r->location_name, "%-34s", "K\x94ln, Stadt");
    Build_Base_Data_Page(area);
    EXPECT_EQ(r->municipality_key, 5315000);
    r->location_name[0] = 'X';
    Build_Base_Data_Page(area);
    EXPECT_EQ(r->municipality_key, 0);
}

TEST_F(Base_Page, AnOpenedSheetKeepsItsFlagsWhenItsNormIsLoaded)
{
    Project_Record* r = CURRENT_PROJECT;
    r->base_norm = BASE_NORM_DIN_1055;
    LAST_BASE_NORM = BASE_NORM_DIN_1055;   // as the store sets it on opening
    r->auto_s_k = 0;
    r->s_k = 3.0;
    Build_Base_Data_Page(area);
    EXPECT_EQ(r->auto_s_k, 0);
    EXPECT_DOUBLE_EQ(r->s_k, 3.0);
}

TEST_F(Base_Page, APendingActionIsPerformedOnceAndUnknownCodesAreDropped)
{
    CURRENT_PROJECT->municipality_key = 0;
    PENDING_BASE_ACTION = BASE_ACTION_SHOW_KML;   // without a key: only a message
    Build_Base_Data_Page(area);
    EXPECT_EQ(PENDING_BASE_ACTION, 0);
    PENDING_BASE_ACTION = 42;
    Build_Base_Data_Page(area);
    EXPECT_EQ(PENDING_BASE_ACTION, 0);
}

TEST_F(Base_Page, TheInstalledRemarksHoldTheNumbersTheSnowRulesUse)
{
    const std::string path = std::string(ZOLT_TEST_SOURCE_DIR) + "/install/Q7-ZOLT/DATA/ZOLT.Bem";
    char lines[40][REMARK_LINE_SIZE];
    for (int number : {3, 5, 9}) {
        const int n = Read_Remark_Block(path.c_str(), number, lines, 40);
        ASSERT_GT(n, 1) << number;
        EXPECT_STRNE(lines[0], "") << number;
    }
    const int n = Read_Remark_Block(path.c_str(), 3, lines, 40);
    bool names_the_factor = false;
    for (int i = 0; i < n; ++i) names_the_factor |= std::strstr(lines[i], "2,3") != nullptr;
    EXPECT_TRUE(names_the_factor) << "s_Ad = 2,3 s_k of the North German Plain";
}

// A fresh record has no place and no height: "h + NN" shows "?" (its field
// holds no number) and no "aus der Datenbasis", which is said only once a
// place was taken; the altitude factor is the 1.0 of every site up to 800 m
// (DIN EN 1991-1-4/NA, NA.A.2).
TEST_F(Base_Page, AFreshRecordShowsTheHeightAsUnknownUntilAPlaceIsGiven)
{
    const auto note_shown = [&] {
        for (const View_Item* item = VIEW_AREAS[area].first_item; item != nullptr; item = item->next)
            if (item->text != nullptr && std::strcmp(item->text, "aus der Datenbasis") == 0) return true;
        return false;
    };
    // The value of the first number field after the label "h + NN".
    const auto height_field_number = [&]() -> const double* {
        bool after_label = false;
        for (const View_Item* item = VIEW_AREAS[area].first_item; item != nullptr; item = item->next) {
            if (item->kind == ITEM_TEXT && item->text != nullptr && std::strcmp(item->text, "h + NN") == 0)
                after_label = true;
            if (after_label && item->kind == ITEM_NUMBER_FIELD) return item->number;
        }
        return nullptr;
    };
    Reset_Project_Record(CURRENT_PROJECT);
    GERMAN_RULES = 1;
    NORM_KIND = NORM_EC1_1_4_NA;
    Build_Base_Data_Page(area);
    ASSERT_NE(height_field_number(), nullptr);
    EXPECT_TRUE(std::isnan(*height_field_number())) << "shown as \"?\"";
    EXPECT_FALSE(note_shown());
    EXPECT_DOUBLE_EQ(CURRENT_PROJECT->altitude_factor, 1.0);

    CURRENT_PROJECT->municipality_key = 5315000;   // a place taken, its height known
    std::snprintf(CURRENT_PROJECT->looked_up_name, sizeof CURRENT_PROJECT->looked_up_name, "%-34s", "Köln"_cp);
    std::snprintf(CURRENT_PROJECT->location_name, sizeof CURRENT_PROJECT->location_name, "%-34s", "Köln"_cp);
    CURRENT_PROJECT->db_altitude = 53.0;
    Build_Base_Data_Page(area);
    EXPECT_DOUBLE_EQ(*height_field_number(), 53.0);
    EXPECT_TRUE(note_shown());
}

// The simplified constant names its height band and the bands that every
// other structure picks by its own height (DIN EN 1991-1-4/NA Tabelle
// NA.B.3: zone 1 inland 0.50 / 0.65 / 0.75 kN/m²; zone 4 North Sea islands
// 1.40 up to 10 m only).
TEST_F(Base_Page, SimplifiedConstantNamesItsHeightBand)
{
    const auto has_text = [&](const char* text) {
        for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
            if (i->kind == ITEM_TEXT && i->text && std::strcmp(i->text, text) == 0) return true;
        return false;
    };
    const struct {
        int32_t zone, site;
        double h;
        const char* constant;
        const char* bands;
    } cases[] = {
        {1, 3, 8.0, "q = 0.50 kN/m² = konstant für h ≤ 10 m  (gemäß Tabelle NA.B.3)"_cp,
         "10 m < h ≤ 18 m: 0.65 kN/m²,   18 m < h ≤ 25 m: 0.75 kN/m²,   h > 25 m: unzulässig"_cp},
        {1, 3, 16.0, "q = 0.65 kN/m² = konstant für 10 m < h ≤ 18 m  (gemäß Tabelle NA.B.3)"_cp,
         "h ≤ 10 m: 0.50 kN/m²,   18 m < h ≤ 25 m: 0.75 kN/m²,   h > 25 m: unzulässig"_cp},
        {1, 3, 20.0, "q = 0.75 kN/m² = konstant für 18 m < h ≤ 25 m  (gemäß Tabelle NA.B.3)"_cp,
         "h ≤ 10 m: 0.50 kN/m²,   10 m < h ≤ 18 m: 0.65 kN/m²,   h > 25 m: unzulässig"_cp},
        {4, 0, 8.0, "q = 1.40 kN/m² = konstant für h ≤ 10 m  (gemäß Tabelle NA.B.3)"_cp,
         "10 m < h ≤ 18 m: unzulässig,   18 m < h ≤ 25 m: unzulässig,   h > 25 m: unzulässig"_cp},
    };
    for (const auto& c : cases) {
        Project_Record* r = CURRENT_PROJECT;
        r->auto_wind_zone = 0;
        r->wind_zone = c.zone;
        r->auto_altitude_factor = 0;
        r->altitude_factor = 1.0;
        r->site_profile = c.site;
        r->user_profile = 0;
        r->simplified_q = 1;
        r->simplified_building_height = c.h;
        Build_Base_Data_Page(area);
        EXPECT_TRUE(has_text(c.constant)) << c.h;
        EXPECT_TRUE(has_text(c.bands)) << c.h;
        EXPECT_TRUE(has_text("Jedes Bauwerk erhält den Wert des Höhenbereichs seiner eigenen Höhe h:"_cp)) << c.h;
    }
}

// A site at 1600 m in snow zone 3: the page keeps the factor 0.2 + 1.6 =
// 1.80 (NA.A.2 gives it up to 1100 m) and s_k = 0.31 + 2.91 (1740/760)² =
// 15.56 (NA.3, up to 1500 m) and says that both are to be fixed separately
// (the snow with the annex's scope, NDP zu 1.1(2)), each note within the page.
TEST_F(Base_Page, HighSiteValuesCarryTheirNotes)
{
    Project_Record* r = CURRENT_PROJECT;
    r->auto_altitude = 0;
    r->altitude = 1600.0;
    r->auto_snow_zone = 0;
    r->snow_zone = 5;
    r->auto_altitude_factor = 1;
    r->auto_s_k = 1;
    Build_Base_Data_Page(area);
    EXPECT_NEAR(r->altitude_factor, 1.8, 1e-12);
    EXPECT_NEAR(r->s_k, 0.31 + 2.91 * (1740.0 / 760.0) * (1740.0 / 760.0), 1e-9);
    int notes = 0;
    for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
        if (i->kind == ITEM_TEXT && i->text && std::strstr(i->text, "gesondert festzulegen")) {
            ++notes;
            // Each note ends within the page (620 px wide).
            Pop_RFont_(i->style & 0xFFFF);
            const int width = Text_Pixel_Width(i->text);
            Push_RFont_();
            EXPECT_LE(i->x1 + width, 620) << i->text;
        }
    EXPECT_EQ(notes, 2);
}

// Wind zone 0 and snow-load zone 0 from the database, their automatic values
// on: q_ref, v_b,0 and s_k are not known and their fields show "?", not a
// value of 0.00 (the record keeps 0, as the zone table does).
TEST_F(Base_Page, ZoneValuesWithoutATableValueShowAsUnknown)
{
    Project_Record* r = CURRENT_PROJECT;
    r->db_wind_zone = 0;
    r->db_snow_zone = 0;
    Build_Base_Data_Page(area);
    EXPECT_EQ(r->wind_zone, 0);
    EXPECT_EQ(r->snow_zone, 0);
    const auto shown = [&](const double* value) -> std::string {
        for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
            if (i->kind == ITEM_NUMBER_FIELD && i->number == value) return i->hint ? i->hint : "";
        return "no field";
    };
    EXPECT_EQ(shown(&r->v_b0), "?");
    EXPECT_EQ(shown(&r->q_ref), "?");
    EXPECT_EQ(shown(&r->s_k), "?");
    EXPECT_DOUBLE_EQ(r->s_k, 0.0);
    // Wind zone 2 (Table NA.A.1): v_b,0 = 25.0 m/s is shown.
    r->db_wind_zone = 2;
    Build_Base_Data_Page(area);
    EXPECT_EQ(shown(&r->v_b0), "");
    EXPECT_DOUBLE_EQ(r->v_b0, 25.0);
}

namespace {

// Every text of the area run together, one blank between two texts.
std::string Page_Texts(int area)
{
    std::string all;
    for (const View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next)
        if (i->kind == ITEM_TEXT && i->text) all += std::string(i->text) + " ";
    return all;
}

// The number field that follows the index text (the subscript "k" of s_k,
// "b,0" of v_b,0 and q_b,0: the n-th of them).
View_Item* Field_After_Index(int area, const char* index, int n = 0)
{
    bool after = false;
    for (View_Item* i = VIEW_AREAS[area].first_item; i; i = i->next) {
        if (i->kind == ITEM_TEXT && i->text && std::strcmp(i->text, index) == 0) after = n-- == 0;
        if (after && i->kind == ITEM_NUMBER_FIELD) return i;
    }
    return nullptr;
}

}  // namespace

// "suchen" on the place already found takes every value of the database
// again, as asked, and the page names the typed values it replaced.  Köln
// of the table: wind zone 1 (q_b,0 0.32 kN/m², Tab. NA.A.1), snow-load zone
// 1 at 53 m, s_k = max(0.65; 0.19 + 0.91 (193/760)²) = 0.65 kN/m² (NA.1).
// The note stands for that build only; a search of nothing typed names
// nothing.
TEST_F(Base_Page, ASearchNamesTheTypedValuesItReplaced)
{
    Write_Table({Municipality(5315000, "Köln, Stadt"_cp, 1, 1, 53)});
    Project_Record* r = CURRENT_PROJECT;
    std::snprintf(r->location_name, sizeof r->location_name, "%-34s", "Köln"_cp);
    r->auto_altitude = 0;
    r->altitude = 120.0;
    r->auto_wind_zone = 0;
    r->wind_zone = 2;
    r->auto_s_k = 0;
    r->s_k = 1.2;
    PENDING_BASE_ACTION = BASE_ACTION_SEARCH;
    Build_Base_Data_Page(area);
    EXPECT_EQ(r->wind_zone, 1);
    EXPECT_DOUBLE_EQ(r->q_ref, 0.32);
    EXPECT_DOUBLE_EQ(r->altitude, 53.0);
    EXPECT_DOUBLE_EQ(r->s_k, 0.65);
    const std::string texts = Page_Texts(area);
    EXPECT_NE(texts.find("Wieder aus der Datenbasis übernommen:"_cp), std::string::npos) << texts;
    EXPECT_NE(texts.find("h + NN 120 m ê 53 m"_cp), std::string::npos) << texts;
    EXPECT_NE(texts.find("Windzone 2 ê 1"_cp), std::string::npos) << texts;
    EXPECT_NE(texts.find("s_k 1.20 kN/m² ê 0.65 kN/m²"_cp), std::string::npos) << texts;
    EXPECT_EQ(texts.find("q_b,0"), std::string::npos) << "q_b,0 followed its flag: not typed";

    Build_Base_Data_Page(area);
    EXPECT_EQ(Page_Texts(area).find("Wieder aus der Datenbasis"), std::string::npos);
    PENDING_BASE_ACTION = BASE_ACTION_SEARCH;
    Build_Base_Data_Page(area);
    EXPECT_EQ(Page_Texts(area).find("Wieder aus der Datenbasis"), std::string::npos);
}

// Outside the German rules the flags of q_b,0, v_b,0 and s_k are off and
// the user gives the values.  s_k not known when its flag went off (0.00)
// is not a given 0.00: its field shows "?" and takes what is typed; 0.85
// typed counts, a 0 typed stays "?".  v_b,0 likewise.
TEST_F(Base_Page, AValueNotGivenShowsAQuestionMarkAndTakesWhatIsTyped)
{
    GERMAN_RULES = 0;
    NORM_KIND = NORM_EC1_1_4;
    Project_Record* r = CURRENT_PROJECT;
    // As the change to these rules left them: every flag off.
    r->auto_altitude = r->auto_wind_zone = r->auto_altitude_factor = r->auto_snow_zone = 0;
    r->auto_q_ref = r->auto_v_b0 = r->auto_s_k = 0;
    r->s_k = 0.0;
    r->v_b0 = 0.0;
    r->q_ref = 0.32;
    Build_Base_Data_Page(area);
    View_Item* s_k = Field_After_Index(area, "k");
    ASSERT_NE(s_k, nullptr);
    EXPECT_NE(s_k->number, &r->s_k);
    EXPECT_TRUE(std::isnan(*s_k->number)) << "shown as \"?\"";
    EXPECT_TRUE(s_k->enabled == nullptr || *s_k->enabled) << "it takes a value";
    View_Item* v_b0 = Field_After_Index(area, "b,0", 1);
    ASSERT_NE(v_b0, nullptr);
    EXPECT_TRUE(std::isnan(*v_b0->number));
    View_Item* q_ref = Field_After_Index(area, "b,0", 0);
    ASSERT_NE(q_ref, nullptr);
    EXPECT_EQ(q_ref->number, &r->q_ref) << "0.32 is a value";

    *s_k->number = 0.85;   // typed
    *v_b0->number = 0.0;   // a 0 typed gives no value
    Build_Base_Data_Page(area);
    EXPECT_DOUBLE_EQ(r->s_k, 0.85);
    EXPECT_EQ(r->auto_s_k, 0);
    EXPECT_EQ(Field_After_Index(area, "k")->number, &r->s_k);
    EXPECT_TRUE(std::isnan(*Field_After_Index(area, "b,0", 1)->number));
}
