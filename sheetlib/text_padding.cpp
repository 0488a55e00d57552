// Padding and trimming texts into static buffers of at most 511 characters.
#include <cstring>

#include "sheetlib/text_utils.h"

namespace {

constexpr int STATIC_TEXT_MAX = 511;

}  // namespace

const char* Pad_With_Blanks(const char* text, int32_t width)
{
    static char result[STATIC_TEXT_MAX + 1];
    if (width < 0) width = 0;
    if (width > STATIC_TEXT_MAX) width = STATIC_TEXT_MAX;
    const std::size_t n = text ? strnlen(text, static_cast<std::size_t>(width)) : 0;
    if (n) std::memcpy(result, text, n);
    std::memset(result + n, ' ', static_cast<std::size_t>(width) - n);
    result[width] = '\0';
    return result;
}

const char* Trim_Blanks(const char* text)
{
    static char result[STATIC_TEXT_MAX + 1];
    std::size_t n = text ? strnlen(text, STATIC_TEXT_MAX) : 0;
    if (n) std::memmove(result, text, n);
    result[n] = '\0';
    while (n > 0 && result[n - 1] == ' ') result[--n] = '\0';
    const char* start = result;
    while (*start == ' ') ++start;
    return start;
}
