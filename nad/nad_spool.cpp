#include <cstring>

#include "nad/nad_record.h"
#include "nad/nad_text.h"

int NAD_Spool_To_Key(FILE* stream, const char* key, const char* stop_key, int32_t* number)
{
    const long start = std::ftell(stream);
    char line[300];
    while (NAD_Read_Line(stream, line, sizeof line)) {
        if (NAD_Begins_With(line, key)) {
            int value = 0;
            if (number && std::sscanf(line + std::strlen(key), "%d", &value) == 1) *number = value;
            return 1;
        }
        if (stop_key && NAD_Begins_With(line, stop_key)) {
            std::fseek(stream, start, SEEK_SET);
            return 2;
        }
    }
    std::fseek(stream, start, SEEK_SET);
    return 0;
}
