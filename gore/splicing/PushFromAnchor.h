#pragma once

#include "platform/core/Vector.h"

namespace dh {

class Rigidbody2D;

// Wakes a torn-off body out of kinematic control and pushes it away from the point where
// its joint held it: `force` along the line from `anchor` to its centre of mass, at the
// anchor, plus `torque`.
void PushFromAnchor(Rigidbody2D& body, Vector2 anchor, float force, float torque);

}  // namespace dh
