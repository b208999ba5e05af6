#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class Collider2D;
class Rigidbody2D;

// One contact of a ray with a collider. A collider that contains the ray's origin is met
// at distance 0, at the origin, with the normal against the ray.
struct RaycastHit2D {
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;
    float fraction = 0.0f;  // distance / the ray's length
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;  // the collider's body; missing for static colliders

    explicit operator bool() const { return collider.GetObject() != nullptr; }
};

}  // namespace dh
