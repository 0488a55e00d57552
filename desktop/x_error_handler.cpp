// X errors of the program's own display connections.  SDL wakes its event
// wait by sending a client message to the window over a second connection;
// when the window is already gone (the program ending after the manager's
// close request), the server answers that request with BadWindow, and
// Xlib's default handler would end the program with status 1 in the middle
// of its orderly end.  That one error is harmless and is dropped; every
// other X error goes on to Xlib's default handler as before.  A connection
// lost for want of memory (Xlib could not take what it needed to read or
// write it) ends the session with the program's out-of-memory message
// instead of Xlib's line on the console; a connection lost otherwise ends
// as Xlib ends it.  libX11 is reached by its name, as SDL reaches it, so the
// program needs no X headers.
#include <dlfcn.h>

#include <cerrno>

#include "vkd_backend.h"
#include "vkd_internal.h"

namespace {

// The leading fields of Xlib's XErrorEvent, in its order.
struct X_Error_Event {
    int type;
    void* display;
    unsigned long resource_id;
    unsigned long serial;
    unsigned char error_code;
    unsigned char request_code;
    unsigned char minor_code;
};

using X_Error_Handler = int (*)(void* display, X_Error_Event* error);

constexpr unsigned char X_BAD_WINDOW = 3;    // error code BadWindow
constexpr unsigned char X_SEND_EVENT = 25;   // major opcode of SendEvent

using X_IO_Error_Handler = int (*)(void* display);

X_Error_Handler XLIB_DEFAULT_HANDLER = nullptr;
X_IO_Error_Handler XLIB_DEFAULT_IO_HANDLER = nullptr;

int Program_X_Error(void* display, X_Error_Event* error)
{
    if (error->error_code == X_BAD_WINDOW && error->request_code == X_SEND_EVENT) return 0;
    return XLIB_DEFAULT_HANDLER ? XLIB_DEFAULT_HANDLER(display, error) : 0;
}

// Xlib ends the process when this returns.
int Program_X_IO_Error(void* display)
{
    if (errno == ENOMEM) Vkd_Out_Of_Memory("the X connection");
    return XLIB_DEFAULT_IO_HANDLER ? XLIB_DEFAULT_IO_HANDLER(display) : 0;
}

}  // namespace

void Vkd_Set_X_Error_Handler()
{
    static bool set = false;
    if (set) return;
    set = true;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    if (!x11) return;   // no X: nothing to handle
    using Set_Handler = X_Error_Handler (*)(X_Error_Handler);
    const auto set_handler = reinterpret_cast<Set_Handler>(dlsym(x11, "XSetErrorHandler"));
    if (set_handler) XLIB_DEFAULT_HANDLER = set_handler(Program_X_Error);
    using Set_IO_Handler = X_IO_Error_Handler (*)(X_IO_Error_Handler);
    const auto set_io_handler = reinterpret_cast<Set_IO_Handler>(dlsym(x11, "XSetIOErrorHandler"));
    if (set_io_handler) XLIB_DEFAULT_IO_HANDLER = set_io_handler(Program_X_IO_Error);
}

