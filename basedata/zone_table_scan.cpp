#include "basedata/zone_table_scan.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "frame/program_folders.h"
#include "frame/project_record.h"

namespace {

// The scratch file, readable and writable by the user only; a link planted
// in its place is not followed.
FILE* Create_Scratch_File(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "w+");
    if (file == nullptr) close(fd);
    return file;
}

}  // namespace

int Scan_Zone_Table(Zone_Record_Visitor visit, void* user)
{
    const std::string table_path = std::string(DATA_DIR) + "/ZOLT.bin";
    const std::string scratch_path = std::string(TEMP_DIR) + "/ZOLT.LIN";
    FILE* table = std::fopen(table_path.c_str(), "rb");
    if (table == nullptr) return -1;
    FILE* scratch = Create_Scratch_File(scratch_path);
    if (scratch == nullptr) {
        std::fclose(table);
        return -1;
    }
    int count = 0;
    Zone_Record_Values record;
    while (Unscramble_Zone_Record(table, scratch) && Read_Zone_Record_Line(scratch, &record)) {
        ++count;
        if (!visit(&record, user)) break;
    }
    std::fclose(scratch);
    std::fclose(table);
    std::remove(scratch_path.c_str());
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

int Find_Current_Municipality(Key_Search* search)
{
    if (CURRENT_PROJECT == nullptr) return 0;
    search->key = CURRENT_PROJECT->municipality_key;
    search->found = 0;
    Scan_Zone_Table(Visit_For_Key, search);
    return search->found;
}

}  // namespace

void Refresh_Quake_Data()
{
    Key_Search search{};
    if (!Find_Current_Municipality(&search)) return;
    CURRENT_PROJECT->quake_zone = search.record.quake_zone;
    CURRENT_PROJECT->subsoil_class = search.record.subsoil_class;
    CURRENT_PROJECT->quake_sapr = search.record.sapr;
}

int Get_Place_Coordinates(int* longitude, int* latitude)
{
    Key_Search search{};
    if (!Find_Current_Municipality(&search)) return 0;
    if (longitude != nullptr) *longitude = search.record.longitude;
    if (latitude != nullptr) *latitude = search.record.latitude;
    return 1;
}
