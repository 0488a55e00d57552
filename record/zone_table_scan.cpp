#include "record/zone_table_scan.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "record/program_folders.h"
#include "record/project_record.h"

// The table is read whole and its records are decoded in memory, one
// plain line at a time: no scratch file is written, so none can be left
// behind or planted.
int Scan_Zone_Table(Zone_Record_Visitor visit, void* user)
{
    const std::string table_path = std::string(DATA_DIR) + "/ZOLT.bin";
    FILE* table = std::fopen(table_path.c_str(), "rb");
    if (table == nullptr) return -1;
    std::vector<unsigned char> bytes;
    struct stat info {};
    if (fstat(fileno(table), &info) == 0 && info.st_size > 0) bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t size = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), table);
    bytes.resize(size);
    unsigned char chunk[1 << 16];   // a file that grew meanwhile
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, table)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(table);

    int count = 0;
    std::size_t pos = 0;
    char line[ZONE_LINE_CAPACITY * 2];
    Zone_Record_Values record;
    while (Unscramble_Zone_Record_At(bytes.data(), bytes.size(), &pos, line, sizeof line) &&
           Parse_Zone_Record_Line(line, &record)) {
        ++count;
        if (!visit(&record, user)) break;
    }
    return count;
}

namespace {

struct Key_Search {
    int32_t key;
    int found;
    Zone_Record_Values record;
};

int Visit_For_Key(const Zone_Record_Values* record, void* user)
{
    Key_Search* search = static_cast<Key_Search*>(user);
    if (record->key != search->key) return 1;
    search->found = 1;
    search->record = *record;
    return 0;
}

}  // namespace

int Find_Zone_Record(int32_t key, Zone_Record_Values* record)
{
    Key_Search search{};
    search.key = key;
    Scan_Zone_Table(Visit_For_Key, &search);
    if (search.found) *record = search.record;
    return search.found;
}

namespace {

int Find_Current_Municipality(Zone_Record_Values* record)
{
    if (CURRENT_PROJECT == nullptr) return 0;
    return Find_Zone_Record(CURRENT_PROJECT->municipality_key, record);
}

}  // namespace

void Refresh_Quake_Data()
{
    Zone_Record_Values record{};
    if (!Find_Current_Municipality(&record)) return;
    CURRENT_PROJECT->quake_zone = record.quake_zone;
    CURRENT_PROJECT->subsoil_class = record.subsoil_class;
    CURRENT_PROJECT->quake_sapr = record.sapr;
}

int Get_Place_Coordinates(int* longitude, int* latitude)
{
    Zone_Record_Values record{};
    if (!Find_Current_Municipality(&record)) return 0;
    if (longitude != nullptr) *longitude = record.longitude;
    if (latitude != nullptr) *latitude = record.latitude;
    return 1;
}
