#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint2D.h"

namespace dh {

// Holds a dead body's hinge almost rigid at the angle it died with, and gives it back its
// authored range later.
struct MuscleJointLimits {
    Ref<HingeJoint2D> joint;
    JointAngleLimits2D limits;     // as authored, min <= max
    JointAngleLimits2D newLimits;  // the stiff range applied

    MuscleJointLimits() = default;
    explicit MuscleJointLimits(HingeJoint2D& hinge);

    void ResetLimits() const;
};

}  // namespace dh
