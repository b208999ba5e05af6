/*
 * Ties a joint component's life to the physics world and passes on its settings. Enabling adds it
 * and disabling removes it; a changed body or collision flag is reported through Rebuild, because
 * Box2D fixes both when a joint is created.
 */
#include "platform/physics/Joint2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

void Joint2D::Reflect(TypeBuilder<Joint2D>& t) {
    t.Field("connectedBody", &Joint2D::connectedBody)
        .Field("enableCollision", &Joint2D::enableCollision)
        .Field("breakForce", &Joint2D::breakForce)
        .Field("breakTorque", &Joint2D::breakTorque);
}

void Joint2D::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Joint2D::Rebuild() {
    // An unregistered joint only keeps its new settings in the fields.
    if (registered) PhysicsWorld::Get().Changed(*this);
}

Rigidbody2D* Joint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Rigidbody2D* Joint2D::ConnectedBody() const { return connectedBody.Get(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody = body;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool value) {
    enableCollision = value;
    Rebuild();
}

Vector2 Joint2D::ReactionForce() const {
    // Box2D stores impulses and wants the inverse step to turn them into a force: a step of 0.02
    // passes 50. The check on the step avoids a division by zero.
    return joint && Time::fixedDeltaTime > 0 ? FromB2(joint->GetReactionForce(1.0f / Time::fixedDeltaTime)) : Vector2{};
}

float Joint2D::ReactionTorque() const {
    return joint && Time::fixedDeltaTime > 0 ? joint->GetReactionTorque(1.0f / Time::fixedDeltaTime) : 0.0f;
}

}  // namespace dh
