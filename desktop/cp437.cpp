#include "cp437.h"

std::string Cp437_To_Utf8(std::string_view cp437)
{
    std::string out;
    out.reserve(cp437.size() + cp437.size() / 4);
    for (const char ch : cp437) {
        const char32_t cp = Cp437_To_Code_Point(static_cast<unsigned char>(ch));
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string Utf8_To_Cp437(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int b = Cp437_From_Code_Point(Utf8_Decode_One(utf8, &pos));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}
