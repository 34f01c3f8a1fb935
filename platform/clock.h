// The clock seam: every reading of the wall clock or the tick count goes
// through here, so tests can fix "now".
#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>

namespace platform {

QDateTime Now();            // local time, whole milliseconds
uint32_t TickCount();       // milliseconds since an arbitrary start, wraps at 2^32

struct ClockSource {
    std::function<QDateTime()> now;
    std::function<uint32_t()> tickCount;
};
// Replaces the clock; an empty member keeps the real one. Returns the previous source.
ClockSource SetClockSource(ClockSource source);

}  // namespace platform
