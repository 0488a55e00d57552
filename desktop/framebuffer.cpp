// The framebuffer every pixel call draws into, and the buffer selection.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "quibwin.h"
#include "vkd_backend.h"

std::recursive_mutex VKD_DRAW_LOCK;

static std::vector<uint32_t> FRAME_PIXELS;
uint32_t* VKD_FRAME = nullptr;
int VKD_FRAME_W = 0, VKD_FRAME_H = 0;
int _NPIXEL_X = 0, _NPIXEL_Y = 0;

static int SELECTED_BUFFER = 0;

void Vkd_Resize_Frame(int width, int height)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    if (width == VKD_FRAME_W && height == VKD_FRAME_H && VKD_FRAME) return;
    const uint32_t background = Vkd_Rgb_Of(GetVKDColor_(-1));
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, background);
    const int keep_w = std::min(width, VKD_FRAME_W), keep_h = std::min(height, VKD_FRAME_H);
    for (int y = 0; y < keep_h; ++y)
        std::copy_n(&FRAME_PIXELS[static_cast<size_t>(y) * VKD_FRAME_W], keep_w,
                    &pixels[static_cast<size_t>(y) * width]);
    const int old_w = VKD_FRAME_W, old_h = VKD_FRAME_H;
    FRAME_PIXELS.swap(pixels);
    VKD_FRAME = FRAME_PIXELS.data();
    VKD_FRAME_W = width;
    VKD_FRAME_H = height;
    _NPIXEL_X = width;
    _NPIXEL_Y = height;
    Vkd_Clip_After_Resize(old_w, old_h);
    if (VKD_SDL_OPEN) Vkd_Sdl_Frame_Resized();
}

// One buffer is all the layer has: selecting any buffer draws into it.
int pxBuff_(int buffer)
{
    const int previous = SELECTED_BUFFER;
    if (buffer >= 0) SELECTED_BUFFER = buffer;
    return previous;
}
