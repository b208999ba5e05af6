/*
 * Runs frames back to back, leaving any pause to the step.
 */
#include "platform/core/FrameLoop.h"

namespace dh {

void FrameLoop::Run(std::function<bool()> step) {
    while (step()) {
    }
}

}  // namespace dh
