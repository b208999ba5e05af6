#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class Collider2D;
class Rigidbody2D;

// What a behaviour hears of a contact between its collider and another one.
struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<Collider2D> otherCollider;  // the listener's own collider
    Ref<Rigidbody2D> rigidbody;     // the other collider's body, if any
    std::vector<Vector2> contacts;  // world points; empty when the contact ended
    Vector2 relativeVelocity{};     // the other body's velocity relative to the own one
};

}  // namespace dh
