// The hand-over file "ZOLT-DB.rtv" of the zone database program: one line
// "«name» key kind wind snow height remark quake subsoil sapr".
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basedata/location_lookup.h"
#include "sheetlib/text_utils.h"

namespace {

bool In_Range(int v, int low, int high) { return v >= low && v <= high; }

// Every value inside the range the base page takes for it (the kinds of the
// register or -1, a height of -500..9999 m with -111 for unknown, the remark
// numbers, the zone codes, S_aP,R of 0..10 m/s²); anything else is a damaged
// or foreign file, and nothing of it is taken.
bool Plausible(const Zone_Record_Values& v)
{
    return v.name[0] != '\0' && In_Range(v.key, 1, 99999999) && (v.kind == -1 || In_Range(v.kind, 60, 67)) &&
           In_Range(v.wind_zone, 0, 5) && In_Range(v.snow_zone, 0, 6) && In_Range(v.height, -500, 9999) &&
           In_Range(v.remark, 0, 32767) && In_Range(v.quake_zone, 0, 6) && In_Range(v.subsoil_class, 0, 5) &&
           std::isfinite(v.sapr) && v.sapr >= 0.0 && v.sapr <= 10.0;
}

// The nine numbers after the name: eight whole numbers and S_aP,R.  A number
// that does not fit its field makes the line unreadable (0).
int Read_Hand_Over_Numbers(const char* text, Zone_Record_Values* v)
{
    int32_t* const fields[] = {&v->key,    &v->kind,   &v->wind_zone,  &v->snow_zone,
                               &v->height, &v->remark, &v->quake_zone, &v->subsoil_class};
    const char* p = text;
    for (int32_t* f : fields)
        if (!Read_Checked_Int(&p, f)) return 0;
    char* end = nullptr;
    v->sapr = std::strtod(p, &end);
    return end != p;
}

}  // namespace

int Read_Hand_Over_File(const char* path, std::time_t not_before, Zone_Record_Values* out)
{
    if (path == nullptr) return 0;
    struct stat info {};
    if (stat(path, &info) != 0) return 0;
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return 0;
    Zone_Record_Values v{};
    char name[256] = "";
    const int name_length = Read_Long_Quoted_Text(file, name);
    char numbers[256] = "";
    const bool line_read = Read_Line(numbers, sizeof numbers, file) != nullptr;
    std::fclose(file);
    std::remove(path);
    if (name_length <= 0 || !line_read || !Read_Hand_Over_Numbers(numbers, &v)) return 0;
    if (not_before != 0 && info.st_mtime < not_before) return 0;   // left from an earlier run
    std::snprintf(v.name, sizeof v.name, "%.99s", name);
    Clean_Text(v.name);
    v.postcode = 0;
    if (!Plausible(v)) return 0;
    if (out != nullptr) *out = v;
    return 1;
}
