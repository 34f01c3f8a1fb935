// Whether the desktop session is ending. From then on nothing may wait for
// the learner: the session manager may end the program at any moment, and
// what a box holds up would be lost. While it ends, message boxes and modal
// dialogs (platform::MessageBox, platform::ExecModal) show nothing, and code
// that would ask the learner takes the answer that loses nothing.
#pragma once

namespace platform {

bool DesktopSessionEnding();
// Set when the session manager ends the session (or SIGTERM comes); cleared
// once the run is over.
void SetDesktopSessionEnding(bool ending);

}  // namespace platform
