#include "platform/idle_x11_ui.h"

#include <QGuiApplication>

#include "platform/idle.h"

// X11 headers last: they define macros (Bool, Status) that Qt's headers reject.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace platform {

namespace {

// The application's X display; null off X11 or without the application.
Display* ApplicationDisplay() {
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The display's idle time; the program's own count when the display is gone
// or the query fails.
double DisplayIdleSeconds() {
    Display* display = ApplicationDisplay();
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
    Display* display = ApplicationDisplay();
    int eventBase = 0, errorBase = 0;
    if (!display || !XScreenSaverQueryExtension(display, &eventBase, &errorBase)) return false;
    SetIdleSource(DisplayIdleSeconds);
    return true;
}

}  // namespace platform
