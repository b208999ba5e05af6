#pragma once

namespace dh {

// Process-wide clock. The world advances it once per frame; game code only reads it.
class Time {
public:
    static float time;          // game time since start, scaled
    static float unscaledTime;  // real frame time since start, not scaled
    static float deltaTime;     // scaled frame duration (the fixed step inside fixed steps)
    static float unscaledDeltaTime;
    static float fixedDeltaTime;  // physics step
    static float timeScale;
    static int frameCount;
    static float timeSinceLevelLoad;

    // Largest number of fixed steps one frame may run, so a stall cannot snowball.
    static constexpr int maxFixedStepsPerFrame = 8;

    static void Reset();
};

}  // namespace dh
