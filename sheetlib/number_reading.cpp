// Whole numbers read from the text of a file with a check of their range:
// a number too large for its field is refused, never wrapped or cut.
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "sheetlib/text_utils.h"

int32_t Read_Checked_Int(const char** text, int32_t* out)
{
    if (text == nullptr || *text == nullptr || out == nullptr) return 0;
    const char* p = *text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return 0;
    *out = static_cast<int32_t>(v);
    *text = end;
    return 1;
}
