// Start and end of the screen, the window's callbacks and size limits, the
// frame handle and waiting.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "quibwin.h"
#include "vkd_backend.h"

int (*VKD_CLOSE_FCT)() = nullptr;
int (*VKD_SIZE_FCT)(int, int) = nullptr;
bool VKD_WHEEL_ACTIVE = true;

static bool GRAFIK_ON = false;
static int MIN_W = 1, MIN_H = 1, MAX_W = 16384, MAX_H = 16384;

static const int DEFAULT_WIDTH = 548, DEFAULT_HEIGHT = 1000;

// What the program's resources give the window: its title (code page 437)
// and the settings key under which its size is kept.
static std::string WINDOW_TITLE;
static std::string WINDOW_SIZE_KEY;

void VKDSetWindowResources_(const char* title, const char* size_key)
{
    WINDOW_TITLE = title ? title : "";
    WINDOW_SIZE_KEY = size_key ? size_key : "";
}

// "WxH" with both sides in 1..16384.
static bool Read_Size(const char* s, int* width, int* height)
{
    int w = 0, h = 0;
    char tail = 0;
    if (!s || std::sscanf(s, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    *width = w;
    *height = h;
    return true;
}

// VKD_WINDOW_SIZE=WxH, else (with a window) the size kept in the settings,
// else the default size.  True when the size was given, not the default.
static bool Initial_Size(bool window, int* width, int* height)
{
    *width = DEFAULT_WIDTH;
    *height = DEFAULT_HEIGHT;
    if (Read_Size(std::getenv("VKD_WINDOW_SIZE"), width, height)) return true;
    char kept[64];
    return window && !WINDOW_SIZE_KEY.empty() &&
           VKDGetUserString_(WINDOW_SIZE_KEY.c_str(), kept, sizeof kept) && Read_Size(kept, width, height);
}

// Keeps the window's size in the settings for the next start.
static void Save_Window_Size()
{
    int w = 0, h = 0;
    if (WINDOW_SIZE_KEY.empty() || !Vkd_Sdl_Window_Size(&w, &h)) return;
    char text[64];
    std::snprintf(text, sizeof text, "%dx%d", w, h);
    Vkd_Set_User_String(WINDOW_SIZE_KEY.c_str(), text);
}

static void Save_Window_Size_At_Exit() { Save_Window_Size(); }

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
    const bool window = Want_Window();
    int width, height;
    const bool remembered = Initial_Size(window, &width, &height);
    if (window) {
        if (Vkd_Sdl_Open(&width, &height, remembered, WINDOW_TITLE.c_str())) {
            static bool saving = false;
            if (!saving) std::atexit(Save_Window_Size_At_Exit);
            saving = true;
        } else {
            const char* b = std::getenv("VKD_BACKEND");
            if (b && std::strcmp(b, "sdl") == 0)
                std::fprintf(stderr, "vkd: no window could be opened (%s); running headless\n", Vkd_Sdl_Error_Text());
            Initial_Size(false, &width, &height);
        }
    }
    Vkd_Resize_Frame(width, height);
    pxView_(0, 0, width - 1, height - 1);
    pxFgc_(_BLACK_CI);
    VKD_HEADLESS = !VKD_SDL_OPEN;
    GRAFIK_ON = true;
    return 1;
}

// The window goes; the framebuffer stays, so a late drawing call is harmless.
void Exit_Grafik_Mode_()
{
    Save_Window_Size();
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
