// The SDL2 backend: a real window showing the framebuffer, and the user's
// input translated into the layer's events and key codes.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cp437.h"
#include "quibwin.h"
#include "vkd_backend.h"

// SDL is loaded when a window is wanted, so that a headless run never
// loads it and the many libraries it brings (sound, Wayland, X).
#define VKD_SDL_CALLS(X) \
    X(SDL_ConvertPixels) \
    X(SDL_CreateSystemCursor) \
    X(SDL_CreateWindow) \
    X(SDL_Delay) \
    X(SDL_DestroyWindow) \
    X(SDL_FreeCursor) \
    X(SDL_GetDisplayUsableBounds) \
    X(SDL_GetError) \
    X(SDL_GetModState) \
    X(SDL_GetTicks64) \
    X(SDL_GetWindowBordersSize) \
    X(SDL_GetWindowPosition) \
    X(SDL_GetWindowSize) \
    X(SDL_GetWindowSurface) \
    X(SDL_Init) \
    X(SDL_LockSurface) \
    X(SDL_MapRGB) \
    X(SDL_PollEvent) \
    X(SDL_PumpEvents) \
    X(SDL_PushEvent) \
    X(SDL_Quit) \
    X(SDL_SetCursor) \
    X(SDL_SetHint) \
    X(SDL_SetWindowMaximumSize) \
    X(SDL_SetWindowMinimumSize) \
    X(SDL_SetWindowMouseRect) \
    X(SDL_SetWindowPosition) \
    X(SDL_SetWindowSize) \
    X(SDL_ShowCursor) \
    X(SDL_ShowWindow) \
    X(SDL_StartTextInput) \
    X(SDL_UnionRect) \
    X(SDL_UnlockSurface) \
    X(SDL_UpdateWindowSurfaceRects) \
    X(SDL_WaitEvent) \
    X(SDL_WaitEventTimeout) \
    X(SDL_WarpMouseGlobal) \
    X(SDL_WarpMouseInWindow)

namespace {

struct Sdl_Calls {
#define VKD_SDL_POINTER(name) decltype(&::name) name = nullptr;
    VKD_SDL_CALLS(VKD_SDL_POINTER)
#undef VKD_SDL_POINTER
};

Sdl_Calls SDL;
void* SDL_LIBRARY = nullptr;
std::string LOAD_ERROR;

bool Load_Sdl()
{
    if (SDL_LIBRARY) return true;
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        LOAD_ERROR = why ? why : "libSDL2-2.0.so.0 cannot be loaded";
        return false;
    }
    Sdl_Calls calls;
#define VKD_SDL_FIND(name)                                                         \
    calls.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));     \
    if (!calls.name) {                                                             \
        LOAD_ERROR = "libSDL2-2.0.so.0 lacks " #name;                              \
        dlclose(library);                                                          \
        return false;                                                              \
    }
    VKD_SDL_CALLS(VKD_SDL_FIND)
#undef VKD_SDL_FIND
    SDL = calls;
    SDL_LIBRARY = library;
    return true;
}

}  // namespace

bool VKD_SDL_OPEN = false;

// A wake-up may come from any thread while the window opens and closes.
static std::mutex WAKE_LOCK;
static bool WAKE_READY = false;

static SDL_Window* WINDOW = nullptr;
static SDL_Surface* SURFACE = nullptr;        // the window's own pixels; null: fetch again
// The frame as last presented, so that only what changed is sent; none
// (every present sends the whole frame) when there is no memory for it.
static uint32_t* SHOWN = nullptr;
static int SHOWN_W = 0, SHOWN_H = 0;
static bool SHOW_ALL = true;                  // the next present sends the whole frame
static SDL_Rect CROSS_SHOWN[2];               // where the cross cursor was drawn
static int CROSS_SHOWN_COUNT = 0;
static SDL_Cursor* CURSOR = nullptr;
static std::deque<Vkd_Event> TEXT_KEYS;   // keys of one text input, given out one by one
static int LAST_X = 0, LAST_Y = 0;
static std::thread::id WINDOW_THREAD;
// The size limits go to the window when input is next awaited: programs
// set them around every edit loop, and each change costs the X server
// round trips.
static int WANTED_LIMITS[4] = {0, 0, 0, 0}, APPLIED_LIMITS[4] = {0, 0, 0, 0};

