#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

// Post-mortem twitches of one joint: a kick of torque every time the step index of the
// remaining twitch time changes.
struct MuscleTimeReflex {
    static constexpr int ImpulseMin = 150;
    static constexpr int ImpulseMax = 155;

    float timeReflex = 0.0f;
    Ref<Rigidbody2D> body;
    Ref<Joint2D> joint;
    int timeStep = 0;
    float sizeTimeStep = 0.0f;
    int currentTimeStep = 0;

    MuscleTimeReflex() = default;
    explicit MuscleTimeReflex(Joint2D& reflexJoint);

    // False once the twitching is over or the joint is gone or off.
    bool UpdateReflex(float deltaTime);
    void Destroy();
};

}  // namespace dh
