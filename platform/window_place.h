// Where a window goes on the screen. The window manager draws a frame (title
// bar and borders) around the client area that the program places; the
// learner moves and closes a window by that frame, so it is the frame, not
// the client area, that has to stay on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtCore/qnamespace.h>

namespace platform {

// The frame around a client area: its width on each side, in pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const FrameExtents&) const = default;
};

// The frame a window manager is taken to draw where it tells nothing: a
// title bar twice the title font's line height (its text and the padding
// around it) and borders of a quarter of that line height.
FrameExtents AssumedFrameExtents(int titleFontLineHeight);

// The window's outer rectangle: the client area with its frame around it.
QRect FrameAround(const QRect& client, const FrameExtents& extents);

// A client area of `size` centred over `over` (another window's client
// area): half the difference of the sizes from its left and top, rounded
// toward zero.
QRect CentredOver(const QRect& over, QSize size);

// The client area `client` moved the least so that its frame lies within
// `room` (the screen's room for windows). Where the frame is bigger than the
// room, the client area shrinks to fit, but never below `least`; a frame
// still too big keeps its top left corner (the title bar's start) in the
// room. Negative extents count as none; an empty room changes nothing.
QRect KeepFrameOnScreen(const QRect& room, const QRect& client, const FrameExtents& extents,
                        QSize least);

// The farthest a place read from a file may lie from the screen's origin on
// either axis: beyond any screen, yet so far inside the range of int that a
// window's size (Qt allows at most 2^24 - 1 pixels) and a frame added to it
// stay in range.
inline constexpr int kFarthestPlace = 1 << 24;

// A place read from a file, held within kFarthestPlace of the origin on
// each axis before anything is added to it.
QPoint BoundedPlace(QPoint place);

// Where a stored place goes before the window manager has framed the
// window. `frameTopLeft` is the frame's top left corner, as the window's x()
// and y() gave it at the last close (bounded here first), `size` the client
// area's size. The frame is no smaller than the client area: where a client
// area put at the frame's corner leaves `room`, the frame leaves it too, and
// the place is moved the least (a resizable window shrunk, never below
// `least`) to bring that area in; else it stays exactly as stored. Whether
// the real frame lies on the screen is known only once the window manager
// has drawn it. Returns the frame's top left corner and the client area's
// size.
QRect StoredPlaceOnScreen(const QRect& room, QPoint frameTopLeft, QSize size, QSize least);

// A window as it was when the program hid it to show it again later: its
// client area, its state, and its normal client area (the one it has when
// neither maximised nor full screen).
struct HiddenWindow {
    QRect client;
    QRect normal;
    Qt::WindowStates state;
};

// How a window hidden as `hidden` is shown again: first given the client
// area `client`, then put in the state `state`.
struct ShowingAgain {
    QRect client;
    Qt::WindowStates state;
};

// A hidden window comes back as it was hidden, whatever its state is `now`
// as it shows again (a window manager may take the maximised or full-screen
// state from a window it lets go of). A maximised or full-screen window gets
// its normal client area first (where one is known), so that leaving that
// state later gives it back, and then that state again; any other window
// gets the client area it had, in the state it has now (minimised or not,
// which the program itself changes).
ShowingAgain ShowAgain(const HiddenWindow& hidden, Qt::WindowStates now);

}  // namespace platform
