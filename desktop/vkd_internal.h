// Inside the desktop layer only: the framebuffer, the event source with its
// two backends, and the hooks between the drawing, sheet and service parts.
#pragma once

#include <cstdint>
#include <string>

// ---- framebuffer ------------------------------------------------------------
// 0x00RRGGBB pixels, row-major, VKD_FRAME_W x VKD_FRAME_H.
extern uint32_t* VKD_FRAME;
extern int VKD_FRAME_W, VKD_FRAME_H;
void Vkd_Resize_Frame(int width, int height);   // keeps what fits
bool Vkd_Write_Png(const char* path);            // the framebuffer as PNG

inline uint32_t Vkd_Rgb_Of(int colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }

// ---- events -------------------------------------------------------------------
enum Vkd_Event_Kind {
    VKD_EV_NONE, VKD_EV_MOVE, VKD_EV_DOWN, VKD_EV_UP, VKD_EV_WHEEL,
    VKD_EV_KEY, VKD_EV_RESIZE, VKD_EV_CLOSE
};

struct Vkd_Event {
    int kind = VKD_EV_NONE;
    int x = 0, y = 0;        // mouse position (window pixels)
    int button = 0;          // 1 left, 2 right (DOWN, UP)
    int clicks = 1;          // 2 for the down of a double click
    int wheel = 0;           // + away from the user
    int key = 0;             // key code as getkey_ returns it
    int width = 0, height = 0;  // RESIZE
};

// Waits for the next event.  Presents the framebuffer first.  Updates _M_*
// before returning.  A RESIZE has already resized the framebuffer and called
// the size callback.  When a script runs out, every further call returns a
// CLOSE.
Vkd_Event Vkd_Wait_Event();
// Puts an event back so that the next Vkd_Wait_Event returns it.
void Vkd_Unget_Event(const Vkd_Event& ev);
// True when an event is waiting without blocking (headless: the script has one).
bool Vkd_Event_Pending();
// Peek at the next event without taking it (waits for one).
const Vkd_Event& Vkd_Peek_Event();

void Vkd_Present();
bool Vkd_Is_Headless();

// The registered window callbacks.
extern int (*VKD_CLOSE_FCT)();
extern int (*VKD_SIZE_FCT)(int, int);
// Runs the close callback; ends the process with 0 when it returns 0x8000.
void Vkd_Run_Close_Callback();

// The file dialog answer queued by the script ("file PATH"); empty: none.
bool Vkd_Take_Script_File_Answer(std::string* path);

// Resolves a bare installation file name (any case) in the data path.
std::string Vkd_Find_Data_File(const char* name);
