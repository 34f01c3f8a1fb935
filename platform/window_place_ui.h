// Placing the program's windows on the screen, all by one rule: a window goes
// where it is asked to, moved the least so that its whole frame (title bar
// and borders, drawn by the window manager) lies on the screen, so that the
// learner can always move and close it by its title bar.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/window_place.h"

class QWidget;

namespace platform {

// The frame the window manager draws around the window. On X11 the window
// manager states it on each window it has framed; a window not shown yet has
// none, and takes that of its owner or of another window of the program, or
// else the last one stated. Where nothing was stated (no X display, no
// window framed yet), the frame assumed from the title font
// (AssumedFrameExtents). A window without a frame has none.
FrameExtents FrameExtentsOf(const QWidget* window);

// The frame assumed where the window manager states none.
FrameExtents AssumedFrameExtents();

// Gives the window the client area `client`, moved (and a resizable window
// shrunk, never below what its contents need) so that its frame lies on
// the screen's room for windows.
void PlaceWindow(QWidget* window, const QRect& client);

// Places the window, at its present size, centred over `over` (another
// window's client area). Before its first showing a window takes the size
// its contents ask for, as showing would give it. Both places are client
// areas, so a window shown again over the same place lands where it was.
void CentreWindowOver(QWidget* window, const QRect& over);

// Centred over the window of its owner where that shows, else over the
// screen's room: a message box.
void CentreWindowOverOwner(QWidget* window);

// A window shown again where it was: moved only where its frame has left
// the screen (the screen changed, or the place was kept from elsewhere).
void KeepWindowOnScreen(QWidget* window);

// A stored place, as the window's x() and y() gave it (the frame's top left
// corner): the window goes exactly there, so that a place stored at its
// close comes back as it was. Where the frame is sure to leave the screen
// (StoredPlaceOnScreen) it is moved at once; once the window is on the
// screen in the frame the window manager drew, it is moved the least where
// that frame leaves the screen, and only then.
void PlaceFrameAt(QWidget* window, QPoint frameTopLeft);

// Hides a window that the program shows again later (a break, the review
// window in its place). Shown again, it comes back where it was hidden and
// in the state it had (maximised, full screen): a window that the window
// manager placed, and that the learner may have dragged since, would
// otherwise be placed anew as a new window, and a window manager may take
// the state away from a window it lets go of. Hidden again before it is
// back on the screen (shown and hidden at once, or hidden already), it keeps
// the place it was hidden at first.
void HideKeepingPlace(QWidget* window);

// Where a window stands: its frame's top left corner (as x() and y() give
// it), its client area's size and its state. A window hidden by
// HideKeepingPlace stands, until it is on the screen again, where it was
// hidden and in the state it had then, wherever the window system has moved
// it since.
struct WindowPlace {
    QPoint frameTopLeft;
    QSize size;
    Qt::WindowStates state;
};
WindowPlace PlaceOf(const QWidget* window);

}  // namespace platform
