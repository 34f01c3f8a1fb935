#include "platform/progress_ui.h"

#include <algorithm>

#include "platform/clock.h"

namespace platform {

StepProgress::StepProgress(QProgressBar* bar, int steps) : bar_(bar), lastRepaint_(TickCount()) {
    bar_->setValue(0);
    bar_->setMaximum(std::max(steps, 1));
}

void StepProgress::Step() {
    ++done_;
    const uint32_t now = TickCount();
    if (now - lastRepaint_ < kRepaintMs) return;
    lastRepaint_ = now;
    // A shown bar whose picture changes repaints itself at once.
    bar_->setValue(std::min(done_, bar_->maximum()));
}

}  // namespace platform
