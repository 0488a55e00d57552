// Filled polygons, solid or with the 8 x 8 user pattern.
#include <algorithm>
#include <cmath>
#include <vector>

#include "quibwin.h"
#include "vkd_internal.h"

// The user pattern: 8 rows, row r in byte 2r of the caller's data (rows of
// two bytes, the second unused), most significant bit leftmost.  Anchored
// to window coordinates: pixel (x, y) uses row y % 8, bit x % 8.
static unsigned char FILL_PATTERN[8];
static bool FILL_PATTERN_ON = false;

void pxSUFA_(const unsigned char* pattern)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (!pattern) return;
    for (int r = 0; r < 8; ++r) FILL_PATTERN[r] = pattern[2 * r];
    FILL_PATTERN_ON = true;
}

// 0: solid again.  Other styles keep the current fill.
void pxSFA_(int style)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (style == 0) FILL_PATTERN_ON = false;
}

// Pixel (x, y) is filled when its centre (x + 0.5, y + 0.5) lies inside the
// polygon (even-odd rule); vertices are window coordinates.  A rectangle
// (0,0) (10,0) (10,5) (0,5) thus fills 10 x 5 pixels.
void pxFill_(int n, const int* xs, const int* ys)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (n < 3 || !xs || !ys) return;
    if (VKD_CLIP.x1 > VKD_CLIP.x2 || VKD_CLIP.y1 > VKD_CLIP.y2) return;
    int ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, ys[i]);
        ymax = std::max(ymax, ys[i]);
    }
    const int row_from = std::max(ymin, VKD_CLIP.y1), row_to = std::min(ymax, VKD_CLIP.y2);
    std::vector<double> cuts;
    for (int y = row_from; y <= row_to; ++y) {
        const double yc = y + 0.5;
        cuts.clear();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const double ya = ys[j], yb = ys[i];
            if ((ya <= yc) == (yb <= yc)) continue;   // half-open: no double count at vertices
            const double t = (yc - ya) / (yb - ya);
            cuts.push_back(xs[j] + t * (double(xs[i]) - xs[j]));
        }
        std::sort(cuts.begin(), cuts.end());
        const unsigned char pattern_row = FILL_PATTERN[y & 7];
        uint32_t* row = &VKD_FRAME[y * VKD_FRAME_W];
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
            // Centres x + 0.5 in [a, b): x from ceil(a - 0.5) to ceil(b - 0.5) - 1.
            const double a = std::ceil(cuts[k] - 0.5), b = std::ceil(cuts[k + 1] - 0.5) - 1;
            const int x_from = static_cast<int>(std::clamp<double>(a, VKD_CLIP.x1, VKD_CLIP.x2 + 1.0));
            const int x_to = static_cast<int>(std::clamp<double>(b, VKD_CLIP.x1 - 1.0, VKD_CLIP.x2));
            for (int x = x_from; x <= x_to; ++x)
                if (!FILL_PATTERN_ON || (pattern_row & (0x80 >> (x & 7)))) row[x] = VKD_FG_RGB;
        }
    }
}
