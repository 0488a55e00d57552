// The location search over the full municipality table, packed from the
// project's zone data (tools/zone-data) with the packer of the build.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "basedata/location_lookup.h"
#include "record/zone_table_scan.h"
#include "sheetlib/text_utils.h"
#include "location_fixture.h"

namespace {

class Full_Table : public Location_Test {
protected:
    void SetUp() override
    {
        Location_Test::SetUp();
        namespace fs = std::filesystem;
        const fs::path data = ZOLT_REFERENCE_DATA_DIR;
        const fs::path packer = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() /
                                "tools" / "zolt_pack";
        ASSERT_TRUE(fs::exists(data / "municipalities.csv")) << data;
        ASSERT_TRUE(fs::exists(packer)) << packer;
        const std::string command = packer.string() + " " + (data / "municipalities.csv").string() + " " +
                                    (data / "regions.csv").string() + " " + (data / "windzones.csv").string() +
                                    " " + (data / "snowzones.csv").string() + " " + DATA_DIR + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

}  // namespace

// The wind zones of the zone data's cross-check: Köln 1, Berlin 2,
// Bremerhaven 4 (DIN EN 1991-1-4/NA zone map by district).
TEST_F(Full_Table, KnownPlacesAreFoundWithTheirWindZones)
{
    const struct {
        const char* typed;
        int key, wind_zone;
        double q_ref;
    } cases[] = {{"K\x94ln", 5315000, 1, 0.32}, {"berlin", 11000000, 2, 0.39}, {"BREMERHAVEN", 4012000, 4, 0.56}};
    for (const auto& c : cases) {
        std::snprintf(CURRENT_PROJECT->location_name, sizeof CURRENT_PROJECT->location_name, "%-34s", c.typed);
        ASSERT_EQ(Search_Place_By_Name(), 1) << c.typed;
        EXPECT_EQ(CURRENT_PROJECT->municipality_key, c.key) << c.typed;
        EXPECT_EQ(CURRENT_PROJECT->wind_zone, c.wind_zone) << c.typed;
        EXPECT_DOUBLE_EQ(CURRENT_PROJECT->q_ref, c.q_ref) << c.typed;
        EXPECT_STRNE(CURRENT_PROJECT->federal_state, "keine Angaben") << c.typed;
    }
    EXPECT_FALSE(Scratch_File_Exists());
}

namespace {

int Collect_Long_Name(const Zone_Record_Values* record, void* user)
{
    if (std::strlen(record->name) > LOCATION_NAME_SIZE - 1)
        static_cast<std::vector<Zone_Record_Values>*>(user)->push_back(*record);
    return 1;
}

}  // namespace

// The location field keeps 34 characters: every name of the table that is
// longer is cut to them when it is taken, and the field's text as it
// stands, searched again, finds the same place and no other (each cut name
// of the table begins no other name).  Clausthal-Zellerfeld, Berg- und
// Universitätsstadt (03153018) among them.
TEST_F(Full_Table, EveryNameCutToTheFieldFindsItsPlaceAgain)
{
    std::vector<Zone_Record_Values> long_names;
    ASSERT_GT(Scan_Zone_Table(Collect_Long_Name, &long_names), 11000);
    ASSERT_GE(long_names.size(), 30u) << "the table's names over 34 characters";
    bool clausthal = false;
    for (const Zone_Record_Values& m : long_names) {
        SCOPED_TRACE(m.name);
        clausthal = clausthal || m.key == 3153018;
        std::snprintf(CURRENT_PROJECT->location_name, sizeof CURRENT_PROJECT->location_name, "%s",
                      Pad_With_Blanks(m.name, LOCATION_NAME_SIZE - 1));
        CURRENT_PROJECT->municipality_key = 0;
        ASSERT_EQ(Search_Place_By_Name(), 1);
        EXPECT_EQ(PLACE_CANDIDATES.count, 1);
        EXPECT_EQ(CURRENT_PROJECT->municipality_key, m.key);
        EXPECT_EQ(std::strncmp(CURRENT_PROJECT->location_name, m.name, LOCATION_NAME_SIZE - 1), 0);
        // The cut name the search left in the field, searched again.
        CURRENT_PROJECT->municipality_key = 0;
        ASSERT_EQ(Search_Place_By_Name(), 1);
        EXPECT_EQ(CURRENT_PROJECT->municipality_key, m.key);
    }
    EXPECT_TRUE(clausthal);
    EXPECT_FALSE(Scratch_File_Exists());
}
