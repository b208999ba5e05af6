#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace dh::Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
// 1 / Deg2Rad (57.29578) rather than 180 / Pi, which is one float step lower: a hit
// straight behind, at atan2's 180 degrees, stays on the edge of a 90 +- 90 sector.
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Floors to a number of decimals, as the game's speeds and distances are.
inline float FloorTo(float v, int decimals) {
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    return std::floor(v * scale) / scale;
}
// Rounds half to even, as the engine's own rounding does.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Saved counters may hold any int, so their sums stop at the int's ends instead of
// wrapping; any two ints (or a float rounded first) are exact as a double. NaN gives 0.
inline int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}
inline int AddClamped(int a, int b) { return ClampToInt(static_cast<double>(a) + static_cast<double>(b)); }
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Goes from 0 up to `length` and back as t grows.
inline float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Interpolates between two angles in degrees the shorter way round.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace dh::Mathf
