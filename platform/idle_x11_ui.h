// The desktop's own input-idle time on X11, through the screen-saver
// extension. Needs the application object.
#pragma once

namespace platform {

// When the program runs on an X display that has the screen-saver extension,
// makes IdleSeconds read the display's idle time; true then. Otherwise the
// idle source stays as it is and false is returned.
bool UseX11IdleTime();

}  // namespace platform
