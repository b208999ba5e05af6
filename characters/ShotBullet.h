#pragma once

#include <cstdint>

#include "platform/core/Vector.h"

namespace dh {

// Where the ray and hit counters start, far below 0 so numbers stay unique all run long.
inline constexpr std::int32_t hitCounterStart = -360000000;

// One ray of one shot.
struct ShotBullet {
    static std::int32_t numCreatedBullets;

    std::int32_t id = 0;
    float angle = 0.0f;  // radians
    Vector2 rayPosition{};
    Vector2 rayDirection{};
    std::int32_t maxHits = 0;

    ShotBullet() = default;
    // A new ray with the next number.
    ShotBullet(std::int32_t maxHits, Vector2 rayPosition, float angle);
};

}  // namespace dh
