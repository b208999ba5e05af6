/*
 * Scales both pool sizes with the ragdoll limit: 5 ragdolls give 20 blood drops and 15 pieces of
 * meat, and switched-off effects give 0.
 */
#include "gore/blood/BloodLimits.h"

#include "gore/blood/Blood.h"
#include "gore/blood/Meat.h"

namespace dh {

void BloodLimits::Apply(bool effectsHitBullet, std::int32_t maxRagdolls) {
    Blood::Max() = effectsHitBullet ? 4 * maxRagdolls : 0;
    Meat::Max() = effectsHitBullet ? 3 * maxRagdolls : 0;
}

}  // namespace dh
