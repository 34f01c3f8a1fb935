// The application's X display, for the parts of our layer that talk to X11
// directly (input idleness, keyboard layouts, window frames).
#pragma once

#include <optional>

#include "platform/window_place.h"

struct _XDisplay;  // Xlib's Display, without Xlib's macros

namespace platform {

// Null off X11 or without the application object.
_XDisplay* ApplicationX11Display();

// The frame the window manager drew around the X window `window`, as it
// states it on the window ("_NET_FRAME_EXTENTS"). None off X11, before the
// window manager has framed the window, where it states no extents, and
// where the values are no frame's.
std::optional<FrameExtents> X11FrameExtents(unsigned long window);

}  // namespace platform
