// Reads a PNG written by the script command "shot".
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sheet_test_support.h"

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    uint32_t At(int x, int y) const
    {
        const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
        return Rgb(p[0], p[1], p[2]);
    }
};

inline Shot Read_Shot(const std::string& path)
{
    Shot s;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return s;
    image.format = PNG_FORMAT_RGB;
    s.width = int(image.width);
    s.height = int(image.height);
    s.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, s.rgb.data(), 0, nullptr)) s.rgb.clear();
    return s;
}

inline int Count_Shot_Pixels(const std::string& path, int x1, int y1, int x2, int y2, uint32_t rgb)
{
    const Shot s = Read_Shot(path);
    if (s.rgb.empty()) return -1;
    int n = 0;
    for (int y = y1; y <= y2 && y < s.height; ++y)
        for (int x = x1; x <= x2 && x < s.width; ++x) n += s.At(x, y) == rgb;
    return n;
}
