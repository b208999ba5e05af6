/*
 * Holds the limits on how many bodies a ray may hit and how far apart, draws a hit count and tests
 * distances.
 */
#include "characters/HitsBullet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void HitsBullet::Reflect(RecordFields<HitsBullet>& r) {
    r.Field("modeHit", &HitsBullet::modeHit)
        .Field("numsMin", &HitsBullet::numsMin)
        .Field("numsMax", &HitsBullet::numsMax)
        .Field("distHitsMin", &HitsBullet::distHitsMin)
        .Field("distHitsMax", &HitsBullet::distHitsMax);
}

// Counts below 1 become 1 and distances lose their sign, so -3 is kept as 3.
HitsBullet::HitsBullet(std::int32_t numsMin_, std::int32_t numsMax_, float distHitsMin_, float distHitsMax_,
                       ModeHit modeHit_)
    : modeHit(modeHit_),
      numsMin(std::max(1, numsMin_)),
      numsMax(std::max(1, numsMax_)),
      distHitsMin(std::fabs(distHitsMin_)),
      distHitsMax(std::fabs(distHitsMax_)) {}

int HitsBullet::GetRandomNumHits() {
    // Clamped again because the fields are public and can change after construction. Limits 2 and
    // 4 draw from 2, 3 and 4.
    numsMin = std::max(1, numsMin);
    numsMax = std::max(1, numsMax);
    // Both ends included; an inverted range gives numsMin.
    return Random::Range(numsMin, numsMax + 1);
}

bool HitsBullet::IsHitRangeDist(float distFirstHit, float distCurrentHit) const {
    // With limits 0 and 3 and a first hit at 5, a contact at 7 passes and one at 9 does not.
    const float d = distCurrentHit - distFirstHit;
    return distHitsMin <= d && d <= distHitsMax;
}

}  // namespace dh
