// A private data and work folder for the zone database program, with a
// small table and region file packed by the test itself.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "record/zone_record_codec.h"
#include "zonedb/municipality_table.h"
#include "zonedb/row_filters.h"
#include "zonedb/zonedb_folders.h"

inline Zone_Record_Values Place(int key, const char* name, int lon = 100000, int lat = 500000, int height = 100,
                                int wind = 2, int snow = 3, int area = 1000)
{
    Zone_Record_Values v{};
    v.key = key;
    std::snprintf(v.name, sizeof v.name, "%s", name);
    v.kind = 64;
    v.postcode = 12345;
    v.area = area;
    v.longitude = lon;
    v.latitude = lat;
    v.height = height;
    v.wind_zone = wind;
    v.snow_zone = snow;
    v.quake_zone = 1;
    v.subsoil_class = 1;
    return v;
}

class Zonedb_Test : public ::testing::Test {
protected:
    std::filesystem::path root;

    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("zonedb-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Q7-ZOLT" / "DATA");
        std::filesystem::create_directories(root / "temp");
        std::filesystem::permissions(root / "temp", std::filesystem::perms::owner_all);
        ASSERT_TRUE(zonedb::Set_Program_Folders(root.c_str(), (root / "temp").c_str()));
        zonedb::Free_Zone_Table();
        zonedb::Forget_Region_Tree();
        zonedb::ROW_FILTER = zonedb::Initial_Row_Filter();
    }

    void TearDown() override
    {
        zonedb::Free_Zone_Table();
        zonedb::Forget_Region_Tree();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void Pack(const std::vector<Zone_Record_Values>& places)
    {
        FILE* table = std::fopen(zonedb::Data_File("ZOLT.bin").c_str(), "wb");
        ASSERT_NE(table, nullptr);
        for (const Zone_Record_Values& v : places) {
            char line[ZONE_LINE_CAPACITY];
            ASSERT_GT(Format_Zone_Record_Line(&v, line, sizeof line), 0);
            ASSERT_EQ(Scramble_Zone_Record(table, line), 1);
        }
        std::fclose(table);
    }

    void Load(const std::vector<Zone_Record_Values>& places)
    {
        Pack(places);
        zonedb::Load_Zone_Table();
        zonedb::Build_Row_Index();
    }

    void Write_Regions(const std::string& text)
    {
        FILE* f = std::fopen(zonedb::Data_File("ZOLT-Tree.DAT").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    static zonedb::Municipality_Record* Record(int key)
    {
        for (zonedb::Municipality_Record* m = zonedb::MUNICIPALITY_HEAD; m != nullptr; m = m->next)
            if (m->key == key) return m;
        return nullptr;
    }

    static std::vector<int> Visible_Keys()
    {
        std::vector<int> keys;
        for (const zonedb::Municipality_Record* m = zonedb::MUNICIPALITY_HEAD; m != nullptr; m = m->next)
            if (m->visible) keys.push_back(m->key);
        return keys;
    }

    static std::vector<int> Index_Keys()
    {
        std::vector<int> keys;
        for (int i = 0; i < zonedb::MUNICIPALITY_COUNT; ++i) keys.push_back(zonedb::ROW_INDEX[i]->key);
        return keys;
    }
};
