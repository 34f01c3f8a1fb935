#include "platform/latin_keys_ui.h"

#include <QGuiApplication>

namespace platform {

namespace {

std::optional<bool>& ScanCodesAreXkbOverride() {
    static std::optional<bool> xkb;
    return xkb;
}

bool NativeScanCodesAreXkb() {
    if (ScanCodesAreXkbOverride()) return *ScanCodesAreXkbOverride();
    return PlatformReportsXkbCodes(QGuiApplication::platformName());
}

}  // namespace

KeyPress LatinKeyPress(const QKeyEvent& event) {
    const uint32_t code = NativeScanCodesAreXkb() ? event.nativeScanCode() : 0;
    return AsLatinKeyPress({event.key(), event.text()}, code);
}

void SetNativeScanCodesAreXkb(std::optional<bool> xkb) {
    ScanCodesAreXkbOverride() = xkb;
}

}  // namespace platform
