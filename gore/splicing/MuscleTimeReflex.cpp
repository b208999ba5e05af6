/*
 * Counts down a random twitch time for one joint and kicks its body with a torque of random sign,
 * scaled by mass, when the countdown enters another step.
 */
#include "gore/splicing/MuscleTimeReflex.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace dh {

MuscleTimeReflex::MuscleTimeReflex(Joint2D& reflexJoint) {
    joint.Reset(&reflexJoint);
    body.Reset(reflexJoint.GetComponent<Rigidbody2D>());
    timeReflex = Random::Range(0.5f, 6.0f);
    sizeTimeStep = Random::Range(0.2f, 0.5f);
}

bool MuscleTimeReflex::UpdateReflex(float deltaTime) {
    const Joint2D* current = joint.Get();
    if (timeReflex <= 0.0f || !current || current->IsDestroying() || !current->IsEnabled()) {
        timeReflex = 0.0f;
        return false;
    }
    timeReflex -= deltaTime;
    // With 0.9 seconds left and steps of 0.4, k is 2; in short frames kicks follow at 1, at 0 and
    // at -1, once the time drops below zero. The next call then returns false.
    const int k = static_cast<int>(std::floor(timeReflex / sizeTimeStep));
    if (k != timeStep) {
        if (Rigidbody2D* kicked = body.Get()) {
            const float sign = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            kicked->AddTorque(sign * kicked->Mass() * static_cast<float>(Random::Range(ImpulseMin, ImpulseMax)));
        }
        timeStep = k;
    }
    return true;
}

void MuscleTimeReflex::Destroy() {
    // Zero time makes the next UpdateReflex return false; the joint component itself is not
    // destroyed.
    timeReflex = 0.0f;
    body.Reset(nullptr);
    joint.Reset(nullptr);
}

}  // namespace dh
