// Texts leaving the program (shell, mail, file names, links) go out as UTF-8
// and come back into code page 437.
#include <cstring>
#include <string>
#include <string_view>

#include "cp437.h"
#include "sheetlib/text_utils.h"

namespace {

constexpr std::size_t STATIC_TEXT_MAX = 511;

// Copies at most 511 bytes of s into result, cut before a UTF-8 sequence
// that would not fit whole.
void Store_Cut(char* result, const std::string& s, bool utf8)
{
    std::size_t n = s.size() < STATIC_TEXT_MAX ? s.size() : STATIC_TEXT_MAX;
    if (utf8 && n < s.size())
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    std::memcpy(result, s.data(), n);
    result[n] = '\0';
}

}  // namespace

const char* Convert_Dos_To_Ansi(const char* text)
{
    static char result[STATIC_TEXT_MAX + 1];
    const std::size_t n = text ? strnlen(text, STATIC_TEXT_MAX) : 0;
    Store_Cut(result, Cp437_To_Utf8(std::string_view(text ? text : "", n)), true);
    return result;
}

const char* Convert_Ansi_To_Dos(const char* text)
{
    static char result[STATIC_TEXT_MAX + 1];
    const std::string_view in(text ? text : "", text ? strnlen(text, STATIC_TEXT_MAX) : 0);
    std::string out;
    std::size_t pos = 0;
    while (pos < in.size()) {
        const std::size_t start = pos;
        const char32_t cp = Utf8_Decode_One(in, &pos);
        const bool stray = cp == 0xFFFD && pos - start == 1;
        if (stray) {
            // Not UTF-8: the byte is taken to be code page 437 already.
            out += in[start];
            continue;
        }
        const int b = Cp437_From_Code_Point(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    Store_Cut(result, out, false);
    return result;
}
