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

const char* From(const char* const* texts, int count, int16_t code)
{
    return code >= 0 && code < count ? texts[code] : "unbekannt";
}

const char* const WIND_TEXTS[] = {"unbekannt", "Windzone 1", "Windzone 2", "Windzone 3", "Windzone 4",
                                  "Sondermodus"};
const char* const SNOW_TEXTS[] = {"unbekannt",  "SL-Zone 1", "SL-Zone 1a", "SL-Zone 2",
                                  "SL-Zone 2a", "SL-Zone 3", "Sondermodus"};
const char* const QUAKE_TEXTS[] = {"unbekannt", "keine", "Zone 0", "Zone 1", "Zone 2", "Zone 3", "gemischt"};
const char* const SUBSOIL_TEXTS[] = {"unbekannt", "keine", "R", "T", "S", "gemischt"};

}  // namespace

void Draw_Details_Panel()
{
    const int a = DETAILS_AREA;
    Clear_View_Area(a);
    const Municipality_Record* m = SELECTED_MUNICIPALITY;
    if (m == nullptr) {
        Add_Text(a, 10, 24, "keine Gemeinde ausgewählt"_cp, 0x1000, _BLACK_CI, 0);
        Finish_View_Area(a);
        return;
    }
    char state[120], district[120], line[200];
    Lookup_State_And_District(m->key, state, district, sizeof state);
    Add_Text(a, 10, 22, m->name != nullptr ? m->name : "nicht angegeben", 0x11000, _BLACK_CI, 0);
    struct Row {
        const char* label;
        char value[200];
    } rows[11];
    int n = 0;
    auto add = [&](const char* label, const char* value) {
        rows[n].label = label;
        std::snprintf(rows[n].value, sizeof rows[n].value, "%s", value);
        ++n;
    };
    std::snprintf(line, sizeof line, "%08d", m->key);
    add("Schlüssel"_cp, line);
    add("Art", Kind_Text(m->kind));
    add("Bundesland", state);
    add("Kreis", district);
    if (Has_Known_Height(m)) std::snprintf(line, sizeof line, "%5.0f m", static_cast<double>(m->height));
    else std::snprintf(line, sizeof line, "unbekannt");
    add("Höhe über NN"_cp, line);
    add("Windzone", From(WIND_TEXTS, 6, m->wind_zone));
    add("Schneelastzone", From(SNOW_TEXTS, 7, m->snow_zone));
    if (m->remark_no != 0) std::snprintf(line, sizeof line, "%5.0f", static_cast<double>(m->remark_no));
    else std::snprintf(line, sizeof line, "keine");
    add("Anmerkung", line);
    add("Erdbebenzone", From(QUAKE_TEXTS, 7, m->quake_zone));
    add("Untergrundklasse", From(SUBSOIL_TEXTS, 6, m->subsoil_class));
    if (m->quake_zone == QUAKE_ZONE_UNKNOWN) std::snprintf(line, sizeof line, "unbekannt");
    else std::snprintf(line, sizeof line, "%6.4f", static_cast<double>(m->sapr));
    add("SaP,R in m/s²"_cp, line);
    for (int i = 0; i < n; ++i) {
        Add_Text(a, 10, 44 + 19 * i, rows[i].label, 0x1000, _BLACK_CI, 0);
        Add_Text(a, 130, 44 + 19 * i, rows[i].value, 0x1000, _BLACK_CI, 0);
    }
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
