#include "platform/desktop_session.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> ending{false};

}  // namespace

bool DesktopSessionEnding() {
    return ending.load(std::memory_order_relaxed);
}

void SetDesktopSessionEnding(bool value) {
    ending.store(value, std::memory_order_relaxed);
}

}  // namespace platform
