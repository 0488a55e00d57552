// The earthquake line of the print header, from the location's earthquake
// zone, subsoil class and S_aP,R.
#include <cstdio>

#include "basedata/location_services.h"
#include "cp437.h"
#include "record/project_record.h"

const char* Format_Quake_Text()
{
    static char text[160];
    const Project_Record* r = CURRENT_PROJECT;
    if (r == nullptr || (r->quake_zone == -1 && r->quake_sapr < 0.6)) return " ";
    // Zone code 0: the table has no earthquake data for the place.
    if (r->quake_zone == 0) return "Erdbebenzone: unbekannt"_cp;
    if (r->quake_zone <= 2 && r->quake_sapr < 0.6) return "keine Erdbebengefährdung nach EC8"_cp;
    const char* zone = "unbekannt / "_cp;
    switch (r->quake_zone) {
    case 2: zone = "Zone 0 / "_cp; break;
    case 3: zone = "Zone 1 / "_cp; break;
    case 4: zone = "Zone 2 / "_cp; break;
    case 5: zone = "Zone 3 / "_cp; break;
    case 6: zone = "gemischt / "_cp; break;
    default: break;
    }
    const char* subsoil = "unbekannt"_cp;
    switch (r->subsoil_class) {
    case 1: subsoil = "keine"_cp; break;
    case 2: subsoil = "Klasse R"_cp; break;
    case 3: subsoil = "Klasse T"_cp; break;
    case 4: subsoil = "Klasse S"_cp; break;
    case 5: subsoil = "gemischt"_cp; break;
    default: break;
    }
    std::snprintf(text, sizeof text, "%s%s%s%s", "Erdbebenzone: "_cp, zone, "geologische Untergrundklasse: "_cp, subsoil);
    return text;
}
