#include "platform/x11_display_ui.h"

#include <QGuiApplication>

// X11 headers last: they define macros (Bool, Status) that Qt's headers reject.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

_XDisplay* ApplicationX11Display() {
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

std::optional<FrameExtents> X11FrameExtents(unsigned long window) {
    Display* display = ApplicationX11Display();
    if (!display || !window) return std::nullopt;
    // Only a window manager that speaks of frame extents has made the atom.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (extents == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, static_cast<::Window>(window), extents, 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data);
    std::optional<FrameExtents> result;
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 4 && data) {
        // Format 32 comes as longs: left, right, top, bottom.
        const long* values = reinterpret_cast<const long*>(data);
        constexpr long kWidest = 1024;  // no frame is wider; anything else is no frame's
        bool plausible = true;
        for (int i = 0; i < 4; ++i) plausible = plausible && values[i] >= 0 && values[i] <= kWidest;
        if (plausible)
            result = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                                  static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data) XFree(data);
    return result;
}

}  // namespace platform
