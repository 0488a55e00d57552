// The small pictures of the base-data page: cells of "Basics.bmp", the
// active NAD's flag and the terrain sketch beside the q(z) preview.
#include "basedata/base_data_page.h"
#include "basedata/gust_pressure.h"
#include "record/project_record.h"
#include "nad/ec1_tables.h"
#include "nad/nad_list.h"
#include "quibwin.h"

namespace {

struct Picture_Cell {
    int x, y, width, height;
};

// Regions 1..7 and 9 (index = region number).
constexpr Picture_Cell BASICS_CELLS[10] = {
    {0, 0, 0, 0},     {0, 0, 19, 37},   {20, 0, 26, 37},  {47, 0, 25, 37},  {73, 0, 28, 37},
    {102, 0, 26, 37}, {0, 236, 89, 33}, {204, 38, 19, 16}, {0, 0, 0, 0},    {237, 246, 30, 20},
};

// Terrain sketches of "ZOLT-SkizzenW.bmp" by site profile 0..5 (normative
// profiles, no orography).
constexpr Picture_Cell PROFILE_SKETCHES[6] = {
    {538, 178, 265, 96}, {270, 178, 265, 96}, {0, 997, 265, 96},
    {0, 178, 265, 96},   {270, 997, 265, 96}, {538, 997, 265, 96},
};

void Draw_Cell(const char* file, const Picture_Cell& c, int x, int y)
{
    pxDrawPartialTransparentDIB_(file, c.x, c.y, c.x + c.width - 1, c.y + c.height - 1, x, y, x + c.width - 1,
                                 y + c.height - 1, 0, 0, 255, 255, 255);
}

bool Terrain_Sketch(Picture_Cell* cell)
{
    const Project_Record* r = CURRENT_PROJECT;
    if (NORM_KIND == NORM_EC1_1_4) {
        *cell = {538, 1106, 260, 93};
        return true;
    }
    if (!NO_OROGRAPHY) {
        *cell = NORM_KIND == NORM_DIN_1055_4 ? Picture_Cell{0, 1106, 260, 93} : Picture_Cell{270, 1106, 260, 93};
        return true;
    }
    if (r == nullptr || r->site_profile < 0 || r->site_profile > 5) return false;
    *cell = PROFILE_SKETCHES[r->site_profile];
    return true;
}

}  // namespace

int Draw_Base_Data_Region(int32_t x1, int32_t y1, int32_t x2, int32_t y2, void* user)
{
    (void)x2;
    (void)y2;
    if (user == nullptr) return 0;
    const int32_t region = *static_cast<const int32_t*>(user);
    if (region < 1 || region > 10) return 0;
    if (region == 8) {
        Draw_Active_NAD_Flag(x1, y1, x1 + 24, y1 + 18);
    } else if (region == 10) {
        Picture_Cell cell{};
        if (Terrain_Sketch(&cell)) Draw_Cell("ZOLT-SkizzenW.bmp", cell, x1, y1);
    } else {
        Draw_Cell("Basics.bmp", BASICS_CELLS[region], x1, y1);
    }
    return 0;
}
