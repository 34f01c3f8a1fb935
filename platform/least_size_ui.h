// Window sizes of the design are least sizes: they were made for another
// platform's fonts. A window is never smaller than that size, nor smaller
// than its controls need at the desktop's font, and a dialog never narrower
// than its title needs in the title bar.
#pragma once

#include <QFont>
#include <QSize>

class QWidget;

namespace platform {

// Keeps the window's minimum size at `least`, or at what its layout needs
// (word-wrapped texts at the window's width included) where that is more,
// whenever its texts or its width change; a dialog also at least as wide as
// TitleBarWidth.
void KeepLeastSize(QWidget* window, QSize least);

// Brings the least size up to date at once (it follows by itself a moment
// later): for a window about to be resized after controls came or went.
void UpdateLeastSize(QWidget* window);

// A window of fixed size: `least`, or what its layout wants (and a dialog's
// title) where that is more, whenever its texts change.
void KeepFixedLeastSize(QWidget* window, QSize least);

// The width a dialog needs for the window manager to show its title whole;
// 0 for other windows and for an empty title.
//
// The title bar belongs to the window manager, which draws the title in a
// font of its own: most draw it in bold at the desktop's size, so it is
// measured in the application's title-bar font (the desktop's, where its
// theme states one; else the application's font) made bold. Beside the title
// the bar holds the window's icon and up to three buttons (minimise,
// maximise, close: some window managers draw them all even for a dialog that
// asks for fewer), each about as wide as the bar is high, with padding
// between them and at the ends. The bar is taken as twice the font's line
// height and that furniture as five such squares: 140 pixels at a 9-point
// font, a little more than a bar with an icon and three buttons takes.
int TitleBarWidth(const QWidget* window);

// The font the window manager is taken to draw titles in (see above).
QFont TitleBarFont();

// Keeps the dialog at least TitleBarWidth wide: a window without a least
// size of its own keeps its layout's minimum size, as Qt would, made as wide
// as its title needs. A message box, which sizes itself when shown, gets a
// row of buttons as wide as its present title needs.
void KeepTitleWhole(QWidget* window);

}  // namespace platform
