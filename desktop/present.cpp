// Showing the framebuffer: on every wait and on pxFlsh_; headless there is
// nothing to show.
#include "quibwin.h"
#include "vkd_backend.h"

void Vkd_Present()
{
    if (!VKD_SDL_OPEN || !Vkd_Sdl_On_Window_Thread()) return;
    const Vkd_Draw_Guard hold(VKD_DRAW_LOCK);
    Vkd_Sdl_Present();
}

void pxFlsh_() { Vkd_Present(); }
