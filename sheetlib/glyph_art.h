// Glyphs and image planes of the program written as character art: rows of
// characters, '#' a set pixel and anything else a clear one, turned into bit
// rows (most significant bit leftmost) at compile time.
#pragma once

#include <array>

template <int W, int H, int BPR>
constexpr std::array<unsigned char, H * BPR> Bits_From_Art(const char* const (&art)[H])
{
    std::array<unsigned char, H * BPR> rows{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W && art[y][x] != '\0'; ++x)
            if (art[y][x] == '#') rows[y * BPR + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return rows;
}
