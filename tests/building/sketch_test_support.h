// A canvas for the sketch tests: the headless framebuffer cleared to one
// colour, read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "record/project_record.h"
#include "quibwin.h"
#include "vkd_internal.h"

inline constexpr uint32_t SKETCH_CANVAS = 0x102030;

inline void Clear_Sketch_Canvas()
{
    Init_Grafik_Mode_();
    pxView_(0, 0, VKD_FRAME_W - 1, VKD_FRAME_H - 1);
    pxFgc_(Nearest_RGB_Color_(0x10, 0x20, 0x30));
    pxRect_(0, 0, VKD_FRAME_W - 1, VKD_FRAME_H - 1);
}

inline uint32_t Canvas_At(int x, int y) { return VKD_FRAME[y * VKD_FRAME_W + x] & 0xFFFFFFu; }

inline constexpr uint32_t Rgb_Of(int r, int g, int b)
{
    return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// A closed building without overhangs (every other field zero).
inline void Set_Sketch_Building(double h, double b, double d, int32_t roof_form)
{
    *CURRENT_PROJECT = Project_Record{};
    CURRENT_PROJECT->building_height = h;
    CURRENT_PROJECT->building_width = b;
    CURRENT_PROJECT->building_depth = d;
    CURRENT_PROJECT->roof_form = roof_form;
    CURRENT_PROJECT->duo_pitch_symmetric = 1;
}

// A pixel the test expects in a colour.
struct Sketch_Probe {
    int x, y;
    uint32_t rgb;
    const char* what;
};
