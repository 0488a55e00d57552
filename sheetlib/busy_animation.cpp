// The busy animation: twelve 84 x 84 frames of "Anima2.bmp" (side by side,
// frame f at x = 1 + 85 f, y = 1, yellow transparent), one every 100 ms.
#include "sheetlib/busy_animation.h"

#include <chrono>
#include <thread>

#include "quibwin.h"

std::atomic<int> BUSY_ANIMATION_ON{0};
int32_t BUSY_ANIMATION_X = 0;
int32_t BUSY_ANIMATION_Y = 0;

namespace {

std::thread BUSY_ANIMATION_THREAD;

// Waits up to ms milliseconds, returning early once the flag is cleared.
void Wait_While_On(int ms)
{
    for (int waited = 0; waited < ms && BUSY_ANIMATION_ON.load() == 1; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

void Run_Busy_Animation()
{
    const int x1 = BUSY_ANIMATION_X, y1 = BUSY_ANIMATION_Y;
    const int x2 = x1 + 83, y2 = y1 + 83;
    int saved = Save_Screen_Rectangle_(x1, y1, x2, y2);
    while (BUSY_ANIMATION_ON.load() == 1) {
        for (int f = 0; f < 12 && BUSY_ANIMATION_ON.load() == 1; ++f) {
            const int buffer = pxBuff_(-1);
            Restore_Screen_Rectangle_(saved);
            saved = Save_Screen_Rectangle_(x1, y1, x2, y2);
            const int sx = 1 + 85 * f;
            pxDrawPartialTransparentDIB_("Anima2.bmp", sx, 1, sx + 83, 84, x1, y1, x2, y2, 0, 0,
                                         255, 255, 0);
            pxBuff_(buffer);
            pxFlsh_();
            Wait_While_On(100);
        }
    }
    Restore_Screen_Rectangle_(saved);
    pxFlsh_();
}

void Start_Busy_Animation(int32_t x, int32_t y)
{
    if (BUSY_ANIMATION_THREAD.joinable()) return;
    if (x < 0 || y < 0) {
        x = _NPIXEL_X / 2 - 41;
        y = _NPIXEL_Y / 2 - 41;
    }
    BUSY_ANIMATION_X = x;
    BUSY_ANIMATION_Y = y;
    BUSY_ANIMATION_ON.store(1);
    BUSY_ANIMATION_THREAD = std::thread(Run_Busy_Animation);
}

void Stop_Busy_Animation()
{
    if (!BUSY_ANIMATION_THREAD.joinable()) return;
    BUSY_ANIMATION_ON.store(0);
    BUSY_ANIMATION_THREAD.join();
}
