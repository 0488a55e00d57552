// The hand-over file of the zone database program and its start.
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <string>

#include "basedata/location_lookup.h"
#include "cp437.h"
#include "location_fixture.h"

namespace {

// «Überlingen, Stadt» key kind wind snow height remark quake subsoil sapr
const std::string VALID_LINE = "\xAE\x9A" "berlingen, Stadt\xAF 8435059 63 2 4 420 7 3 2 0.812500\n";

class Hand_Over : public Location_Test {
protected:
    std::string Path() const { return std::string(TEMP_DIR) + "/ZOLT-DB.rtv"; }

    // The stand-in for ZOLT-DB: a shell script that writes its argument to
    // "args" and the given hand-over text, and ends with the given status.
    void Install_Zone_Database(const std::string& hand_over, int status)
    {
        std::string script = "#!/bin/sh\necho \"$@\" > '" + root + "/args'\n";
        if (!hand_over.empty()) script += "printf '%s' '" + hand_over + "' > '" + Path() + "'\n";
        script += "exit " + std::to_string(status) + "\n";
        Write_Text("Q7-ZOLT/ZOLT-DB", script);
        chmod((root + "/Q7-ZOLT/ZOLT-DB").c_str(), 0755);
    }
};

}  // namespace

TEST_F(Hand_Over, ACompleteLineInRangeIsTakenAndTheFileDeleted)
{
    Write_Text("temp/ZOLT-DB.rtv", VALID_LINE);
    Zone_Record_Values v{};
    ASSERT_EQ(Read_Hand_Over_File(Path().c_str(), 0, &v), 1);
    EXPECT_STREQ(v.name, "\x9A" "berlingen, Stadt");
    EXPECT_EQ(v.key, 8435059);
    EXPECT_EQ(v.kind, 63);
    EXPECT_EQ(v.wind_zone, 2);
    EXPECT_EQ(v.snow_zone, 4);
    EXPECT_EQ(v.height, 420);
    EXPECT_EQ(v.remark, 7);
    EXPECT_EQ(v.quake_zone, 3);
    EXPECT_EQ(v.subsoil_class, 2);
    EXPECT_DOUBLE_EQ(v.sapr, 0.8125);
    EXPECT_FALSE(std::filesystem::exists(Path()));

    // An unknown kind and an unknown height are taken as unknown; a name's
    // control characters become blanks.
    Write_Text("temp/ZOLT-DB.rtv", "\xAE" "Ort\x1b" "Zwei\xAF 8435059 -1 2 4 -111 0 3 2 0.000000\n");
    ASSERT_EQ(Read_Hand_Over_File(Path().c_str(), 0, &v), 1);
    EXPECT_STREQ(v.name, "Ort Zwei");
    EXPECT_EQ(v.kind, -1);
    EXPECT_EQ(v.height, -111);
}