// The largest window (without its frame) whose frame lies on the usable part
// of the screen; 0 while unknown.
static int FIT_W = 0, FIT_H = 0;
// The usable part of the screen, and whether the manager's frame was still
// unknown when the window opened (a busy manager reports it later: the
// window is then fitted at the next wait for input).
static SDL_Rect USABLE{0, 0, 0, 0};
static bool BORDERS_PENDING = false;
static bool OPENED_AT_KEPT_SIZE = false;

// The user's session bus at $XDG_RUNTIME_DIR/bus, where the D-Bus library
// looks when no address is given.
static bool Session_Bus_Socket_Exists()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    return runtime && runtime[0] == '/' && stat((std::string(runtime) + "/bus").c_str(), &info) == 0 &&
           S_ISSOCK(info.st_mode);
}

// Waits a little for the window manager to report the frame around the
// window (it does so once the window is mapped); false when it does not.
static bool Window_Borders(int* top, int* left, int* bottom, int* right)
{
    for (int tries = 0; tries < 50; ++tries) {
        *top = *left = *bottom = *right = 0;
        if (SDL.SDL_GetWindowBordersSize(WINDOW, top, left, bottom, right) == 0 &&
            (*top | *left | *bottom | *right) != 0)
            return true;
        SDL.SDL_PumpEvents();
        SDL.SDL_Delay(2);
    }
    return false;
}

static void Apply_Size_Limits();

// Sizes and places the window so that it and its frame lie on the usable
// part of the screen: centred across, at the top (a kept size: centred in
// the free height).
static void Fit_Frame_On_Screen(int top, int left, int bottom, int right)
{
    FIT_W = std::max(1, USABLE.w - left - right);
    FIT_H = std::max(1, USABLE.h - top - bottom);
    Apply_Size_Limits();   // a smallest size above the screen's is lowered first
    int w = 0, h = 0;
    SDL.SDL_GetWindowSize(WINDOW, &w, &h);
    const int fit_w = std::min(w, FIT_W), fit_h = std::min(h, FIT_H);
    if (fit_w != w || fit_h != h) SDL.SDL_SetWindowSize(WINDOW, fit_w, fit_h);
    const int free_h = FIT_H - fit_h;
    SDL.SDL_SetWindowPosition(WINDOW, USABLE.x + left + std::max(0, (FIT_W - fit_w) / 2),
                              USABLE.y + top + (OPENED_AT_KEPT_SIZE ? std::max(0, free_h / 2) : 0));
}

// What the window's start takes beside what the program holds: SDL and
// the X libraries it loads, the X connection with its input method, the
// window, a little more (about 19 MB were seen).  The X libraries do not
// survive every allocation that fails on the way there (a crash in their
// locale data, an abort in their reply queue), so with less room than this
// left the window is not begun, and the start fails for want of memory.
constexpr size_t WINDOW_START_BYTES = size_t(24) << 20;
static bool NO_ROOM_FOR_WINDOW = false;

// Whether that much address space is still to be had (only reserved, never
// touched, and given back at once).
static bool Room_For_Window_Start()
{
    void* room = mmap(nullptr, WINDOW_START_BYTES, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, WINDOW_START_BYTES);
    return true;
}

