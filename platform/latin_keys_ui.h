// The key press of a Qt key event as a Latin layout gives it (see
// latin_keys.h): the letter keys of every layout answer as the Latin letters
// at their places.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/latin_keys.h"

namespace platform {

// The press of event as a Latin layout gives it. Its native scan code counts
// as an X keyboard code where the platform reports those (X11, Wayland);
// elsewhere the press stays as it is.
KeyPress LatinKeyPress(const QKeyEvent& event);

// For tests: whether native scan codes are X keyboard codes, in place of
// what the platform's name tells (nullopt: the platform's name again).
void SetNativeScanCodesAreXkb(std::optional<bool> xkb);

}  // namespace platform
