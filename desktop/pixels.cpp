// Pixel primitives: viewport, lines with their pattern, filled rectangles,
// dots and one-bit masks.  Everything is clipped to the viewport.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "layout_check.h"
#include "quibwin.h"
#include "vkd_internal.h"

Vkd_Clip VKD_CLIP = {0, 0, -1, -1};
static bool CLIP_IS_WHOLE_FRAME = true;
static uint32_t LINE_PATTERN = 0xFFFFFFFFu;

static void Set_Clip(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    VKD_CLIP.x1 = std::max(x1, 0);
    VKD_CLIP.y1 = std::max(y1, 0);
    VKD_CLIP.x2 = std::min(x2, VKD_FRAME_W - 1);
    VKD_CLIP.y2 = std::min(y2, VKD_FRAME_H - 1);
}

void pxView_(int x1, int y1, int x2, int y2)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    Set_Clip(x1, y1, x2, y2);
    CLIP_IS_WHOLE_FRAME = VKD_CLIP.x1 == 0 && VKD_CLIP.y1 == 0 &&
                          VKD_CLIP.x2 == VKD_FRAME_W - 1 && VKD_CLIP.y2 == VKD_FRAME_H - 1;
}

void pxQVwp_(int* x1, int* y1, int* x2, int* y2)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (x1) *x1 = VKD_CLIP.x1;
    if (y1) *y1 = VKD_CLIP.y1;
    if (x2) *x2 = VKD_CLIP.x2;
    if (y2) *y2 = VKD_CLIP.y2;
}

// A viewport that covered the whole frame grows with it; any other keeps its
// place and is cut to the new frame.
void Vkd_Clip_After_Resize(int, int)
{
    if (CLIP_IS_WHOLE_FRAME)
        Set_Clip(0, 0, VKD_FRAME_W - 1, VKD_FRAME_H - 1);
    else
        Set_Clip(VKD_CLIP.x1, VKD_CLIP.y1, VKD_CLIP.x2, VKD_CLIP.y2);
}

void pxSULn_(uint32_t pattern)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    LINE_PATTERN = pattern == 0 ? 0xFFFFFFFFu : pattern;
}

void pxDot_(int x, int y)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    Vkd_Put_Clipped(x, y, VKD_FG_RGB);
}

// Division rounding half away from zero (num may be negative, den > 0).
static int64_t Div_Round(int64_t num, int64_t den)
{
    return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

// One pixel wide, both end points drawn.  Pixel k of the line (k = 0 at the
// first end point) is drawn when bit 31 - k % 32 of the line pattern is set.
// Only the stretch of the line that can meet the viewport is walked, so far
// off-screen coordinates cost nothing.
void pxLine_(int x1, int y1, int x2, int y2)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (Layout_Page_Open()) Layout_Add_Line(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5);   // pixel centres
    if (VKD_CLIP.x1 > VKD_CLIP.x2 || VKD_CLIP.y1 > VKD_CLIP.y2) return;
    if (std::max(x1, x2) < VKD_CLIP.x1 || std::min(x1, x2) > VKD_CLIP.x2 ||
        std::max(y1, y2) < VKD_CLIP.y1 || std::min(y1, y2) > VKD_CLIP.y2)
        return;
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = x_major ? std::llabs(dx) : std::llabs(dy);
    const int64_t major0 = x_major ? x1 : y1;
    const int64_t step = (x_major ? dx : dy) >= 0 ? 1 : -1;
    const int64_t lo = x_major ? VKD_CLIP.x1 : VKD_CLIP.y1, hi = x_major ? VKD_CLIP.x2 : VKD_CLIP.y2;
    // k range where the major coordinate lies inside [lo, hi].
    int64_t k_from = step > 0 ? lo - major0 : major0 - hi;
    int64_t k_to = step > 0 ? hi - major0 : major0 - lo;
    k_from = std::max<int64_t>(k_from, 0);
    k_to = std::min<int64_t>(k_to, n);
    const bool solid = LINE_PATTERN == 0xFFFFFFFFu;
    for (int64_t k = k_from; k <= k_to; ++k) {
        if (!solid && !(LINE_PATTERN & (0x80000000u >> (k % 32)))) continue;
        const int64_t minor = n == 0 ? 0 : Div_Round(k * (x_major ? dy : dx), n);
        const int64_t x = x_major ? x1 + step * k : x1 + minor;
        const int64_t y = x_major ? y1 + minor : y1 + step * k;
        if (x >= VKD_CLIP.x1 && x <= VKD_CLIP.x2 && y >= VKD_CLIP.y1 && y <= VKD_CLIP.y2)
            VKD_FRAME[y * VKD_FRAME_W + x] = VKD_FG_RGB;
    }
}

// Filled, both corners included; the corners may come in either order.
void pxRect_(int x1, int y1, int x2, int y2)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (Layout_Page_Open()) Layout_Add_Fill({double(x1), double(y1), double(x2 + 1), double(y2 + 1)});
    x1 = std::max(x1, VKD_CLIP.x1);
    y1 = std::max(y1, VKD_CLIP.y1);
    x2 = std::min(x2, VKD_CLIP.x2);
    y2 = std::min(y2, VKD_CLIP.y2);
    if (x1 > x2 || y1 > y2) return;
    for (int y = y1; y <= y2; ++y)
        std::fill_n(&VKD_FRAME[y * VKD_FRAME_W + x1], x2 - x1 + 1, VKD_FG_RGB);
}

// The runs of set bits of a mask, row by row, as fills for the layout
// check.
static void Record_Mask_Runs(int x1, int y1, int rows, int width, const unsigned char* bits, int bytes_per_row)
{
    for (int r = 0; r < rows; ++r) {
        const unsigned char* row = bits + static_cast<size_t>(r) * bytes_per_row;
        for (int c = 0; c < width;) {
            if (!(row[c >> 3] & (0x80 >> (c & 7)))) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < width && (row[c >> 3] & (0x80 >> (c & 7)))) ++c;
            Layout_Add_Fill({double(x1 + start), double(y1 + r), double(x1 + c), double(y1 + r + 1)});
        }
    }
}

// Paints the foreground where the bits are set: row r of the box starts at
// bits + r * bytes_per_row, the most significant bit is the leftmost pixel.
void pxMask_(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (!bits || bytes_per_row <= 0 || x2 < x1 || y2 < y1) return;
    const int width = std::min(x2 - x1 + 1, bytes_per_row * 8);
    if (Layout_Page_Open()) Record_Mask_Runs(x1, y1, y2 - y1 + 1, width, bits, bytes_per_row);
    for (int r = 0; r <= y2 - y1; ++r) {
        const int y = y1 + r;
        if (y < VKD_CLIP.y1) continue;
        if (y > VKD_CLIP.y2) break;
        const unsigned char* row = bits + static_cast<size_t>(r) * bytes_per_row;
        for (int c = 0; c < width; ++c)
            if (row[c >> 3] & (0x80 >> (c & 7))) Vkd_Put_Clipped(x1 + c, y, VKD_FG_RGB);
    }
}
