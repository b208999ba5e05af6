#include "platform/core/FramePacer.h"

#include <algorithm>
#include <thread>

namespace dh {

int FramePacer::cap = FramePacer::defaultCap;

void FramePacer::SetCap(int framesPerSecond) { cap = std::clamp(framesPerSecond, 0, 1000); }

void FramePacer::Wait() {
    using Clock = std::chrono::steady_clock;
    if (cap > 0) {
        const auto due = frameStart +
                         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap));
        if (due > Clock::now()) std::this_thread::sleep_until(due);
        // A frame that ran late starts the next one from now, not in a hurry to catch up.
        frameStart = std::max(due, Clock::now() - std::chrono::milliseconds(1));
    } else {
        frameStart = Clock::now();
    }
}

}  // namespace dh
