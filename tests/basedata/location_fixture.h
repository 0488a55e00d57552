// Fixture of the location tests: a private folder as data, work and
// installation folder, a small municipality table and region file written
// there, and a headless 640 x 480 screen for the sheets.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "record/zone_record_codec.h"
#include "record/program_folders.h"
#include "record/project_record.h"
#include "quibwin.h"
#include "vkd_internal.h"

inline Zone_Record_Values Municipality(int key, const char* name, int wind, int snow, int height, int remark = 0,
                                       int quake = 1, int subsoil = 1, double sapr = 0.0)
{
    Zone_Record_Values v{};
    v.key = key;
    std::snprintf(v.name, sizeof v.name, "%s", name);
    v.kind = 63;
    v.postcode = key % 100000;
    v.longitude = 93000;   // 9° 30' 00"
    v.latitude = 505959;   // 50° 59' 59"
    v.height = height;
    v.wind_zone = wind;
    v.snow_zone = snow;
    v.remark = remark;
    v.quake_zone = quake;
    v.subsoil_class = subsoil;
    v.sapr = sapr;
    return v;
}

class Location_Test : public ::testing::Test {
protected:
    std::string root;

    static int Ignore_Close() { return 0; }

    void SetUp() override
    {
        setenv("VKD_BACKEND", "headless", 1);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path().string() + "/zolt-location-" + std::to_string(getpid()) + "-" +
               info->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/Q7-ZOLT/DATA");
        std::filesystem::create_directories(root + "/temp");
        std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", root.c_str());
        std::snprintf(DATA_DIR, sizeof DATA_DIR, "%s/Q7-ZOLT/DATA", root.c_str());
        std::snprintf(TEMP_DIR, sizeof TEMP_DIR, "%s/temp", root.c_str());
        Init_Grafik_Mode_();
        Init_RFont_();
        Vkd_Resize_Frame(640, 480);
        pxView_(0, 0, 639, 479);
        Init_Prop_Sheets_();
        VKDSetCloseFct_(Ignore_Close);
        Vkd_Load_Script_Text("");
        Project_Record fresh;
        Reset_Project_Record(&fresh);   // not the live record: no NAD activation
        *CURRENT_PROJECT = fresh;
    }

    void TearDown() override { std::filesystem::remove_all(root); }

    void Write_Table(const std::vector<Zone_Record_Values>& rows)
    {
        FILE* table = std::fopen((std::string(DATA_DIR) + "/ZOLT.bin").c_str(), "wb");
        ASSERT_NE(table, nullptr);
        for (const Zone_Record_Values& v : rows) {
            char line[ZONE_LINE_CAPACITY];
            ASSERT_GT(Format_Zone_Record_Line(&v, line, sizeof line), 0) << v.name;
            ASSERT_EQ(Scramble_Zone_Record(table, line), 1) << v.name;
        }
        std::fclose(table);
    }

    void Write_Text(const std::string& relative, const std::string& text)
    {
        FILE* file = std::fopen((root + "/" + relative).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }

    bool Scratch_File_Exists() const { return std::filesystem::exists(std::string(TEMP_DIR) + "/ZOLT.LIN"); }
};
