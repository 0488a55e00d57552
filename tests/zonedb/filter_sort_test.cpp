// The row filters, the region tree and the order of the table.
#include "zonedb/table_sort.h"
#include "zonedb_fixture.h"

namespace {

std::vector<Zone_Record_Values> Sample()
{
    return {Place(5314000, "Bonn", 70557, 504403, 60, 1, 1), Place(9162000, "M\x81nchen", 113433, 480814, 519, 1, 2),
            Place(5315000, "K\x94ln", 65725, 505617, 53, 1, 1), Place(1001000, "Flensburg", 92615, 544657, 12, 3, 3),
            Place(9189139, "Reit im Winkl", 122808, 474000, 695, 1, 5), Place(3401000, "Polder", 81000, 531000, -3, 3, 1),
            Place(11000000, "", 132415, 523100, -999, 2, 3)};
}

}  // namespace

TEST_F(Zonedb_Test, EachFilterKeepsTheRowsItNames)
{
    Load(Sample());
    using zonedb::ROW_FILTER;
    const auto initial = zonedb::Initial_Row_Filter();
    const struct {
        const char* what;
        void (*set)();
        std::vector<int> keys;
    } cases[] = {
        {"initial name pattern", [] { ROW_FILTER.name_on = 1; }, {5314000, 9162000, 5315000, 1001000, 9189139, 3401000, 11000000}},
        {"key prefix 05", [] { ROW_FILTER.key_on = 1; std::snprintf(ROW_FILTER.key_pattern, 9, "05??????"); }, {5314000, 5315000}},
        {"district 09162", [] { ROW_FILTER.key_on = 1; std::snprintf(ROW_FILTER.key_pattern, 9, "09162???"); }, {9162000}},
        {"bonn matches Bonn", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "  bonn  "); }, {5314000, 11000000}},
        {"m?nchen matches M\x81nchen", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "m?nchen"); }, {9162000, 11000000}},
        {"prefix r*", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "r*"); }, {9189139, 11000000}},
        // A blank pattern keeps only blank names; the nameless record is not touched.
        {"blank pattern keeps blank names", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "     "); }, {11000000}},
        {"inner star K*ln*", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "K*ln*"); }, {5315000, 11000000}},
        {"leading star *burg", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "*BURG"); }, {1001000, 11000000}},
        {"star and ? *i?*", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "*e?t*"); }, {9189139, 11000000}},
        {"no star: whole name", [] { ROW_FILTER.name_on = 1; std::snprintf(ROW_FILTER.name_pattern, 15, "Reit"); }, {11000000}},
        {"height < 0", [] { ROW_FILTER.height = {1, zonedb::FILTER_LESS, "     0"}; }, {3401000, 11000000}},
        {"height >= 519", [] { ROW_FILTER.height = {1, zonedb::FILTER_GREATER_EQUAL, "   519"}; }, {9162000, 9189139}},
        {"height: no number, no filter", [] { ROW_FILTER.height = {1, zonedb::FILTER_LESS, "  abc "}; }, {5314000, 9162000, 5315000, 1001000, 9189139, 3401000, 11000000}},
        {"latitude > 53", [] { ROW_FILTER.latitude = {1, zonedb::FILTER_GREATER, "530000"}; }, {1001000, 3401000}},
        {"wind zone 3", [] { ROW_FILTER.wind_on = 1; ROW_FILTER.wind_zone = 3; }, {1001000, 3401000}},
        {"snow zone 3 and key 0", [] { ROW_FILTER.snow_on = 1; ROW_FILTER.snow_zone = 3; ROW_FILTER.key_on = 1; std::snprintf(ROW_FILTER.key_pattern, 9, "0???????"); }, {1001000}},
    };
    for (const auto& c : cases) {
        ROW_FILTER = initial;
        ROW_FILTER.all_off = 0;
        c.set();
        zonedb::Apply_Row_Filters();
        EXPECT_EQ(Visible_Keys(), c.keys) << c.what;
    }
    ROW_FILTER.all_off = 1;   // all off wins over every switch
    zonedb::Apply_Row_Filters();
    EXPECT_EQ(Visible_Keys().size(), 7u);
    ROW_FILTER.all_off = 0;
    zonedb::Clear_Row_Filters();
    EXPECT_EQ(Visible_Keys().size(), 7u);
    EXPECT_EQ(ROW_FILTER.wind_on, 0);
    EXPECT_EQ(ROW_FILTER.snow_zone, 3);   // the settings stay for the next time
}

