#pragma once

#include <functional>

namespace dh {

// Drives the game's frames. On the desktop Run loops until the step returns false and then
// returns; in the browser each step is one of the page's frame callbacks, and Run never
// returns to its caller (whose locals stay alive for the steps).
class FrameLoop {
public:
    static void Run(std::function<bool()> step);
};

}  // namespace dh
