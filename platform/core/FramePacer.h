#pragma once

#include <chrono>

namespace dh {

// Holds a windowed game to at most `Cap()` frames a second, sleeping out what is left of
// each frame, so a menu does not keep a core busy where vsync does not wait (a virtual
// screen, a driver that ignores it). 0 lets frames run as fast as they come.
class FramePacer {
public:
    static constexpr int defaultCap = 60;

    static int Cap() { return cap; }
    static void SetCap(int framesPerSecond);

    // Sleeps until the frame begun at the last call has lasted 1/Cap() seconds.
    void Wait();

private:
    static int cap;
    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
};

}  // namespace dh
