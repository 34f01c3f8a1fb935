// Key presses as X11 and Wayland deliver them, with the X keyboard code of
// the key's place as the native scan code, on any platform the tests run on.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "platform/latin_keys_ui.h"

namespace testing_support {

// While it lives, native scan codes count as X keyboard codes.
class ScopedXkbScanCodes {
public:
    ScopedXkbScanCodes() { platform::SetNativeScanCodesAreXkb(true); }
    ~ScopedXkbScanCodes() { platform::SetNativeScanCodesAreXkb(std::nullopt); }
    ScopedXkbScanCodes(const ScopedXkbScanCodes&) = delete;
    ScopedXkbScanCodes& operator=(const ScopedXkbScanCodes&) = delete;
};

// Presses and releases on window the key at the place whose X keyboard code
// is code, reported as key typing typed.
inline void PressAtPlace(QWidget* window, int key, const QString& typed, uint32_t code,
                         Qt::KeyboardModifiers modifiers = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, code, 0, 0, typed);
        QApplication::sendEvent(window->windowHandle(), &event);
    }
}

}  // namespace testing_support
