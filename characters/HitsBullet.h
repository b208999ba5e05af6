#pragma once

#include <cstdint>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// How many bodies one ray of a bullet source may pass through, and how far apart.
struct HitsBullet {
    enum class ModeHit : std::int32_t {
        FIRST = 0,         // from the nearest body on, up to the limit
        RANDOM_ONCE = 1,   // exactly one randomly chosen body
        RANDOM_FIRST = 2,  // as RANDOM_ONCE, the first contact when the pick is an emptied slot
    };

    ModeHit modeHit = ModeHit::FIRST;
    std::int32_t numsMin = 1;
    std::int32_t numsMax = 1;
    float distHitsMin = 0.0f;
    float distHitsMax = 0.0f;

    HitsBullet() = default;
    HitsBullet(std::int32_t numsMin, std::int32_t numsMax, float distHitsMin, float distHitsMax, ModeHit modeHit);

    // Uniform in [numsMin, numsMax], after clamping both to at least 1.
    int GetRandomNumHits();
    bool IsHitRangeDist(float distFirstHit, float distCurrentHit) const;

    static void Reflect(RecordFields<HitsBullet>& r);
};

}  // namespace dh
