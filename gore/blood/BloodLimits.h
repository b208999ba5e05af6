#pragma once

#include <cstdint>

namespace dh {

// Sizes the blood and meat pools from the player's hit-effects option and ragdoll limit.
class BloodLimits {
public:
    static void Apply(bool effectsHitBullet, std::int32_t maxRagdolls);
};

}  // namespace dh
