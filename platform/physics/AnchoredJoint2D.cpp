/*
 * Keeps a joint's two anchors in object space and turns them into Box2D body points when the joint
 * is built. Each setter stores its value first and then calls Rebuild.
 */
#include "platform/physics/AnchoredJoint2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

void AnchoredJoint2D::Reflect(TypeBuilder<AnchoredJoint2D>& t) {
    t.Field("anchor", &AnchoredJoint2D::anchor)
        .Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor);
}

void AnchoredJoint2D::SetAnchor(Vector2 value) {
    anchor = value;
    Rebuild();
}

void AnchoredJoint2D::SetConnectedAnchor(Vector2 value) {
    connectedAnchor = value;
    // Left on, the automatic mode would overwrite the value just given the next time Anchors runs.
    autoConfigureConnectedAnchor = false;
    Rebuild();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor = value;
    Rebuild();
}

Vector2 AnchoredJoint2D::WorldAnchor() const { return GetTransform().TransformPoint(anchor); }

AnchoredJoint2D::BodyAnchors AnchoredJoint2D::Anchors(const b2Body& own, const b2Body& other) {
    const Vector2 ownWorld = WorldAnchor();
    const Rigidbody2D* connected = ConnectedBody();
    Vector2 otherWorld;
    if (autoConfigureConnectedAnchor) {
        otherWorld = ownWorld;
        // The result is stored in the field, so ConnectedAnchor() afterwards returns the resolved
        // point, in world space if no body is connected.
        connectedAnchor = connected ? connected->GetTransform().InverseTransformPoint(ownWorld) : ownWorld;
    } else {
        otherWorld = connected ? connected->GetTransform().TransformPoint(connectedAnchor) : connectedAnchor;
    }
    // Both points go through world space because a Box2D body has position and rotation but no
    // scale, unlike the object's transform.
    return {FromB2(own.GetLocalPoint(ToB2(ownWorld))), FromB2(other.GetLocalPoint(ToB2(otherWorld)))};
}

}  // namespace dh
