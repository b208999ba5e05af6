/*
 * Both limits grow linearly with the ragdoll limit: 5 ragdolls allow 20 and 15.
 */
#include "gore/blood/BloodLimits.h"

#include "gore/blood/Blood.h"
#include "gore/blood/Meat.h"

namespace dh {

void BloodLimits::Apply(bool effectsHitBullet, std::int32_t maxRagdolls) {
    Blood::max = effectsHitBullet ? 4 * maxRagdolls : 0;
    Meat::max = effectsHitBullet ? 3 * maxRagdolls : 0;
}

}  // namespace dh
