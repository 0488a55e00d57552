// The SDL2 backend: a real window showing the framebuffer, and the user's
// input translated into the layer's events and key codes.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <string>
#include <thread>

#include "cp437.h"
#include "quibwin.h"
#include "vkd_backend.h"

bool VKD_SDL_OPEN = false;

static SDL_Window* WINDOW = nullptr;
static SDL_Renderer* RENDERER = nullptr;
static SDL_Texture* TEXTURE = nullptr;
static int TEXTURE_W = 0, TEXTURE_H = 0;
static SDL_Cursor* CURSOR = nullptr;
static std::deque<Vkd_Event> TEXT_KEYS;   // keys of one text input, given out one by one
static int LAST_X = 0, LAST_Y = 0;
static std::thread::id WINDOW_THREAD;

static void Make_Texture()
{
    if (TEXTURE) SDL_DestroyTexture(TEXTURE);
    TEXTURE = SDL_CreateTexture(RENDERER, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                VKD_FRAME_W, VKD_FRAME_H);
    TEXTURE_W = VKD_FRAME_W;
    TEXTURE_H = VKD_FRAME_H;
}

bool Vkd_Sdl_Open(int width, int height)
{
    if (VKD_SDL_OPEN) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const char* title = program_invocation_short_name;
    WINDOW = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!WINDOW) {
        SDL_Quit();
        return false;
    }
    RENDERER = SDL_CreateRenderer(WINDOW, -1, SDL_RENDERER_ACCELERATED);
    if (!RENDERER) RENDERER = SDL_CreateRenderer(WINDOW, -1, SDL_RENDERER_SOFTWARE);
    if (!RENDERER) {
        SDL_DestroyWindow(WINDOW);
        WINDOW = nullptr;
        SDL_Quit();
        return false;
    }
    VKD_SDL_OPEN = true;
    WINDOW_THREAD = std::this_thread::get_id();
    Make_Texture();
    SDL_StartTextInput();
    return true;
}

void Vkd_Sdl_Close()
{
    if (!VKD_SDL_OPEN) return;
    if (CURSOR) SDL_FreeCursor(CURSOR);
    if (TEXTURE) SDL_DestroyTexture(TEXTURE);
    SDL_DestroyRenderer(RENDERER);
    SDL_DestroyWindow(WINDOW);
    SDL_Quit();
    CURSOR = nullptr;
    TEXTURE = nullptr;
    RENDERER = nullptr;
    WINDOW = nullptr;
    VKD_SDL_OPEN = false;
}

bool Vkd_Sdl_On_Window_Thread() { return std::this_thread::get_id() == WINDOW_THREAD; }

void Vkd_Sdl_Frame_Resized()
{
    if (VKD_SDL_OPEN) Make_Texture();
}

void Vkd_Sdl_Present()
{
    if (!VKD_SDL_OPEN || !TEXTURE || !VKD_FRAME) return;
    if (TEXTURE_W != VKD_FRAME_W || TEXTURE_H != VKD_FRAME_H) Make_Texture();
    SDL_UpdateTexture(TEXTURE, nullptr, VKD_FRAME, VKD_FRAME_W * 4);
    SDL_RenderClear(RENDERER);
    SDL_Rect whole = {0, 0, VKD_FRAME_W, VKD_FRAME_H};
    SDL_RenderCopy(RENDERER, TEXTURE, nullptr, &whole);
    // The cross cursor lies over the picture only, so the frame stays intact.
    const int mx = _M_XPOS, my = _M_YPOS;
    if (VKD_CROSS.active && mx >= VKD_CROSS.x1 && mx <= VKD_CROSS.x2 && my >= VKD_CROSS.y1 &&
        my <= VKD_CROSS.y2) {
        SDL_SetRenderDrawColor(RENDERER, (VKD_CROSS.rgb >> 16) & 0xFF, (VKD_CROSS.rgb >> 8) & 0xFF,
                               VKD_CROSS.rgb & 0xFF, 255);
        SDL_RenderDrawLine(RENDERER, VKD_CROSS.x1, my, VKD_CROSS.x2, my);
        SDL_RenderDrawLine(RENDERER, mx, VKD_CROSS.y1, mx, VKD_CROSS.y2);
    }
    SDL_RenderPresent(RENDERER);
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
            if (e.window.data1 == VKD_FRAME_W && e.window.data2 == VKD_FRAME_H) return false;
            ev->kind = VKD_EV_RESIZE;
            ev->width = e.window.data1;
            ev->height = e.window.data2;
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Vkd_Present();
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
        ev->key = key;
        ev->x = LAST_X;
        ev->y = LAST_Y;
        return true;
    }
    case SDL_TEXTINPUT: {
        if (Control_Only(SDL_GetModState())) return false;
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
    if (!TEXT_KEYS.empty()) {
        *ev = TEXT_KEYS.front();
        TEXT_KEYS.pop_front();
        return true;
    }
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        SDL_Event e;
        int got;
        if (timeout_ms < 0) got = SDL_WaitEvent(&e);
        else {
            const Uint64 spent = SDL_GetTicks64() - start;
            const int left = spent >= static_cast<Uint64>(timeout_ms) ? 0 : timeout_ms - static_cast<int>(spent);
            got = left == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, left);
        }
        if (!got) return false;
        if (Translate(e, ev)) return true;
    }
}

void Vkd_Sdl_Set_Size_Limits(int min_w, int min_h, int max_w, int max_h)
{
    if (!VKD_SDL_OPEN) return;
    SDL_SetWindowMinimumSize(WINDOW, min_w, min_h);
    SDL_SetWindowMaximumSize(WINDOW, max_w, max_h);
}

void Vkd_Sdl_Set_Window_Size(int width, int height)
{
    if (!VKD_SDL_OPEN) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(WINDOW, &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(WINDOW, width, height);
}

void Vkd_Sdl_Set_Cursor(int shape)
{
    if (!VKD_SDL_OPEN) return;
    const SDL_SystemCursor id = shape == 18 ? SDL_SYSTEM_CURSOR_HAND
                                : shape == 2 ? SDL_SYSTEM_CURSOR_WAIT
                                             : SDL_SYSTEM_CURSOR_ARROW;
    SDL_Cursor* c = SDL_CreateSystemCursor(id);
    if (!c) return;
    SDL_SetCursor(c);
    if (CURSOR) SDL_FreeCursor(CURSOR);
    CURSOR = c;
}

void Vkd_Sdl_Show_Cursor(bool on)
{
    if (VKD_SDL_OPEN) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

void Vkd_Sdl_Warp_Mouse(int x, int y)
{
    if (!VKD_SDL_OPEN) return;
    LAST_X = x;
    LAST_Y = y;
    SDL_WarpMouseInWindow(WINDOW, x, y);
}

int64_t Vkd_Sdl_Ticks() { return static_cast<int64_t>(SDL_GetTicks64()); }

const char* Vkd_Sdl_Error_Text() { return SDL_GetError(); }
