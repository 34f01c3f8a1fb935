// A progress bar advanced one step at a time while long work keeps the event
// loop waiting: the bar is repainted at most every 50 ms, since repainting
// it at each step would cost more than many steps of the work.
#pragma once

#include <QProgressBar>
#include <cstdint>

namespace platform {

class StepProgress {
public:
    static constexpr uint32_t kRepaintMs = 50;

    // Starts bar at 0 with steps steps (at least one).
    explicit StepProgress(QProgressBar* bar, int steps);
    // One step done.
    void Step();

private:
    QProgressBar* bar_;
    int done_ = 0;
    uint32_t lastRepaint_;
};

}  // namespace platform
