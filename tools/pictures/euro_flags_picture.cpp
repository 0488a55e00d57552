// "EuroFlags.bmp" of the NAD folder: one flag of 25 x 19 pixels per NAD
// code, stacked (code n at y = 19 n), keyed on 255/251/240.  Code 18 is
// the German flag, code 19 that of the recommended values (Europe); the
// other codes, free for user NADs, carry a plain flag with their number.
#include <cstdio>
#include <cstring>

#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

constexpr int FLAG_W = 25, FLAG_H = 19, FLAG_COUNT = 30;

void Bordered(int x1, int y1, int x2, int y2)
{
    pxFgc_(Nearest_RGB_Color_(90, 90, 90));
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x2, y2, x1, y2);
    pxLine_(x1, y2, x1, y1);
}

void Draw_Flag(int code)
{
    const int x1 = 1, y1 = code * FLAG_H + 2, x2 = FLAG_W - 2, y2 = y1 + FLAG_H - 5;
    if (code == 18) {
        const int h = (y2 - y1 + 1) / 3;
        pxFgc_(Nearest_RGB_Color_(0, 0, 0));
        pxRect_(x1, y1, x2, y1 + h - 1);
        pxFgc_(Nearest_RGB_Color_(221, 0, 0));
        pxRect_(x1, y1 + h, x2, y1 + 2 * h - 1);
        pxFgc_(Nearest_RGB_Color_(255, 206, 0));
        pxRect_(x1, y1 + 2 * h, x2, y2);
    } else if (code == 19) {
        pxFgc_(Nearest_RGB_Color_(0, 51, 153));
        pxRect_(x1, y1, x2, y2);
        pxFgc_(Nearest_RGB_Color_(255, 204, 0));
        static const int ring[12][2] = {{0, -5}, {3, -4}, {4, -3}, {5, 0}, {4, 3}, {3, 4},
                                        {0, 5},  {-3, 4}, {-4, 3}, {-5, 0}, {-4, -3}, {-3, -4}};
        const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        for (const auto& p : ring) pxDot_(cx + p[0], cy + p[1]);
    } else {
        pxFgc_(Nearest_RGB_Color_(236, 236, 236));
        pxRect_(x1, y1, x2, y2);
        char number[8];
        std::snprintf(number, sizeof number, "%d", code);
        Pop_RFont_(0x1002);
        pxFgc_(Nearest_RGB_Color_(60, 60, 60));
        pxText_(x1 + 5, y2 - 3, number, static_cast<int>(std::strlen(number)));
        Push_RFont_();
    }
    Bordered(x1, y1, x2, y2);
}

void Draw_Euro_Flags(int width, int height)
{
    pxFgc_(Nearest_RGB_Color_(255, 251, 240));
    pxRect_(0, 0, width - 1, height - 1);
    for (int code = 0; code < FLAG_COUNT; ++code) Draw_Flag(code);
}

const int REGISTERED = Register_Picture("DATA/NAD/EuroFlags.bmp", FLAG_W, FLAG_H * FLAG_COUNT, Draw_Euro_Flags);

}  // namespace
