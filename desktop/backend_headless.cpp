// Headless running: no window, nothing to present, and a virtual clock that
// only VKDSleep_ moves, so that waits cost no time.  With a window the time
// passes for real while the input keeps being collected.
#include <atomic>
#include <chrono>
#include <thread>

#include "quibwin.h"
#include "vkd_backend.h"

bool VKD_HEADLESS = true;
static std::atomic<int64_t> VIRTUAL_MS{0};
static const std::thread::id MAIN_THREAD = std::this_thread::get_id();   // set at program start

int64_t Vkd_Now_Ms() { return VKD_SDL_OPEN ? Vkd_Sdl_Ticks() : VIRTUAL_MS.load(); }

// Presents first.  Headless, the main thread's waits only move the clock.
void VKDSleep_(int ms)
{
    Vkd_Present();
    if (ms <= 0) return;
    if (std::this_thread::get_id() != MAIN_THREAD || (VKD_SDL_OPEN && !Vkd_Sdl_On_Window_Thread())) {
        // A helper thread (the busy animation) really waits, so that it
        // does not spin; it leaves the input alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    if (!VKD_SDL_OPEN) {
        VIRTUAL_MS += ms;
        return;
    }
    const int64_t end = Vkd_Sdl_Ticks() + ms;
    for (int64_t now = Vkd_Sdl_Ticks(); now < end; now = Vkd_Sdl_Ticks()) {
        Vkd_Event ev;
        if (Vkd_Sdl_Next_Event(&ev, static_cast<int>(end - now)) && !Vkd_Script_Active())
            VKD_QUEUE.push_back({ev, false});
    }
}
