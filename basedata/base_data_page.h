// The "Basisdaten" page: base norm and NAD, location, location-dependent
// input values, gust velocity pressure q(z), designations.
#pragma once

#include <cstdint>

enum Base_Action : int32_t {
    BASE_ACTION_SEARCH = 1,
    BASE_ACTION_OPEN_DATABASE = 2,
    BASE_ACTION_SHOW_MAP = 3,
    BASE_ACTION_SHOW_KML = 4,
    BASE_ACTION_SELECT_NAD = 5,
    BASE_ACTION_SHOW_REMARKS = 6,
};

extern int32_t PENDING_BASE_ACTION;   // stored by a button, performed by the next build
extern int32_t BASE_REGION_IDS[11];
extern const double PREVIEW_HEIGHTS[8];

void Build_Base_Data_Page(int area);
int Draw_Base_Data_Region(int32_t x1, int32_t y1, int32_t x2, int32_t y2, void* user);
