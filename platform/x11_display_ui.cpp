#include "platform/x11_display_ui.h"

#include <QGuiApplication>

namespace platform {

_XDisplay* ApplicationX11Display() {
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace platform
