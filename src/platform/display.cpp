/*
 * Probes for an X display by opening and closing a connection; Windows needs none.
 */
#include "platform/display.h"

#ifdef _WIN32

bool displayCanBeOpened() { return true; }  // the desktop is always there

#else

#include <X11/Xlib.h>

bool displayCanBeOpened() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

#endif
