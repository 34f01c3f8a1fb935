// Keyboard layouts on X11: the XKB groups of the display's keyboard, named
// by the layouts the desktop configured. Needs the application object.
#pragma once

namespace platform {

// When the program runs on an X display with the XKB extension, installs
// its groups as the keyboard layouts (see keyboard_layouts.h); true then.
// Otherwise nothing is installed and false is returned.
bool UseX11KeyboardLayouts();

}  // namespace platform
