// Saving and restoring rectangles of the screen (tooltips, drop-downs, the
// busy animation): handles in pairs, restoring frees the handle.
#include <algorithm>
#include <vector>

#include "quibwin.h"
#include "vkd_internal.h"

struct Saved_Rectangle {
    bool used;
    int x1, y1, x2, y2;
    std::vector<uint32_t> pixels;
};
static std::vector<Saved_Rectangle> SAVED;

// Returns a handle > 0 (a rectangle off the screen saves and restores nothing).
int Save_Screen_Rectangle_(int x1, int y1, int x2, int y2)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, VKD_FRAME_W - 1);
    y2 = std::min(y2, VKD_FRAME_H - 1);
    size_t slot = 0;
    while (slot < SAVED.size() && SAVED[slot].used) ++slot;
    if (slot == SAVED.size()) SAVED.push_back({});
    Saved_Rectangle& s = SAVED[slot];
    s.used = true;
    s.x1 = x1; s.y1 = y1; s.x2 = x2; s.y2 = y2;
    s.pixels.clear();
    if (x1 <= x2 && y1 <= y2) {
        s.pixels.reserve(static_cast<size_t>(x2 - x1 + 1) * (y2 - y1 + 1));
        for (int y = y1; y <= y2; ++y)
            s.pixels.insert(s.pixels.end(), &VKD_FRAME[y * VKD_FRAME_W + x1],
                            &VKD_FRAME[y * VKD_FRAME_W + x2] + 1);
    }
    return static_cast<int>(slot) + 1;
}

// Puts the pixels back where they were (the part still on screen when the
// frame shrank meanwhile) and frees the handle.  Unknown handles do nothing.
void Restore_Screen_Rectangle_(int handle)
{
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    if (handle <= 0 || handle > static_cast<int>(SAVED.size()) || !SAVED[handle - 1].used) return;
    Saved_Rectangle& s = SAVED[handle - 1];
    const int w = s.x2 - s.x1 + 1;
    if (!s.pixels.empty()) {
        for (int y = s.y1; y <= std::min(s.y2, VKD_FRAME_H - 1); ++y) {
            const int n = std::min(w, VKD_FRAME_W - s.x1);
            if (n > 0)
                std::copy_n(&s.pixels[static_cast<size_t>(y - s.y1) * w], n,
                            &VKD_FRAME[y * VKD_FRAME_W + s.x1]);
        }
    }
    s.used = false;
    s.pixels = {};
}