bool Vkd_Sdl_Open(int* width, int* height, bool remembered, const char* title_cp437)
{
    if (VKD_SDL_OPEN) return true;
    NO_ROOM_FOR_WINDOW = !Room_For_Window_Start();
    if (NO_ROOM_FOR_WINDOW || !Load_Sdl()) return false;
    // Only drivers that show a window: where the X connection cannot be
    // made (for want of memory, say), SDL would otherwise fall back to its
    // offscreen driver, a window no one sees.  SDL_VIDEODRIVER, when set,
    // still chooses.
    SDL.SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    // No GPU renderer: the window's own surface shows the frame, so no GL
    // driver is loaded at start.
    SDL.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that focuses the window is a click like any other.
    SDL.SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a session bus the D-Bus library would start a bus of its own
    // (a child process that takes longer than the rest of the start); SDL
    // only wants it for the screen saver and input methods, so during the
    // start it is told that there is none.
    const bool no_bus = !std::getenv("DBUS_SESSION_BUS_ADDRESS") && !Session_Bus_Socket_Exists();
    if (no_bus) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
    Vkd_Set_X_Error_Handler();
    const bool started = SDL.SDL_Init(SDL_INIT_VIDEO) == 0;
    if (no_bus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!started) return false;
    SDL_Rect usable{0, 0, 0, 0};
    const bool screen_known = SDL.SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    int w = *width, h = *height;
    if (screen_known) {
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
    }
    const int x = screen_known ? usable.x + (usable.w - w) / 2 : SDL_WINDOWPOS_CENTERED;
    const int y = screen_known ? usable.y : SDL_WINDOWPOS_CENTERED;
    const std::string title = Cp437_To_Utf8(title_cp437 && title_cp437[0] ? title_cp437 : program_invocation_short_name);
    WINDOW = SDL.SDL_CreateWindow(title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!WINDOW) {
        SDL.SDL_Quit();
        return false;
    }
    SDL.SDL_ShowWindow(WINDOW);
    // The window with its frame lies wholly in the usable part of the screen.
    int top = 0, left = 0, bottom = 0, right = 0;
    USABLE = usable;
    OPENED_AT_KEPT_SIZE = remembered;
    BORDERS_PENDING = false;
    if (screen_known) {
        FIT_W = usable.w;
        FIT_H = usable.h;
        if (Window_Borders(&top, &left, &bottom, &right)) Fit_Frame_On_Screen(top, left, bottom, right);
        else BORDERS_PENDING = true;
    }
    SDL.SDL_GetWindowSize(WINDOW, &w, &h);
    *width = w;
    *height = h;
    VKD_SDL_OPEN = true;
    {
        const std::lock_guard<std::mutex> hold(WAKE_LOCK);
        WAKE_READY = true;
    }
    WINDOW_THREAD = std::this_thread::get_id();
    SURFACE = nullptr;
    SHOW_ALL = true;
    SDL.SDL_StartTextInput();
    return true;
}

bool Vkd_Sdl_Window_Size(int* width, int* height)
{
    if (!VKD_SDL_OPEN) return false;
    SDL.SDL_GetWindowSize(WINDOW, width, height);
    return *width > 0 && *height > 0;
}

void Vkd_Sdl_Close()
{
    if (!VKD_SDL_OPEN) return;
    {
        const std::lock_guard<std::mutex> hold(WAKE_LOCK);
        WAKE_READY = false;
    }
    if (CURSOR) SDL.SDL_FreeCursor(CURSOR);
    SDL.SDL_DestroyWindow(WINDOW);
    SDL.SDL_Quit();
    CURSOR = nullptr;
    SURFACE = nullptr;
    WINDOW = nullptr;
    std::free(SHOWN);
    SHOWN = nullptr;
    SHOWN_W = SHOWN_H = 0;
    CROSS_SHOWN_COUNT = 0;
    std::fill(APPLIED_LIMITS, APPLIED_LIMITS + 4, 0);
    FIT_W = FIT_H = 0;
    BORDERS_PENDING = false;
    VKD_SDL_OPEN = false;
}

bool Vkd_Sdl_On_Window_Thread() { return std::this_thread::get_id() == WINDOW_THREAD; }

void Vkd_Sdl_Frame_Resized()
{
    SURFACE = nullptr;
    SHOW_ALL = true;
}

// The rows of the frame that differ from what was shown, as rectangles:
// each run of changed rows becomes one rectangle as wide as its changes.
static void Changed_Rectangles(int w, int h, std::vector<SDL_Rect>* out)
{
    int run_y = -1, run_x1 = 0, run_x2 = 0;
    for (int y = 0; y <= h; ++y) {
        int x1 = -1, x2 = -1;
        if (y < h) {
            const uint32_t* now = &VKD_FRAME[static_cast<size_t>(y) * VKD_FRAME_W];
            const uint32_t* was = &SHOWN[static_cast<size_t>(y) * SHOWN_W];
            if (std::memcmp(now, was, static_cast<size_t>(w) * 4) != 0) {
                x1 = 0;
                while (now[x1] == was[x1]) ++x1;
                x2 = w - 1;
                while (now[x2] == was[x2]) --x2;
            }
        }
        if (x1 >= 0 && run_y >= 0) {
            run_x1 = std::min(run_x1, x1);
            run_x2 = std::max(run_x2, x2);
        } else if (x1 >= 0) {
            run_y = y;
            run_x1 = x1;
            run_x2 = x2;
        } else if (run_y >= 0) {
            out->push_back({run_x1, run_y, run_x2 - run_x1 + 1, y - run_y});
            run_y = -1;
        }
    }
}

