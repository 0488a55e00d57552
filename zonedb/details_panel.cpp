// The details panel of the selected municipality, and its place in the
// web map.
#include <cstdio>
#include <cstring>

#include "basedata/location_services.h"
#include "cp437.h"
#include "desktop/shell.h"
#include "quibwin.h"
#include "sheetlib/view_area.h"
#include "zonedb/main_sheet.h"
#include "zonedb/municipality_table.h"
#include "zonedb/row_filters.h"
#include "zonedb/zonedb_folders.h"

namespace zonedb {

const char* Kind_Text(int16_t kind)
{
    switch (kind) {
    case KIND_INDEPENDENT_CITY: return "Kreisfreie Stadt";
    case KIND_URBAN_DISTRICT: return "Stadtkreis";
    case KIND_TOWN: return "Stadt";
    case KIND_DISTRICT_MUNICIPALITY: return "Kreisangehörige Gemeinde"_cp;
    case KIND_UNINCORPORATED_INHABITED: return "gemeindefreies Gebiet, bewohnt";
    case KIND_UNINCORPORATED_UNINHABITED: return "gemeindefreies Gebiet, unbewohnt";
    case KIND_MAJOR_DISTRICT_TOWN: return "große Kreisstadt"_cp;
    default: return "unbekannt";
    }
}

namespace {

Option_Entry WIND_OPTIONS[6], SNOW_OPTIONS[7], QUAKE_OPTIONS[7], SUBSOIL_OPTIONS[6];

void Fill_Options(Option_Entry* table, const char* const* texts, int count)
{
    for (int i = 0; i < count; ++i) table[i] = {_BLACK_CI, texts[i]};
}

// The panel's copies of the selected record's values; its fields are
// bound to them and never enabled.
double PANEL_HEIGHT = 0, PANEL_REMARK = 0, PANEL_SAPR = 0;
int32_t PANEL_WIND = 0, PANEL_SNOW = 0, PANEL_QUAKE = 0, PANEL_SUBSOIL = 0;
int32_t PANEL_ENABLED = 0;

// The fields stand right of the longest label ("geol. Untergrundklasse").
constexpr int FIELD_X = 182;

int32_t Code_In(int16_t code, int count) { return code >= 0 && code < count ? code : 0; }

}  // namespace

void Draw_Details_Panel()
{
    static const char* const WIND[] = {"unbekannt", "Windzone 1", "Windzone 2", "Windzone 3", "Windzone 4",
                                       "Sondermodus"};
    static const char* const SNOW[] = {"unbekannt",  "SL-Zone 1", "SL-Zone 1a", "SL-Zone 2",
                                       "SL-Zone 2a", "SL-Zone 3", "Sondermodus"};
    static const char* const QUAKE[] = {"unbekannt", "keine", "Zone 0", "Zone 1", "Zone 2", "Zone 3", "gemischt"};
    static const char* const SUBSOIL[] = {"unbekannt", "keine", "Klasse R", "Klasse T", "Klasse S", "gemischt"};
    Fill_Options(WIND_OPTIONS, WIND, 6);
    Fill_Options(SNOW_OPTIONS, SNOW, 7);
    Fill_Options(QUAKE_OPTIONS, QUAKE, 7);
    Fill_Options(SUBSOIL_OPTIONS, SUBSOIL, 6);

    const int a = DETAILS_AREA;
    Clear_View_Area(a);
    const Municipality_Record* m = SELECTED_MUNICIPALITY;
    if (m == nullptr) {
        Finish_View_Area(a);
        return;
    }
    const int grey = Nearest_RGB_Color_(150, 150, 150);
    char state[120], district[120];
    Lookup_State_And_District(m->key, state, district, sizeof state);
    Add_Text(a, 18, 28, "NAME", 0x1002, grey, 0);
    if (m->name != nullptr) Add_Text(a, 55, 28, m->name, 0x11000, _BLACK_CI, 0);
    else Add_Text(a, 55, 28, "nicht angegeben", 0x1000, grey, 0);
    Add_Text(a, 18, 51, "TYP", 0x1002, grey, 0);
    Add_Text(a, 55, 51, Kind_Text(m->kind), 0x1000, _BLACK_CI, 0);
    Add_Text(a, 18, 68, "LAND", 0x1002, grey, 0);
    Add_Text(a, 55, 68, state, 0x11000, _BLACK_CI, 0);
    Add_Text(a, 18, 85, "KREIS", 0x1002, grey, 0);
    Add_Text(a, 55, 85, district, 0x11000, _BLACK_CI, 0);

    PANEL_HEIGHT = m->height;
    PANEL_REMARK = m->remark_no;
    PANEL_SAPR = m->sapr;
    PANEL_WIND = Code_In(m->wind_zone, 6);
    PANEL_SNOW = Code_In(m->snow_zone, 7);
    PANEL_QUAKE = Code_In(m->quake_zone, 7);
    PANEL_SUBSOIL = Code_In(m->subsoil_class, 6);
    PANEL_ENABLED = 0;
    Add_Text(a, 18, 113, "Höhe+NN"_cp, 0x1000, _BLACK_CI, 0);
    Add_Number_Field(a, FIELD_X, 113, &PANEL_HEIGHT, "%5.0f", 0x1000, _BLACK_CI, &PANEL_ENABLED);
    if (!Has_Known_Height(m)) Set_Field_Disabled_Text(a, "unbekannt");
    else Add_Text(a, FIELD_X + 55, 113, "m", 0x1000, _BLACK_CI, 0);
    Add_Text(a, 18, 135, "Windzone", 0x1000, _BLACK_CI, 0);
    Add_Option_List(a, FIELD_X, 135, WIND_OPTIONS, 0x1000, 11, 6, &PANEL_WIND, &PANEL_ENABLED);
    Add_Text(a, 18, 157, "Schneelastzone", 0x1000, _BLACK_CI, 0);
    Add_Option_List(a, FIELD_X, 157, SNOW_OPTIONS, 0x1000, 11, 7, &PANEL_SNOW, &PANEL_ENABLED);
    Add_Text(a, 18, 179, "Anmerkung", 0x1000, _BLACK_CI, 0);
    Add_Number_Field(a, FIELD_X, 179, &PANEL_REMARK, "%5.0f", 0x1000, _BLACK_CI, &PANEL_ENABLED);
    Add_Text(a, 18, 209, "Erdbebenzone", 0x1000, _BLACK_CI, 0);
    Add_Option_List(a, FIELD_X, 209, QUAKE_OPTIONS, 0x1000, 11, 7, &PANEL_QUAKE, &PANEL_ENABLED);
    Add_Text(a, 18, 231, "geol. Untergrundklasse", 0x1000, _BLACK_CI, 0);
    Add_Option_List(a, FIELD_X, 231, SUBSOIL_OPTIONS, 0x1000, 11, 6, &PANEL_SUBSOIL, &PANEL_ENABLED);
    Add_Text(a, 18, 253, "S      -Wert", 0x1000, _BLACK_CI, 0);
    Add_Text(a, 26, 255, "aP,R", 0x1002, _BLACK_CI, 0);
    Add_Number_Field(a, FIELD_X, 253, &PANEL_SAPR, "%6.4f", 0x1000, _BLACK_CI, &PANEL_ENABLED);
    if (m->quake_zone == QUAKE_ZONE_UNKNOWN) Set_Field_Disabled_Text(a, "unbekannt");
    else Add_Text(a, FIELD_X + 75, 253, "m/s²"_cp, 0x1000, _BLACK_CI, 0);
    Finish_View_Area(a);
}

void Open_Web_Map()
{
    const Municipality_Record* m = SELECTED_MUNICIPALITY;
    if (m == nullptr || m->name == nullptr) return;
    char address[1024];
    if (!Web_Map_Address(Web_Map_Base_Address(), m->name, address, sizeof address)) return;
    Shell_Open_Document(address);
}

}  // namespace zonedb
