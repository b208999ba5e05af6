/*
 * Pushes one body along the line from the firing area's position to its centre of mass, then adds
 * a separate torque; without a body the listener is not invoked either.
 */
#include "gore/splicing/ImpulsePhysicBody.h"

#include <cmath>

#include "gore/areas/AreaDamage.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void ImpulsePhysicBody::Reflect(TypeBuilder<ImpulsePhysicBody>& t) {
    t.Field("body", &ImpulsePhysicBody::body)
        .Field("impulse", &ImpulsePhysicBody::impulse)
        .Field("torque", &ImpulsePhysicBody::torque);
}

void ImpulsePhysicBody::Activation(AreaDamage& firingArea) {
    Rigidbody2D* pushed = body.Get();
    if (!pushed) return;
    const Vector2 c = firingArea.GetWorldPosition();
    const Vector2 centre = pushed->WorldCenterOfMass();
    // With the area at (0, 0), the centre of mass at (3, 4) and impulse 10, the force is (6, 8).
    // Coinciding points give angle 0, a push along +x.
    const float phi = std::atan2(centre.y - c.y, centre.x - c.x);
    const float force = static_cast<float>(impulse);
    pushed->AddForceAtPosition({std::cos(phi) * force, std::sin(phi) * force}, c);
    pushed->AddTorque(torque);
    InvokeListener();
}

}  // namespace dh
