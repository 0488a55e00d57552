// The print-properties record written in front of a filed print list.
#include <cstring>

#include "frame/print_filing.h"
#include "sheetlib/text_utils.h"

namespace {

constexpr int32_t TEXT_CAPACITIES[PRINT_PROP_TEXT_COUNT] = {11, 6, 101, 100, 150, 200, 80, 80,
                                                             80, 20, 20, 260, 30, 30, 260};

}  // namespace

int Init_Print_Props(Print_Props* props, int32_t version)
{
    if (!props) return -1;
    std::memset(props, 0, sizeof *props);
    props->version = version;
    int offset = 0;
    for (int k = 0; k < PRINT_PROP_TEXT_COUNT; ++k) {
        props->texts[k].buffer = props->storage + offset;
        props->texts[k].capacity = TEXT_CAPACITIES[k];
        offset += TEXT_CAPACITIES[k];
    }
    return 0;
}

int Set_Print_Prop_Text(Print_Props* props, int k, const char* text)
{
    if (!props || k < 0 || k >= PRINT_PROP_TEXT_COUNT) return -1;
    Print_Prop_Text& slot = props->texts[k];
    if (!slot.buffer) return -1;
    if (!text) {
        slot.set = 0;
        slot.buffer[0] = '\0';
        return 0;
    }
    std::snprintf(slot.buffer, static_cast<std::size_t>(slot.capacity), "%s", text);
    slot.set = 1;
    return 0;
}

int Set_Print_Prop_Int(Print_Props* props, int k, int32_t value)
{
    if (!props || k < 0 || k >= PRINT_PROP_INT_COUNT) return -1;
    props->ints[k].set = 1;
    props->ints[k].value = value;
    return 0;
}

int Read_Print_Props_Section(Print_Props* props, const char* path)
{
    if (!props || !path) return -1;
    FILE* file = std::fopen(path, "r");
    if (!file) return 0;
    int32_t unused = 0;
    if (Find_Keyword_Line("#PRT", file, &unused)) {
        char line[499];
        for (int k = 12; k <= 14; ++k) {
            if (!Read_Line(line, sizeof line, file)) break;
            Set_Print_Prop_Text(props, k, k == 14 ? Trim_Blanks(line) : line);
        }
        int a = 0, b = 0;
        if (std::fscanf(file, "%d%d", &a, &b) == 2) {
            Set_Print_Prop_Int(props, 20, a);
            Set_Print_Prop_Int(props, 21, b);
        }
    }
    std::fclose(file);
    return 0;
}

int Write_Print_Props(FILE* stream, const Print_Props* props)
{
    if (!stream || !props) return -1;
    bool ok = std::fprintf(stream, "#SETPRTPROPS\n%d\n", props->version) > 0;
    int count = 0;
    for (const Print_Prop_Int& slot : props->ints) count += slot.set != 0;
    ok = ok && std::fprintf(stream, "%d\n", count) > 0;
    for (int k = 0; k < PRINT_PROP_INT_COUNT; ++k)
        if (props->ints[k].set) ok = ok && std::fprintf(stream, "%d %d\n", k, props->ints[k].value) > 0;
    count = 0;
    for (const Print_Prop_Real& slot : props->reals) count += slot.set != 0;
    ok = ok && std::fprintf(stream, "%d\n", count) > 0;
    for (int k = 0; k < PRINT_PROP_REAL_COUNT; ++k)
        if (props->reals[k].set) ok = ok && std::fprintf(stream, "%d %.8le\n", k, props->reals[k].value) > 0;
    count = 0;
    for (const Print_Prop_Text& slot : props->texts) count += slot.set != 0;
    ok = ok && std::fprintf(stream, "%d\n", count) > 0;
    for (int k = 0; k < PRINT_PROP_TEXT_COUNT; ++k)
        if (props->texts[k].set) ok = ok && std::fprintf(stream, "%d\n%s\n", k, props->texts[k].buffer) > 0;
    return ok ? 0 : -1;
}
