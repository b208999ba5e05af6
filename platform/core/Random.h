#pragma once

#include <cstdint>

namespace dh {

// The one random source of the game; seeded for replayable headless runs.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static float Value();                                  // uniform in [0, 1]
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    // The whole state, for work whose draws must not shift the sequence after it.
    static std::uint64_t State() { return state; }
    static void SetState(std::uint64_t value) { state = value; }

private:
    static std::uint64_t Next();
    static std::uint64_t state;
};

}  // namespace dh
