// Start and end of the screen, the window's callbacks and size limits, the
// frame handle and waiting.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quibwin.h"
#include "vkd_backend.h"

int (*VKD_CLOSE_FCT)() = nullptr;
int (*VKD_SIZE_FCT)(int, int) = nullptr;
bool VKD_WHEEL_ACTIVE = true;

static bool GRAFIK_ON = false;
static int MIN_W = 1, MIN_H = 1, MAX_W = 16384, MAX_H = 16384;

static const int DEFAULT_WIDTH = 548, DEFAULT_HEIGHT = 1000;

// VKD_WINDOW_SIZE=WxH, else the default size.
static void Initial_Size(int* width, int* height)
{
    *width = DEFAULT_WIDTH;
    *height = DEFAULT_HEIGHT;
    const char* s = std::getenv("VKD_WINDOW_SIZE");
    int w = 0, h = 0;
    char tail = 0;
    if (s && std::sscanf(s, "%dx%d%c", &w, &h, &tail) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384) {
        *width = w;
        *height = h;
    }
}

// VKD_BACKEND=sdl|headless; by default a window when there is a display.
static bool Want_Window()
{
    const char* b = std::getenv("VKD_BACKEND");
    if (b && std::strcmp(b, "headless") == 0) return false;
    if (b && std::strcmp(b, "sdl") == 0) return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int Init_Grafik_Mode_()
{
    if (GRAFIK_ON) return 1;
    int width, height;
    Initial_Size(&width, &height);
    Vkd_Resize_Frame(width, height);
    pxView_(0, 0, width - 1, height - 1);
    pxFgc_(_BLACK_CI);
    if (Want_Window() && !Vkd_Sdl_Open(width, height)) {
        const char* b = std::getenv("VKD_BACKEND");
        if (b && std::strcmp(b, "sdl") == 0)
            std::fprintf(stderr, "vkd: no window could be opened (%s); running headless\n", Vkd_Sdl_Error_Text());
    }
    VKD_HEADLESS = !VKD_SDL_OPEN;
    GRAFIK_ON = true;
    return 1;
}

// The window goes; the framebuffer stays, so a late drawing call is harmless.
void Exit_Grafik_Mode_()
{
    Vkd_Sdl_Close();
    VKD_HEADLESS = true;
    GRAFIK_ON = false;
}

bool Vkd_Is_Headless() { return !VKD_SDL_OPEN; }

// The layer does its file work with the standard library itself.
void VKDSetStdioFctPtr_(const Stdio_Fct_Table*) {}

void Set_MouseWheel_Activity_(int on) { VKD_WHEEL_ACTIVE = on != 0; }

void VKDSetCloseFct_(int (*fn)()) { VKD_CLOSE_FCT = fn; }

void VKDSetSizeFct_(int (*fn)(int width, int height)) { VKD_SIZE_FCT = fn; }

void VKDSetMinMaxSize_(int min_w, int min_h, int max_w, int max_h)
{
    MIN_W = std::max(1, min_w);
    MIN_H = std::max(1, min_h);
    MAX_W = std::max(MIN_W, max_w);
    MAX_H = std::max(MIN_H, max_h);
    Vkd_Sdl_Set_Size_Limits(MIN_W, MIN_H, MAX_W, MAX_H);
}

void Vkd_Clamp_To_Size_Limits(int* width, int* height)
{
    *width = std::clamp(*width, MIN_W, MAX_W);
    *height = std::clamp(*height, MIN_H, MAX_H);
}

// Identifies the program's frame window: the process id (nonzero).
int VKDFrameHandle_() { return static_cast<int>(getpid()); }

void Vkd_Run_Close_Callback()
{
    if (!VKD_CLOSE_FCT) std::exit(0);
    if (VKD_CLOSE_FCT() == 0x8000) std::exit(0);
}
