// The earthquake panel at the right edge of the main sheet.
#include <cstring>

#include "basedata/location_services.h"
#include "cp437.h"
#include "record/project_record.h"
#include "quibwin.h"

namespace {
constexpr int PANEL_WIDTH = 110;
constexpr int PANEL_HEIGHT = 96;
constexpr int TEXT_FONT = 0x1003;
}  // namespace

char Quake_Zone_Character(int32_t quake_zone)
{
    return (quake_zone >= 2 && quake_zone <= 5) ? static_cast<char>('0' + quake_zone - 2) : '?';
}

char Subsoil_Class_Character(int32_t subsoil_class)
{
    switch (subsoil_class) {
    case 1: return '-';
    case 2: return 'R';
    case 3: return 'T';
    case 4: return 'S';
    default: return '?';
    }
}

void Draw_Quake_Panel()
{
    const Project_Record* r = CURRENT_PROJECT;
    if (r == nullptr) return;
    const int x = _NPIXEL_X - 130, y = 420;
    if (r->quake_zone > 2) {
        pxDrawPartialTransparentDIB_("ErdbebenWarnung.bmp", -1, -1, -1, -1, x, y, x + PANEL_WIDTH - 1,
                                     y + PANEL_HEIGHT - 1, 0, 0, 192, 192, 192);
        const char zone[2] = {Quake_Zone_Character(r->quake_zone), '\0'};
        const char subsoil[2] = {Subsoil_Class_Character(r->subsoil_class), '\0'};
        Pop_RFont_(0);
        pxFgc_(_BLACK_CI);
        for (int dx = 0; dx < 2; ++dx) {
            pxText_(x + 95 + dx, y + 60, zone, 1);
            pxText_(x + 95 + dx, y + 80, subsoil, 1);
        }
        Push_RFont_();
        return;
    }
    pxFgc_(GetVKDColor_(-1));
    pxRect_(x, y, x + PANEL_WIDTH - 1, y + PANEL_HEIGHT - 1);
    if (r->quake_zone != 1) return;
    Pop_RFont_(TEXT_FONT);
    pxFgc_(_BLACK_CI);
    const char* lines[3] = {"keine"_cp, "Erdbeben-"_cp, "gefährdung"_cp};
    for (int i = 0; i < 3; ++i) pxText_(x + 15, y + 14 * (i + 1), lines[i], static_cast<int>(std::strlen(lines[i])));
    Push_RFont_();
}
