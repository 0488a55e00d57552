// "Anima2.bmp": the busy animation, twelve frames of 84 x 84 side by side,
// frame f at (1 + 85 f, 1), on yellow (the transparent colour): a ring of
// twelve dots whose bright dot runs round once in the twelve frames.
#include <algorithm>
#include <cmath>

#include "pictures/picture_registry.h"
#include "quibwin.h"

namespace {

constexpr int FRAMES = 12;
constexpr int SIZE = 84;
constexpr int PITCH = 85;

int C(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

void Disc(int cx, int cy, int radius)
{
    int xs[16], ys[16];
    for (int i = 0; i < 16; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / 16.0;
        xs[i] = cx + static_cast<int>(std::lround(radius * std::cos(a)));
        ys[i] = cy + static_cast<int>(std::lround(radius * std::sin(a)));
    }
    pxFill_(16, xs, ys);
}

void Draw_Frame(int frame)
{
    const int x0 = 1 + PITCH * frame, y0 = 1, cx = x0 + SIZE / 2, cy = y0 + SIZE / 2;
    for (int dot = 0; dot < FRAMES; ++dot) {
        // The dot the frame is at is darkest; those behind it fade.
        const int behind = (frame - dot + FRAMES) % FRAMES;
        const int shade = behind < 6 ? 40 + 30 * behind : 215;
        pxFgc_(C(shade, shade, std::min(255, shade + 40)));
        const double a = 2.0 * 3.14159265358979 * dot / FRAMES - 3.14159265358979 / 2.0;
        Disc(cx + static_cast<int>(std::lround(30 * std::cos(a))), cy + static_cast<int>(std::lround(30 * std::sin(a))),
             behind == 0 ? 7 : 5);
    }
}

void Draw_Busy_Animation(int width, int height)
{
    pxFgc_(C(255, 255, 0));
    pxRect_(0, 0, width - 1, height - 1);
    for (int f = 0; f < FRAMES; ++f) Draw_Frame(f);
}

const int REGISTERED =
    Register_Picture("Q7-ZOLT/DATA/Anima2.bmp", 1 + PITCH * FRAMES, SIZE + 2, Draw_Busy_Animation);

}  // namespace
