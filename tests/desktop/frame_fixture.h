// A small headless frame on a white ground, with the drawing state reset.
#pragma once

#include <gtest/gtest.h>

#include "quibwin.h"
#include "vkd_internal.h"

class Frame_Test : public ::testing::Test {
protected:
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t INK = 0x000000;
    void SetUp() override
    {
        Init_Grafik_Mode_();
        Vkd_Resize_Frame(64, 48);
        pxView_(0, 0, 63, 47);
        pxSULn_(0);
        pxSFA_(0);
        pxFgc_(Nearest_RGB_Color_(255, 255, 255));
        pxRect_(0, 0, 63, 47);
        pxFgc_(_BLACK_CI);
    }
    static uint32_t At(int x, int y) { return VKD_FRAME[y * VKD_FRAME_W + x]; }
    static int Count(uint32_t rgb)
    {
        int n = 0;
        for (int i = 0; i < VKD_FRAME_W * VKD_FRAME_H; ++i) n += VKD_FRAME[i] == rgb;
        return n;
    }
    static int Not_White() { return VKD_FRAME_W * VKD_FRAME_H - Count(WHITE); }
};
