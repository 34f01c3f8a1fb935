#include "platform/idle_x11_ui.h"

#include "platform/idle.h"
#include "platform/x11_display_ui.h"

// X11 headers last: they define macros (Bool, Status) that Qt's headers reject.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace platform {

namespace {

// The display's idle time; the program's own count when the display is gone
// or the query fails.
double DisplayIdleSeconds() {
    Display* display = ApplicationX11Display();
    if (display) {
        XScreenSaverInfo* info = XScreenSaverAllocInfo();
        if (info) {
            Status ok = XScreenSaverQueryInfo(display, DefaultRootWindow(display), info);
            unsigned long idle = info->idle;
            XFree(info);
            if (ok) return idle * 0.001;
        }
    }
    return SecondsSinceLastInput();
}

}  // namespace

bool UseX11IdleTime() {
    Display* display = ApplicationX11Display();
    int eventBase = 0, errorBase = 0;
    if (!display || !XScreenSaverQueryExtension(display, &eventBase, &errorBase)) return false;
    SetIdleSource(DisplayIdleSeconds);
    return true;
}

}  // namespace platform