// Copies one rectangle of the frame into the shown copy and the surface.
static void Copy_To_Surface(const SDL_Rect& r)
{
    for (int y = r.y; y < r.y + r.h && SHOWN; ++y)
        std::memcpy(&SHOWN[static_cast<size_t>(y) * SHOWN_W + r.x], &VKD_FRAME[static_cast<size_t>(y) * VKD_FRAME_W + r.x],
                    static_cast<size_t>(r.w) * 4);
    const uint32_t* from = &VKD_FRAME[static_cast<size_t>(r.y) * VKD_FRAME_W + r.x];
    unsigned char* to = static_cast<unsigned char*>(SURFACE->pixels) + static_cast<size_t>(r.y) * SURFACE->pitch +
                        static_cast<size_t>(r.x) * SURFACE->format->BytesPerPixel;
    const Uint32 format = SURFACE->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        for (int y = 0; y < r.h; ++y)
            std::memcpy(to + static_cast<size_t>(y) * SURFACE->pitch, from + static_cast<size_t>(y) * VKD_FRAME_W,
                        static_cast<size_t>(r.w) * 4);
    } else {
        SDL.SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, from, VKD_FRAME_W * 4, format, to, SURFACE->pitch);
    }
}

// The cross cursor goes onto the surface only, so the frame stays intact;
// the next present restores what lay under it.
static void Draw_Cross(int w, int h, std::vector<SDL_Rect>* rects)
{
    const int mx = _M_XPOS, my = _M_YPOS;
    if (!VKD_CROSS.active || mx < VKD_CROSS.x1 || mx > VKD_CROSS.x2 || my < VKD_CROSS.y1 || my > VKD_CROSS.y2 ||
        SURFACE->format->BytesPerPixel != 4)
        return;
    const Uint32 ink = SDL.SDL_MapRGB(SURFACE->format, (VKD_CROSS.rgb >> 16) & 0xFF, (VKD_CROSS.rgb >> 8) & 0xFF,
                                  VKD_CROSS.rgb & 0xFF);
    auto put = [&](int x, int y) {
        *reinterpret_cast<Uint32*>(static_cast<unsigned char*>(SURFACE->pixels) + static_cast<size_t>(y) * SURFACE->pitch +
                                   static_cast<size_t>(x) * 4) = ink;
    };
    const SDL_Rect across{std::max(0, VKD_CROSS.x1), my, std::min(w - 1, VKD_CROSS.x2) - std::max(0, VKD_CROSS.x1) + 1, 1};
    const SDL_Rect down{mx, std::max(0, VKD_CROSS.y1), 1, std::min(h - 1, VKD_CROSS.y2) - std::max(0, VKD_CROSS.y1) + 1};
    if (my < h && across.w > 0)
        for (int x = across.x; x < across.x + across.w; ++x) put(x, my);
    if (mx < w && down.h > 0)
        for (int y = down.y; y < down.y + down.h; ++y) put(mx, y);
    CROSS_SHOWN_COUNT = 0;
    for (const SDL_Rect& r : {across, down})
        if (r.x < w && r.y < h && r.w > 0 && r.h > 0) {
            CROSS_SHOWN[CROSS_SHOWN_COUNT++] = r;
            rects->push_back(r);
        }
}

// Sends the rectangles of the frame that changed since the last present
// (all of it after a resize or an exposure) to the window.
bool Vkd_Sdl_Can_Present()
{
    if (!VKD_SDL_OPEN) return false;
    if (!SURFACE) {
        SURFACE = SDL.SDL_GetWindowSurface(WINDOW);
        SHOW_ALL = true;
    }
    return SURFACE != nullptr;
}

