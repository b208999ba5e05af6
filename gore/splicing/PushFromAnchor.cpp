/*
 * Turns kinematic control off before pushing, since a kinematic body does not respond to forces or
 * torque.
 */
#include "gore/splicing/PushFromAnchor.h"

#include "platform/physics/Rigidbody2D.h"

namespace dh {

void PushFromAnchor(Rigidbody2D& body, Vector2 anchor, float force, float torque) {
    body.SetKinematic(false);
    body.AddForceAtPosition((body.WorldCenterOfMass() - anchor).Normalized() * force, anchor);
    body.AddTorque(torque);
}

}  // namespace dh
