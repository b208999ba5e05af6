#pragma once

#include "platform/physics/Collision2D.h"

namespace dh {

class Collider2D;

// Implemented by a behaviour that wants to hear of the contacts of the colliders on its
// object (or, for a body, of all colliders of the body). Called after the physics step
// in which the contact began or ended, on live behaviours only. Triggers report to the
// Trigger methods, with the other collider.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace dh