void Vkd_Sdl_Present()
{
    if (!VKD_SDL_OPEN || !VKD_FRAME) return;
    if (!Vkd_Sdl_Can_Present()) {
        // A window that can never show a picture is no window: the
        // session ends with its message, on the console.
        if (Vkd_Sdl_Failed_For_Memory()) Vkd_Out_Of_Memory("the window's picture");
        return;
    }
    if (!SHOWN || SHOWN_W != VKD_FRAME_W || SHOWN_H != VKD_FRAME_H) {
        // Taken without the program's out-of-memory end: the copy only
        // saves work, and the last message must show without it.
        std::free(SHOWN);
        SHOWN = static_cast<uint32_t*>(std::calloc(static_cast<size_t>(VKD_FRAME_W) * VKD_FRAME_H, sizeof(uint32_t)));
        SHOWN_W = SHOWN ? VKD_FRAME_W : 0;
        SHOWN_H = SHOWN ? VKD_FRAME_H : 0;
        SHOW_ALL = true;
    }
    const int w = std::min(SURFACE->w, VKD_FRAME_W), h = std::min(SURFACE->h, VKD_FRAME_H);
    if (w <= 0 || h <= 0) return;
    std::vector<SDL_Rect> rects;
    if (SHOW_ALL) rects.push_back({0, 0, w, h});
    else Changed_Rectangles(w, h, &rects);
    for (int i = 0; i < CROSS_SHOWN_COUNT; ++i) {
        SDL_Rect r = CROSS_SHOWN[i];
        r.w = std::min(r.w, w - r.x);
        r.h = std::min(r.h, h - r.y);
        if (r.w > 0 && r.h > 0) rects.push_back(r);
    }
    CROSS_SHOWN_COUNT = 0;
    if (rects.size() > 32) {   // many small changes: one rectangle around them all
        SDL_Rect all = rects[0];
        for (const SDL_Rect& r : rects) SDL.SDL_UnionRect(&all, &r, &all);
        rects.assign(1, all);
    }
    if (SDL_MUSTLOCK(SURFACE) && SDL.SDL_LockSurface(SURFACE) != 0) return;
    for (const SDL_Rect& r : rects) Copy_To_Surface(r);
    Draw_Cross(w, h, &rects);
    if (SDL_MUSTLOCK(SURFACE)) SDL.SDL_UnlockSurface(SURFACE);
    SHOW_ALL = false;
    if (!rects.empty()) SDL.SDL_UpdateWindowSurfaceRects(WINDOW, rects.data(), static_cast<int>(rects.size()));
}

static int Extended_Key(SDL_Keycode sym)
{
    switch (sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_DELETE: return 0x153;
    case SDLK_INSERT: return 0x152;
    case SDLK_HOME: return 0x147;
    case SDLK_END: return 0x14F;
    case SDLK_PAGEUP: return 0x149;
    case SDLK_PAGEDOWN: return 0x151;
    case SDLK_LEFT: return 0x14B;
    case SDLK_RIGHT: return 0x14D;
    case SDLK_UP: return 0x148;
    case SDLK_DOWN: return 0x150;
    case SDLK_F11: return 0x185;
    case SDLK_F12: return 0x186;
    default:
        if (sym >= SDLK_F1 && sym <= SDLK_F10) return 0x13B + (sym - SDLK_F1);
        return -1;
    }
}

// Control held without Alt (AltGr gives characters such as @ on German
// keyboards and must stay text).
static bool Control_Only(Uint16 mod)
{
    return (mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_MODE));
}

// Tab held with Shift is a key of its own, as on the PC keyboard.
static int Shifted_Key(int key, Uint16 mod)
{
    return key == 9 && (mod & KMOD_SHIFT) ? VKD_KEY_SHIFT_TAB : key;
}

