// The zone rows the packer reads (tools/zone-data), checked for the kinds of
// slip a transcription of the DIBt tables makes: a district default that
// its own exception rows contradict, and a place the source names by a
// former name whose successor is left to the district's default.  The
// packer's own CSV reader is used (its source compiled in, its main renamed).
#include <gtest/gtest.h>

#include <regex>
#include <set>

#define main Zolt_Pack_Main
#include "tools/zolt_pack.cpp"
#undef main

namespace {

const std::string DATA = ZOLT_ZONE_DATA_DIR;

// What the packer makes of a row: the zone (a part zone counts as the
// higher), whether a part is described in words, the North German Plain.
struct Packed {
    std::string zone;
    bool part;
    bool plain;
    bool operator==(const Packed&) const = default;
};

Packed Packed_Of(const Csv_Row& row)
{
    const std::string zone = Text_Field(row, "zone"), part = Text_Field(row, "part_zone");
    return {part > zone ? part : zone, !part.empty(),
            Text_Field(row, "note").find("Norddeutsches Tiefland (North German Plain) per source footnote") !=
                std::string::npos};
}

bool Is_District(const Csv_Row& row) { return Text_Field(row, "level") == "district"; }

// Districts with a default zone whose municipality rows all pack as the
// district itself: the rows change nothing, so either they are redundant or
// the default is wrong (Vorpommern-Greifswald's snow default 3, where only
// its exception rows are 3).
std::set<std::string> Districts_Without_Real_Exceptions(const std::vector<Csv_Row>& rows)
{
    std::set<std::string> found;
    for (const Csv_Row& d : rows) {
        if (!Is_District(d) || Text_Field(d, "zone").empty()) continue;
        const std::string key = Text_Field(d, "key");
        int exceptions = 0, same = 0;
        for (const Csv_Row& m : rows) {
            if (Is_District(m) || Text_Field(m, "key").rfind(key, 0) != 0) continue;
            ++exceptions;
            if (Packed_Of(m) == Packed_Of(d)) ++same;
        }
        if (exceptions > 0 && same == exceptions) found.insert(key);
    }
    return found;
}

TEST(Zone_Data_Rows, NoDistrictDefaultIsRepeatedByAllItsExceptions)
{
    // Neubrandenburg and Wismar, former district-free towns, stand in the
    // snow source on their own with their district's zone 2: redundant,
    // harmless.
    const std::set<std::string> redundant = {"13071", "13074"};
    EXPECT_EQ(Districts_Without_Real_Exceptions(Read_Csv((DATA + "/snowzones.csv").c_str())), redundant);
    EXPECT_EQ(Districts_Without_Real_Exceptions(Read_Csv((DATA + "/windzones.csv").c_str())), std::set<std::string>{});
}

// The check itself: a district default 3 with all its rows 3 is reported,
// with the default 2 it is not.
TEST(Zone_Data_Rows, ADefaultContradictedByNoRowIsReported)
{
    std::vector<Csv_Row> rows = {
        {{"key", "13075"}, {"level", "district"}, {"zone", "3"}, {"part_zone", ""}, {"note", ""}},
        {{"key", "13075010"}, {"level", "municipality"}, {"zone", "3"}, {"part_zone", ""}, {"note", ""}},
        {{"key", "13075018"}, {"level", "municipality"}, {"zone", "3"}, {"part_zone", ""}, {"note", ""}},
    };
    EXPECT_EQ(Districts_Without_Real_Exceptions(rows), std::set<std::string>{"13075"});
    rows[0]["zone"] = "2";
    EXPECT_TRUE(Districts_Without_Real_Exceptions(rows).empty());
}

// Places the source names that are no municipality of the directory
// ("source also names A, B (zone 2)" in a district's note) fall to the
// district's default unless a municipality row takes them: each must be
// named in the note of a municipality row of that district with at least
// the source's zone, or be listed here as not resolved.
const std::set<std::string> UNRESOLVED = {
    // Wartburgkreis (wind zone 2 in the source, default 1): the successor
    // municipalities of these merged places are not established from the
    // directory; to be checked against the source.
    "16063 Falken", "16063 Ifta", "16063 Mihla", "16063 Reichenbach", "16063 Schnellmannshausen", "16063 Tüngeda",
};

std::vector<std::string> Names_In(const std::string& list)
{
    std::vector<std::string> names;
    const std::regex separator(", | and ");
    for (std::sregex_token_iterator it(list.begin(), list.end(), separator, -1), end; it != end; ++it)
        names.push_back(*it);
    return names;
}

std::vector<std::string> Former_Places_Not_Zoned(const std::vector<Csv_Row>& rows)
{
    std::vector<std::string> missing;
    const std::regex also("also names (.*?) \\(zone (\\w+)\\)");
    for (const Csv_Row& d : rows) {
        const std::string note = Text_Field(d, "note");
        std::smatch m;
        if (!Is_District(d) || Text_Field(d, "zone").empty() || !std::regex_search(note, m, also)) continue;
        const std::string key = Text_Field(d, "key"), zone = m[2];
        for (const std::string& name : Names_In(m[1])) {
            bool zoned = false;
            for (const Csv_Row& r : rows)
                if (!Is_District(r) && Text_Field(r, "key").rfind(key, 0) == 0 &&
                    Text_Field(r, "note").find(name) != std::string::npos && Packed_Of(r).zone >= zone)
                    zoned = true;
            if (!zoned && !UNRESOLVED.count(key + " " + name)) missing.push_back(key + " " + name);
        }
    }
    return missing;
}

TEST(Zone_Data_Rows, EveryFormerPlaceTheSourceNamesIsZonedOrListed)
{
    for (const char* file : {"/windzones.csv", "/snowzones.csv"})
        EXPECT_EQ(Former_Places_Not_Zoned(Read_Csv((DATA + file).c_str())), std::vector<std::string>{}) << file;
}

// Without the row of Hörselberg-Hainich, Behringen and Großenlupnitz (zone
// 2) would fall to the Wartburgkreis default 1: reported.
TEST(Zone_Data_Rows, ASuccessorLeftToTheDefaultIsReported)
{
    std::vector<Csv_Row> rows;
    for (const Csv_Row& r : Read_Csv((DATA + "/windzones.csv").c_str()))
        if (Text_Field(r, "key") != "16063098") rows.push_back(r);
    EXPECT_EQ(Former_Places_Not_Zoned(rows), (std::vector<std::string>{"16063 Behringen", "16063 Großenlupnitz"}));
}

}  // namespace
