// Window sizes of the design are least sizes: they were made for another
// platform's fonts. A window is never smaller than that size, nor smaller
// than its controls need at the desktop's font.
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Keeps the window's minimum size at `least`, or at what its layout needs
// (word-wrapped texts at the window's width included) where that is more,
// whenever its texts or its width change.
void KeepLeastSize(QWidget* window, QSize least);

// Brings the least size up to date at once (it follows by itself a moment
// later): for a window about to be resized after controls came or went.
void UpdateLeastSize(QWidget* window);

// A window of fixed size: `least`, or what its layout wants where that is
// more, whenever its texts change.
void KeepFixedLeastSize(QWidget* window, QSize least);

}  // namespace platform
