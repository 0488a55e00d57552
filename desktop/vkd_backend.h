// Inside the screen and event part of the desktop layer only: the two
// backends, the event queue and the script reader.
#pragma once

#include <deque>
#include <string>

#include "vkd_internal.h"

// ---- backend ------------------------------------------------------------------
extern bool VKD_HEADLESS;         // chosen by Init_Grafik_Mode_ (true before)
extern bool VKD_SDL_OPEN;         // the SDL window exists

// Opens the window, *width x *height at most, wholly on the usable part of
// the screen (a remembered size is centred, a new one starts at the top);
// returns the size it got.  False: no display.
bool Vkd_Sdl_Open(int* width, int* height, bool remembered, const char* title_cp437);
bool Vkd_Sdl_Window_Size(int* width, int* height);   // the window's size now
void Vkd_Sdl_Close();
// Before SDL opens its X connections: the X error of a wake-up sent to a
// window already gone is dropped, every other one is Xlib's as before.
void Vkd_Set_X_Error_Handler();
void Vkd_Sdl_Present();
// True when the window's picture is there to present into (it is fetched
// when needed).
bool Vkd_Sdl_Can_Present();
// True when the last failure of the window (too little room left for its
// start, its libraries not loaded, the window or its picture not made) was
// for want of memory.
bool Vkd_Sdl_Failed_For_Memory();
bool Vkd_Sdl_On_Window_Thread();           // SDL may be used from this thread
// Next translated user event; timeout_ms < 0 waits.  False: none in time,
// or a wait ended by Vkd_Sdl_Wake.
bool Vkd_Sdl_Next_Event(Vkd_Event* ev, int timeout_ms);
// From any thread: ends the window thread's wait for an event (nothing
// while no window is open).
void Vkd_Sdl_Wake();
void Vkd_Sdl_Frame_Resized();                 // framebuffer changed size
void Vkd_Sdl_Set_Size_Limits(int min_w, int min_h, int max_w, int max_h);
// Lowers a size to the largest window whose frame fits on the screen
// (nothing when no window is open or the screen is not known).
void Vkd_Sdl_Cap_To_Screen(int* width, int* height);
void Vkd_Sdl_Set_Window_Size(int width, int height);
void Vkd_Sdl_Set_Cursor(int shape);
void Vkd_Sdl_Show_Cursor(bool on);
void Vkd_Sdl_Warp_Mouse(int x, int y);
int64_t Vkd_Sdl_Ticks();

// ---- cross cursor (drawn over the presented picture, never into the frame) -
struct Vkd_Cross_Cursor {
    bool active;
    int x1, y1, x2, y2;
    uint32_t rgb;
};
extern Vkd_Cross_Cursor VKD_CROSS;

// ---- event queue ---------------------------------------------------------------
struct Vkd_Queued_Event {
    Vkd_Event ev;
    bool applied;   // its effect on the mouse state was already taken
};
extern std::deque<Vkd_Queued_Event> VKD_QUEUE;
// Fills the queue from the source (script or window) without blocking.
void Vkd_Pump_Events();
// True when a CLOSE is waiting (queued, next in the script, or the script
// has run out).
bool Vkd_Close_Pending();

// ---- script ----------------------------------------------------------------------
// Opens VKD_SCRIPT on first use.  True when a script drives the input.
bool Vkd_Script_Active();
// Reads lines up to the next event command and appends its events; "shot"
// and "file" lines on the way are carried out.  False: the script has run
// out (the caller sends a CLOSE).
bool Vkd_Script_Next(std::deque<Vkd_Queued_Event>* out);
// Like Vkd_Script_Next, but takes the next command only when it is "key" or
// "type"; anything else stays unread.
bool Vkd_Script_Next_If_Key(std::deque<Vkd_Queued_Event>* out);
// The next command is "close" or the script has run out (reads nothing).
bool Vkd_Script_Close_Next();

// ---- limits applied to reported events ------------------------------------------
// Holds the real pointer inside the window rectangle (on) or frees it.
void Vkd_Sdl_Hold_Mouse(int x1, int y1, int x2, int y2, bool on);
void Vkd_Clamp_To_Mouse_Restriction(int* x, int* y);   // mouse_keys.cpp
void Vkd_Clamp_To_Size_Limits(int* width, int* height); // window.cpp
// True when ev is a new window size that must wait: the program holds the
// window at its size while it acts on an input.  window.cpp
bool Vkd_Hold_Resize_While_Pinned(const Vkd_Event& ev);
extern bool VKD_WHEEL_ACTIVE;                           // window.cpp
void Vkd_Reset_Event_Queue();   // event_source.cpp: drops queued events
const char* Vkd_Sdl_Error_Text();   // backend_sdl.cpp: the last SDL error
int Vkd_Mouse_Cursor_Shape();   // mouse_keys.cpp: the shape last set
