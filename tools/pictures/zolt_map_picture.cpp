// "ZOLT-Map.bmp": the background of ZOLT-DB's overview map at the default
// window size (map 347 x 394): a grey pixel at the centre of every
// municipality of the table's data, projected as the map projects them,
// on white (the transparent colour of the map).  No borders are drawn.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "pictures/picture_registry.h"
#include "quibwin.h"
#include "zonedb/municipality_table.h"
#include "zonedb/overview_map.h"
#include "zonedb/zonedb_folders.h"

namespace {

// Decimal degrees as DDMMSS, seconds rounded, as the table holds them.
int Degrees_To_Code(double degrees)
{
    long seconds = std::lround(degrees * 3600.0);
    const long d = seconds / 3600;
    seconds -= d * 3600;
    const long m = seconds / 60;
    return static_cast<int>(d * 10000 + m * 100 + (seconds - m * 60));
}

// The centre points of municipalities.csv (columns ags,name,kind,area_ha,
// postcode,lon,lat; the name may be quoted and hold commas).
void Read_Points()
{
    std::ifstream in(std::string(ZOLT_ZONE_DATA_DIR) + "/municipalities.csv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::string fields[7];
        int f = 0;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted && f < 6) ++f;
            else if (c != '\r') fields[f] += c;
        }
        if (fields[5].empty() || fields[6].empty()) continue;
        zonedb::Municipality_Record* m = zonedb::New_Municipality();
        m->longitude = Degrees_To_Code(std::atof(fields[5].c_str()));
        m->latitude = Degrees_To_Code(std::atof(fields[6].c_str()));
    }
}

void Draw_Zolt_Map(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, width - 1, height - 1);
    zonedb::Free_Zone_Table();
    Read_Points();
    zonedb::Compute_Sheet_Regions(1098, 750);
    zonedb::Project_To_Overview_Map();
    pxFgc_(Nearest_RGB_Color_(185, 185, 185));
    for (const zonedb::Municipality_Record* m = zonedb::MUNICIPALITY_HEAD; m != nullptr; m = m->next) {
        const int x = m->map_x - zonedb::MAP_LEFT, y = m->map_y - zonedb::MAP_TOP;
        if (x >= 0 && y >= 0 && x < width && y < height) pxDot_(x, y);
    }
    zonedb::Free_Zone_Table();
}

const int REGISTERED = Register_Picture("Q7-ZOLT/DATA/ZOLT-Map.bmp", 347, 394, Draw_Zolt_Map);

}  // namespace