// The name field takes a whole long name: a 40-character name typed in full
// finds its row, and the pattern is stored without blanks around it.
TEST_F(Zonedb_Test, ALongNameTypedInFullFindsItsRow)
{
    const std::string name = "Hansestadt Beispielhausen an der Unterel";   // 40 characters
    ASSERT_EQ(name.size(), 40u);
    Load({Place(1001000, name.c_str()), Place(1002000, "Kiel")});
    using zonedb::ROW_FILTER;
    ROW_FILTER = zonedb::Initial_Row_Filter();
    EXPECT_STREQ(ROW_FILTER.name_pattern, "*");
    ROW_FILTER.all_off = 0;
    ROW_FILTER.name_on = 1;
    std::snprintf(ROW_FILTER.name_pattern, sizeof ROW_FILTER.name_pattern, "%s", name.c_str());
    zonedb::Apply_Row_Filters();
    EXPECT_EQ(Visible_Keys(), std::vector<int>{1001000});
    std::snprintf(ROW_FILTER.name_pattern, sizeof ROW_FILTER.name_pattern, "%s*", name.substr(0, 39).c_str());
    zonedb::Apply_Row_Filters();
    EXPECT_EQ(Visible_Keys(), std::vector<int>{1001000});
    ROW_FILTER = zonedb::Initial_Row_Filter();
}

TEST_F(Zonedb_Test, EachColumnSortsBothWays)
{
    Load(Sample());
    const struct {
        int column;
        std::vector<int> ascending;
    } cases[] = {
        {0, {1001000, 3401000, 5314000, 5315000, 9162000, 9189139, 11000000}},
        {4, {5315000, 5314000, 3401000, 1001000, 9162000, 9189139, 11000000}},
        {6, {11000000, 3401000, 1001000, 5315000, 5314000, 9162000, 9189139}},
    };
    for (const auto& c : cases) {
        zonedb::SORT_COLUMN = c.column;
        zonedb::SORT_DIRECTION = zonedb::SORT_ASCENDING;
        zonedb::Sort_Row_Index();
        EXPECT_EQ(Index_Keys(), c.ascending) << c.column;
        zonedb::SORT_DIRECTION = zonedb::SORT_DESCENDING;
        zonedb::Sort_Row_Index();
        EXPECT_EQ(Index_Keys(), std::vector<int>(c.ascending.rbegin(), c.ascending.rend())) << c.column;
    }
    // Every other column, both ways: each neighbour pair in order.
    for (int column = 0; column < zonedb::TABLE_COLUMN_COUNT; ++column)
        for (int direction : {zonedb::SORT_ASCENDING, zonedb::SORT_DESCENDING}) {
            zonedb::SORT_COLUMN = column;
            zonedb::SORT_DIRECTION = direction;
            zonedb::Sort_Row_Index();
            for (int i = 0; i + 1 < zonedb::MUNICIPALITY_COUNT; ++i)
                EXPECT_LE(zonedb::Compare_Rows(zonedb::ROW_INDEX[i], zonedb::ROW_INDEX[i + 1]), 0)
                    << "column " << column << " direction " << direction;
        }
}