TEST_F(Hand_Over, DamagedStaleOrOutOfRangeFilesAreDropped)
{
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no name", "8435059 63 2 4 420 7 3 2 0.8\n"},
        {"eight values", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 3 2\n"},
        {"wind zone 9", "\xAE" "Ort\xAF 8435059 63 9 4 420 7 3 2 0.8\n"},
        {"snow zone 7", "\xAE" "Ort\xAF 8435059 63 2 7 420 7 3 2 0.8\n"},
        {"negative key", "\xAE" "Ort\xAF -5 63 2 4 420 7 3 2 0.8\n"},
        {"earthquake zone 8", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 8 2 0.8\n"},
        {"subsoil class 6", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 3 6 0.8\n"},
        {"negative S_aP,R", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 3 2 -1\n"},
        // Outside the base page's ranges (altitude -500..9999 m, remarks
        // 0..32767, the register's kinds 60..67 or -1, S_aP,R 0..10 m/s²).
        {"height of 10000 m", "\xAE" "Ort\xAF 8435059 63 2 4 10000 7 3 2 0.8\n"},
        {"height wrapped from 70000 m", "\xAE" "Ort\xAF 8435059 63 2 4 70000 7 3 2 0.8\n"},
        {"remark 99999", "\xAE" "Ort\xAF 8435059 63 2 4 420 99999 3 2 0.8\n"},
        {"kind 99", "\xAE" "Ort\xAF 8435059 99 2 4 420 7 3 2 0.8\n"},
        {"S_aP,R nan", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 3 2 nan\n"},
        {"S_aP,R inf", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 3 2 inf\n"},
        {"S_aP,R 1e308", "\xAE" "Ort\xAF 8435059 63 2 4 420 7 3 2 1e308\n"},
        // Numbers that do not fit 32 bits: read with "%d" they wrapped into
        // the key 05315001 and a height of 100 m.
        {"key 4300282297", "\xAE" "Ort\xAF 4300282297 61 1 3 60 0 1 1 0.0\n"},
        {"height 4294967396 m", "\xAE" "Ort\xAF 5315000 61 1 3 4294967396 0 1 1 0.0\n"},
        {"remark 99999999999999999999", "\xAE" "Ort\xAF 5315000 61 1 3 60 99999999999999999999 1 1 0.0\n"},
        {"kind -4294967235", "\xAE" "Ort\xAF 5315000 -4294967235 1 3 60 0 1 1 0.0\n"},
    };
    for (const auto& c : cases) {
        Write_Text("temp/ZOLT-DB.rtv", c.text);
        Zone_Record_Values v{};
        EXPECT_EQ(Read_Hand_Over_File(Path().c_str(), 0, &v), 0) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Path())) << c.what;
    }
    // Written before the start of the program: left from an earlier run.
    Write_Text("temp/ZOLT-DB.rtv", VALID_LINE);
    const std::time_t now = std::time(nullptr);
    const utimbuf earlier{now - 3600, now - 3600};
    utime(Path().c_str(), &earlier);
    EXPECT_EQ(Read_Hand_Over_File(Path().c_str(), now, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(Hand_Over, TheZoneDatabaseGetsTheKeyAndItsChoiceIsTakenOver)
{
    Write_Text("Q7-ZOLT/DATA/ZOLT-Tree.DAT", "08??????:Baden-W\x81rttemberg\n08435???:Bodenseekreis\n");
    Install_Zone_Database(VALID_LINE, 0);
    CURRENT_PROJECT->municipality_key = 5315000;
    CURRENT_PROJECT->auto_altitude = 0;
    CURRENT_PROJECT->altitude = 100.0;
    ASSERT_EQ(Run_Zone_Database(), 1);
    const Project_Record* r = CURRENT_PROJECT;
    EXPECT_EQ(r->municipality_key, 8435059);
    EXPECT_EQ(std::string(r->location_name), "\x9A" "berlingen, Stadt" + std::string(34 - 17, ' '));
    EXPECT_STREQ(r->looked_up_name, r->location_name);
    EXPECT_STREQ(r->district, "Bodenseekreis");
    EXPECT_STREQ(r->federal_state, "Baden-W\x81rttemberg");
    EXPECT_EQ(r->snow_zone, 4);
    EXPECT_DOUBLE_EQ(r->db_altitude, 420.0);
    EXPECT_DOUBLE_EQ(r->altitude, 100.0);   // its automatic flag is off
    EXPECT_EQ(r->remark_no, 7);
    EXPECT_EQ(r->quake_zone, 3);
    // Snow zone 2a at 100 m: 1.25 x 0.85 (NA.2 minimum); wind zone 2: 0.39 (NA.A.1).
    EXPECT_DOUBLE_EQ(r->s_k, 1.0625);
    EXPECT_DOUBLE_EQ(r->q_ref, 0.39);
    std::FILE* args = std::fopen((root + "/args").c_str(), "r");
    ASSERT_NE(args, nullptr);
    char line[64] = "";
    std::fgets(line, sizeof line, args);
    std::fclose(args);
    EXPECT_STREQ(line, "05315000\n");
}

TEST_F(Hand_Over, NothingIsTakenWhenTheProgramFailsOrIsMissing)
{
    const Project_Record before = *CURRENT_PROJECT;
    Install_Zone_Database(VALID_LINE, 3);   // ended abnormally after writing
    EXPECT_EQ(Run_Zone_Database(), 0);
    EXPECT_FALSE(std::filesystem::exists(Path()));
    Install_Zone_Database("", 0);           // left without handing over
    Write_Text("temp/ZOLT-DB.rtv", VALID_LINE);   // an old file is not taken
    EXPECT_EQ(Run_Zone_Database(), 0);
    std::filesystem::remove(root + "/Q7-ZOLT/ZOLT-DB");
    EXPECT_EQ(Run_Zone_Database(), 0);      // not there: a message, nothing taken
    EXPECT_EQ(std::memcmp(&before, CURRENT_PROJECT, sizeof before), 0);
}
