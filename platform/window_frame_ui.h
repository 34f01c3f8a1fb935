// Window frames as the desktop shows them.
#pragma once

#include <optional>

#include "platform/window_frame.h"

class QWidget;

namespace platform {

// Gives a dialog window its frame: the title bar's buttons (a window asking
// to stay on top keeps that), and on X11 the Motif hints, written at every
// showing so the window manager offers no button and no function the frame
// lacks. A fixed frame cannot be resized by the learner; it takes the size
// the window has when shown and grows only when its contents need more room.
// A window without a title shows an empty title bar; a window with one is
// kept wide enough to show it whole (KeepTitleWhole). Shown again, the window
// is kept where it was, with its frame on the screen (KeepWindowOnScreen).
void SetWindowFrame(QWidget* window, Frame frame);

// The frame given by SetWindowFrame; none for other windows.
std::optional<Frame> WindowFrameOf(const QWidget* window);

}  // namespace platform