TEST_F(Zonedb_Test, NamesSortFoldedAndEqualRowsKeepTheirOrder)
{
    Zone_Record_Values a = Place(1, "aachen"), b = Place(2, "Aachen"), c = Place(3, "Mulda"), d = Place(4, "M\x81llheim");
    Zone_Record_Values e = Place(5, "Stra\xE1" "e"), f = Place(6, "Strasse");
    Load({a, b, c, d, e, f});
    zonedb::SORT_COLUMN = 1;
    zonedb::SORT_DIRECTION = zonedb::SORT_ASCENDING;
    zonedb::Sort_Row_Index();
    // Aachen < aachen (upper case first); Muellheim < Mulda; Strasse < Strasze.
    EXPECT_EQ(Index_Keys(), (std::vector<int>{2, 4, 3, 6, 5, 1}));
    char folded[200];
    zonedb::Fold_Umlauts(folded, "\x8E\x99\x9A\x84\x94\x81\xE1");
    EXPECT_STREQ(folded, "AeOeUeaeoeuesz");

    zonedb::Municipality_Record nameless{}, other{};
    other.name = const_cast<char*>("Bonn");
    EXPECT_EQ(zonedb::Compare_Rows(&nameless, &other), 0);
    zonedb::SORT_COLUMN = 11;
    nameless.sapr = 0.123456f, other.sapr = 0.123450f;
    EXPECT_EQ(zonedb::Compare_Rows(&nameless, &other), 0);
    other.sapr = 0.5f;
    EXPECT_EQ(zonedb::Compare_Rows(&nameless, &other), -1);
}

TEST(Zonedb_Cells, ZoneCodesOutsideTheirListsShowAStar)
{
    zonedb::Municipality_Record m{};
    m.key = 1001000, m.postcode = 1067, m.height = -111, m.wind_zone = 7, m.snow_zone = -1, m.quake_zone = 3;
    m.subsoil_class = 2, m.sapr = 0.05f;
    const struct {
        int column;
        const char* text;
    } cases[] = {{0, "01001000"}, {1, ""},   {2, "01067"}, {6, "-111"},  {7, "*"},
                 {8, "* "},       {9, "-"},  {10, "1/R"},  {11, "0.050"}};
    char text[64];
    for (const auto& c : cases) {
        zonedb::Cell_Text(&m, c.column, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.column;
    }
    m.quake_zone = 0;
    zonedb::Cell_Text(&m, 11, text, sizeof text);
    EXPECT_STREQ(text, "0.050");   // a stored value shows without an earthquake zone too
    m.sapr = 0.0f;
    zonedb::Cell_Text(&m, 11, text, sizeof text);
    EXPECT_STREQ(text, "?");   // neither zone nor value: no data
}

TEST_F(Zonedb_Test, TheRegionTreeNamesStateAndDistrict)
{
    Write_Regions("09162??? district before any state\r\n"
                  "01?????? Schleswig-Holstein\r\n01001??? Flensburg, Stadt\r\n"
                  "09?????? Bayern\r\n091????? Oberbayern\r\n09162??? M\x81nchen, Landeshauptstadt\r\n"
                  "11?????? Berlin\n11000??? Berlin, Stadt");
    char state[120], district[120];
    const struct {
        int key;
        const char* state;
        const char* district;
    } cases[] = {{1001000, "Schleswig-Holstein", "Flensburg, Stadt"},
                 {9162000, "Bayern", "M\x81nchen, Landeshauptstadt"},
                 {9262000, "Bayern", "keine Zuordnung"},
                 {11000000, "Berlin", "Berlin, Stadt"},
                 {5315000, "keine Zuordnung", "keine Zuordnung"}};
    for (const auto& c : cases) {
        zonedb::Lookup_State_And_District(c.key, state, district, sizeof state);
        EXPECT_STREQ(state, c.state) << c.key;
        EXPECT_STREQ(district, c.district) << c.key;
    }
    int states = 0;
    for (const zonedb::Region_Node* n = zonedb::REGION_TREE_ROOT.first_child; n != nullptr; n = n->next) ++states;
    EXPECT_EQ(states, 3);
}

TEST_F(Zonedb_Test, WithoutARegionFileEveryLookupHasNoRegion)
{
    char state[120], district[120];
    zonedb::Lookup_State_And_District(1001000, state, district, sizeof state);
    EXPECT_STREQ(state, "keine Zuordnung");
    EXPECT_STREQ(district, "keine Zuordnung");
    EXPECT_EQ(zonedb::REGION_TREE_ROOT.first_child, nullptr);
}
