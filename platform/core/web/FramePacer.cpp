#include "platform/core/FramePacer.h"

#include <algorithm>

namespace dh {

int FramePacer::cap = FramePacer::defaultCap;

void FramePacer::SetCap(int framesPerSecond) { cap = std::clamp(framesPerSecond, 0, 1000); }

// The page's frame callback already comes at the screen's rate; sleeping here would only
// hold up the page.
void FramePacer::Wait() {}

}  // namespace dh
