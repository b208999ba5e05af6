/*
 * Narrows a hinge's limits to one degree at its present angle and remembers the sorted authored
 * range, which ResetLimits writes back if the hinge still exists.
 */
#include "gore/splicing/MuscleJointLimits.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

MuscleJointLimits::MuscleJointLimits(HingeJoint2D& hinge) {
    joint.Reset(&hinge);
    const JointAngleLimits2D authored = hinge.Limits();
    limits.min = std::min(authored.min, authored.max);
    limits.max = std::max(authored.min, authored.max);
    newLimits = limits;
    const Rigidbody2D* connected = hinge.ConnectedBody();
    if (!connected) return;
    float r = Mathf::DeltaAngle(hinge.GetTransform().Rotation(), connected->GetTransform().Rotation());
    if (r <= -180.0f) r += 360.0f;
    // A hinge at 10 degrees, its connected body at 40 and limits of -20 to 60 give r = 30, so 30
    // to 31 is applied. An angle outside the range leaves the hinge as authored.
    if (r >= limits.min && r <= limits.max) {
        newLimits = {r, r + 1.0f};
        hinge.SetLimits(newLimits);
    }
}

void MuscleJointLimits::ResetLimits() const {
    if (HingeJoint2D* hinge = joint.Get()) hinge->SetLimits(limits);
}

}  // namespace dh
