// The program's icon as a QIcon that paints each size when it is first
// asked for (the window manager's sizes, the tray's), not all of them when
// it is made: nothing is painted at start on a display that asks for none.
#pragma once

#include <QIcon>

namespace platform {

// The sizes the icon offers (the window manager takes them all).
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QIcon ProgramIconLazy();

}  // namespace platform
