#include "platform/clock.h"

#include <chrono>

namespace platform {

namespace {

ClockSource& Source() {
    static ClockSource source;
    return source;
}

}  // namespace

QDateTime Now() {
    if (Source().now) return Source().now();
    QDateTime now = QDateTime::currentDateTime();
    return now;
}

uint32_t TickCount() {
    if (Source().tickCount) return Source().tickCount();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ms.count());
}

ClockSource SetClockSource(ClockSource source) {
    ClockSource previous = Source();
    Source() = std::move(source);
    return previous;
}

}  // namespace platform