// Translates one SDL event; false when it means nothing to the layer.
static bool Translate(const SDL_Event& e, Vkd_Event* ev)
{
    *ev = Vkd_Event{};
    switch (e.type) {
    case SDL_QUIT:
        ev->kind = VKD_EV_CLOSE;
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SURFACE = nullptr;   // a new size gets a new surface
            SHOW_ALL = true;
            if (e.window.data1 == VKD_FRAME_W && e.window.data2 == VKD_FRAME_H) return false;
            ev->kind = VKD_EV_RESIZE;
            ev->width = e.window.data1;
            ev->height = e.window.data2;
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SHOW_ALL = true;
            Vkd_Present();
        }
        return false;
    case SDL_MOUSEMOTION:
        ev->kind = VKD_EV_MOVE;
        ev->x = LAST_X = e.motion.x;
        ev->y = LAST_Y = e.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
        ev->kind = e.type == SDL_MOUSEBUTTONDOWN ? VKD_EV_DOWN : VKD_EV_UP;
        ev->x = LAST_X = e.button.x;
        ev->y = LAST_Y = e.button.y;
        ev->button = e.button.button == SDL_BUTTON_LEFT ? 1 : 2;
        ev->clicks = e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks >= 2 && e.button.clicks % 2 == 0 ? 2 : 1;
        return true;
    case SDL_MOUSEWHEEL: {
        const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (steps == 0) return false;
        ev->kind = VKD_EV_WHEEL;
        ev->wheel = steps;
        ev->x = LAST_X;
        ev->y = LAST_Y;
        return true;
    }
    case SDL_KEYDOWN: {
        int key = Extended_Key(e.key.keysym.sym);
        if (key < 0 && Control_Only(e.key.keysym.mod) && e.key.keysym.sym >= SDLK_a &&
            e.key.keysym.sym <= SDLK_z)
            key = e.key.keysym.sym - SDLK_a + 1;          // Ctrl-C 3, Ctrl-V 22, Ctrl-X 24
        if (key < 0) return false;
        ev->kind = VKD_EV_KEY;
        ev->key = Shifted_Key(key, e.key.keysym.mod);
        ev->x = LAST_X;
        ev->y = LAST_Y;
        return true;
    }
    case SDL_TEXTINPUT: {
        if (Control_Only(SDL.SDL_GetModState())) return false;
        for (char c : Utf8_To_Cp437(e.text.text)) {
            Vkd_Event k;
            k.kind = VKD_EV_KEY;
            k.key = static_cast<unsigned char>(c);
            k.x = LAST_X;
            k.y = LAST_Y;
            TEXT_KEYS.push_back(k);
        }
        if (TEXT_KEYS.empty()) return false;
        *ev = TEXT_KEYS.front();
        TEXT_KEYS.pop_front();
        return true;
    }
    default:
        return false;
    }
}

bool Vkd_Sdl_Next_Event(Vkd_Event* ev, int timeout_ms)
{
    if (!VKD_SDL_OPEN || !Vkd_Sdl_On_Window_Thread()) return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (BORDERS_PENDING && SDL.SDL_GetWindowBordersSize(WINDOW, &top, &left, &bottom, &right) == 0 &&
        (top | left | bottom | right) != 0) {
        BORDERS_PENDING = false;
        Fit_Frame_On_Screen(top, left, bottom, right);
    }
    Apply_Size_Limits();
    if (!TEXT_KEYS.empty()) {
        *ev = TEXT_KEYS.front();
        TEXT_KEYS.pop_front();
        return true;
    }
    const Uint64 start = SDL.SDL_GetTicks64();
    for (;;) {
        SDL_Event e;
        int got;
        if (timeout_ms < 0) got = SDL.SDL_WaitEvent(&e);
        else {
            const Uint64 spent = SDL.SDL_GetTicks64() - start;
            const int left = spent >= static_cast<Uint64>(timeout_ms) ? 0 : timeout_ms - static_cast<int>(spent);
            got = left == 0 ? SDL.SDL_PollEvent(&e) : SDL.SDL_WaitEventTimeout(&e, left);
        }
        if (!got) return false;
        if (e.type == SDL_USEREVENT) {
            // A wake-up ends a wait; a look at what is there goes on.
            if (timeout_ms != 0) return false;
            continue;
        }
        if (Translate(e, ev)) return true;
    }
}

void Vkd_Sdl_Wake()
{
    const std::lock_guard<std::mutex> hold(WAKE_LOCK);
    if (!WAKE_READY) return;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL.SDL_PushEvent(&e);
}

void Vkd_Sdl_Set_Size_Limits(int min_w, int min_h, int max_w, int max_h)
{
    WANTED_LIMITS[0] = min_w;
    WANTED_LIMITS[1] = min_h;
    WANTED_LIMITS[2] = max_w;
    WANTED_LIMITS[3] = max_h;
}

void Vkd_Sdl_Cap_To_Screen(int* width, int* height)
{
    if (!VKD_SDL_OPEN) return;
    if (FIT_W > 0) *width = std::min(*width, FIT_W);
    if (FIT_H > 0) *height = std::min(*height, FIT_H);
}

