// The framebuffer written as an 8-bit RGB PNG file (script "shot").
#include <png.h>

#include <cstdio>
#include <vector>

#include "vkd_internal.h"

// Writes the frame row by row under the draw lock, so drawing that takes the same lock cannot
// change its pixels or size midway; a false result covers bad arguments, an unopened file and
// write errors.
bool Vkd_Write_Png(const char* path)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (!path || !VKD_FRAME || VKD_FRAME_W <= 0 || VKD_FRAME_H <= 0) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // Built before setjmp, so that the jump back on a libpng error does not bypass its destructor.
    std::vector<png_byte> row(static_cast<size_t>(VKD_FRAME_W) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, VKD_FRAME_W, VKD_FRAME_H, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < VKD_FRAME_H; ++y) {
        const uint32_t* src = &VKD_FRAME[static_cast<size_t>(y) * VKD_FRAME_W];
        for (int x = 0; x < VKD_FRAME_W; ++x) {
            // The cast keeps the low byte: 0x123456 gives 0x12, 0x34, 0x56, and bits above 23 are
            // dropped.
            row[3 * x] = static_cast<png_byte>(src[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show only here.
    return std::fclose(f) == 0;
}
