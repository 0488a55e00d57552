// Drawing the overview map on the main sheet, and picking a municipality
// on it with a cross cursor.
#include <cstdio>

#include "quibgrft.h"
#include "quibwin.h"
#include "zonedb/main_sheet.h"
#include "zonedb/neighbours.h"
#include "zonedb/overview_map.h"
#include "zonedb/zonedb_folders.h"

namespace zonedb {

int32_t OVERVIEW_SCHEME = SCHEME_NORMAL;
int32_t DOT_SIZE = 1;

void Set_Legend_Button_Activity();

namespace {

int32_t Palette_Of(int32_t rgb) { return Nearest_RGB_Color_((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The marker of the selection: a pin of 28 x 18 pixels, outline black and
// head yellow.
void Draw_Marker(int x, int y)
{
    pxFgc_(_BLACK_CI);
    pxRect_(x + 1, y + 1, x + 7, y + 7);
    pxFgc_(Nearest_RGB_Color_(255, 255, 0));
    pxRect_(x + 2, y + 2, x + 6, y + 6);
    pxFgc_(_BLACK_CI);
    pxLine_(x + 4, y + 8, x + 3, y + 9);
}

// The cross cursor of the pick, confined to the map.
void Draw_Cross(int x, int y)
{
    int vx1, vy1, vx2, vy2;
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    pxView_(MAP_LEFT, MAP_TOP, MAP_RIGHT, MAP_BOTTOM);
    pxFgc_(Nearest_RGB_Color_(0, 0, 255));
    pxLine_(MAP_LEFT, y, MAP_RIGHT, y);
    pxLine_(x, MAP_TOP, x, MAP_BOTTOM);
    pxView_(vx1, vy1, vx2, vy2);
    pxFlsh_();
}

}  // namespace

void Draw_Overview_Map()
{
    const bool dark = OVERVIEW_SCHEME >= SCHEME_HEIGHT && OVERVIEW_SCHEME <= SCHEME_QUAKE_ZONES;
    int vx1, vy1, vx2, vy2;
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    pxView_(MAP_LEFT, MAP_TOP, MAP_RIGHT, MAP_BOTTOM);
    pxFgc_(dark ? Nearest_RGB_Color_(0, 0, 0) : Nearest_RGB_Color_(255, 255, 255));
    pxRect_(MAP_LEFT, MAP_TOP, MAP_RIGHT, MAP_BOTTOM);
    pxDrawPartialTransparentDIB_("ZOLT-Map.bmp", -1, -1, -1, -1, MAP_LEFT, MAP_TOP, MAP_RIGHT, MAP_BOTTOM, 0, 0, 255,
                                 255, 255);
    int32_t last_rgb = -1, colour = 0;
    for (int32_t i = 0; i < MUNICIPALITY_COUNT; ++i) {
        const Municipality_Record* m = ROW_INDEX[i];
        if (!m->visible || !Has_Coordinates(m)) continue;
        const int32_t rgb = Scheme_Rgb(OVERVIEW_SCHEME, m);
        if (rgb != last_rgb) {
            colour = Palette_Of(rgb);
            last_rgb = rgb;
        }
        pxFgc_(colour);
        int32_t x1, y1, x2, y2;
        Dot_Rectangle(DOT_SIZE, m->map_x, m->map_y, &x1, &y1, &x2, &y2);
        pxRect_(x1, y1, x2, y2);
    }
    if (SELECTED_MUNICIPALITY != nullptr && Has_Coordinates(SELECTED_MUNICIPALITY))
        Draw_Marker(SELECTED_MUNICIPALITY->map_x - 3, SELECTED_MUNICIPALITY->map_y - 9);
    pxView_(vx1, vy1, vx2, vy2);
    pxFlsh_();
    Set_Legend_Button_Activity();
}

int Pick_Point_On_Map()
{
    Municipality_Record* before = SELECTED_MUNICIPALITY;
    SELECTED_MUNICIPALITY = nullptr;
    Draw_Overview_Map();
    int picked = 0;
    Municipality_Record* winner = nullptr;
    int cross_x = -1, cross_y = -1;
    for (;;) {
        int message = 0;
        const int r = GetVKDMessage_(VKD_MSG_BUTTON | VKD_MSG_KEY | VKD_MSG_MOVE, &message);
        if (r == 0) break;   // the window closes or changes its size: cancel
        if (r & VKD_MSG_KEY) {
            if (getkey_() == 27) break;
            continue;
        }
        const int x = _M_XPOS, y = _M_YPOS;
        const bool inside = x >= MAP_LEFT && x <= MAP_RIGHT && y >= MAP_TOP && y <= MAP_BOTTOM;
        if (_M_LEFT) {
            // A press outside the map cancels, as Esc does.
            if (inside) winner = Nearest_On_Map(x, y);
            while (_M_LEFT && Get_Mouse_Event_() != 0) {
            }
            break;
        }
        if (inside && (x != cross_x || y != cross_y)) {
            Draw_Overview_Map();
            Draw_Cross(x, y);
            cross_x = x, cross_y = y;
        }
    }
    if (winner != nullptr) {
        SELECTED_MUNICIPALITY = winner;
        Show_Nearest_Neighbours(30);
        picked = 1;
    } else {
        SELECTED_MUNICIPALITY = before;
        Draw_Overview_Map();
    }
    return picked;
}

}  // namespace zonedb