// SDL refuses a smallest size above the largest one it holds, and a largest
// size below the smallest: the new pair is set in an order in which each
// step is allowed, else the window would keep the old smallest size (a
// window pinned at 548 wide could never become 1098 wide).
static void Apply_Size_Limits()
{
    if (WINDOW == nullptr || WANTED_LIMITS[0] <= 0) return;
    int want[4] = {WANTED_LIMITS[0], WANTED_LIMITS[1], WANTED_LIMITS[2], WANTED_LIMITS[3]};
    if (FIT_W > 0) want[0] = std::min(want[0], FIT_W);
    if (FIT_H > 0) want[1] = std::min(want[1], FIT_H);
    want[2] = std::max(want[2], want[0]);
    want[3] = std::max(want[3], want[1]);
    if (std::equal(want, want + 4, APPLIED_LIMITS)) return;
    const int* held = APPLIED_LIMITS;
    const bool min_fits_held_max = held[2] == 0 || (want[0] <= held[2] && want[1] <= held[3]);
    if (min_fits_held_max) {
        SDL.SDL_SetWindowMinimumSize(WINDOW, want[0], want[1]);
        SDL.SDL_SetWindowMaximumSize(WINDOW, want[2], want[3]);
    } else {
        if (want[2] < held[0] || want[3] < held[1]) SDL.SDL_SetWindowMinimumSize(WINDOW, 1, 1);
        SDL.SDL_SetWindowMaximumSize(WINDOW, want[2], want[3]);
        SDL.SDL_SetWindowMinimumSize(WINDOW, want[0], want[1]);
    }
    std::copy(want, want + 4, APPLIED_LIMITS);
}

void Vkd_Sdl_Set_Window_Size(int width, int height)
{
    if (!VKD_SDL_OPEN) return;
    int w = 0, h = 0;
    SDL.SDL_GetWindowSize(WINDOW, &w, &h);
    if (w != width || h != height) SDL.SDL_SetWindowSize(WINDOW, width, height);
}

void Vkd_Sdl_Set_Cursor(int shape)
{
    if (!VKD_SDL_OPEN) return;
    const SDL_SystemCursor id = shape == 18 ? SDL_SYSTEM_CURSOR_HAND
                                : shape == 2 ? SDL_SYSTEM_CURSOR_WAIT
                                             : SDL_SYSTEM_CURSOR_ARROW;
    SDL_Cursor* c = SDL.SDL_CreateSystemCursor(id);
    if (!c) return;
    SDL.SDL_SetCursor(c);
    if (CURSOR) SDL.SDL_FreeCursor(CURSOR);
    CURSOR = c;
}

void Vkd_Sdl_Show_Cursor(bool on)
{
    if (VKD_SDL_OPEN) SDL.SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

void Vkd_Sdl_Warp_Mouse(int x, int y)
{
    if (!VKD_SDL_OPEN) return;
    LAST_X = x;
    LAST_Y = y;
    // A warp inside the window was seen lost under X (the pointer stayed
    // where it was), a warp on the screen was not: the pointer is put at the
    // window's place on the screen, and inside the window only where the
    // desktop allows no warp on the screen.
    int window_x = 0, window_y = 0;
    SDL.SDL_GetWindowPosition(WINDOW, &window_x, &window_y);
    if (SDL.SDL_WarpMouseGlobal(window_x + x, window_y + y) != 0) SDL.SDL_WarpMouseInWindow(WINDOW, x, y);
}

void Vkd_Sdl_Hold_Mouse(int x1, int y1, int x2, int y2, bool on)
{
    if (!VKD_SDL_OPEN) return;
    const SDL_Rect r{x1, y1, x2 - x1 + 1, y2 - y1 + 1};
    SDL.SDL_SetWindowMouseRect(WINDOW, on ? &r : nullptr);
}

int64_t Vkd_Sdl_Ticks() { return static_cast<int64_t>(SDL.SDL_GetTicks64()); }

const char* Vkd_Sdl_Error_Text() { return SDL_LIBRARY ? SDL.SDL_GetError() : LOAD_ERROR.c_str(); }

// The loader's words for a library it could not map into memory, and SDL's
// for an allocation that failed.
bool Vkd_Sdl_Failed_For_Memory()
{
    if (NO_ROOM_FOR_WINDOW) return true;
    const char* why = Vkd_Sdl_Error_Text();
    if (why == nullptr) return false;
    for (const char* words : {"failed to map segment", "Cannot allocate memory", "Out of memory"})
        if (std::strstr(why, words) != nullptr) return true;
    return false;
}
