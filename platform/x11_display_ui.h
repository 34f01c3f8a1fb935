// The application's X display, for the parts of our layer that talk to X11
// directly (input idleness, keyboard layouts).
#pragma once

struct _XDisplay;  // Xlib's Display, without Xlib's macros

namespace platform {

// Null off X11 or without the application object.
_XDisplay* ApplicationX11Display();

}  // namespace platform
