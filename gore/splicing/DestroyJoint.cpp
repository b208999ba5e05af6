/*
 * Looks for joints between two bodies from both sides, since either may own the joint, and uses an
 * anchored one as the origin of the pushes, with opposite torques for the two bodies.
 */
#include "gore/splicing/DestroyJoint.h"

#include "gore/splicing/DetachNow.h"
#include "gore/splicing/PushFromAnchor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void DestroyJoint::Reflect(TypeBuilder<DestroyJoint>& t) {
    t.Field("body", &DestroyJoint::body)
        .Field("connectedBody", &DestroyJoint::connectedBody)
        .Field("impulse", &DestroyJoint::impulse)
        .Field("torque", &DestroyJoint::torque);
}

void DestroyJoint::Activation(AreaDamage&) {
    Rigidbody2D* own = body.Get();
    Rigidbody2D* other = connectedBody.Get();
    listDestroy.clear();
    anchoredJoint.Reset(nullptr);
    if (own) {
        for (Joint2D* joint : own->GetGameObject().GetComponents<Joint2D>()) {
            // With connectedBody unset, other is null and this matches the joints of body that are
            // tied to no body.
            if (joint->ConnectedBody() != other) continue;
            if (auto* anchored = dynamic_cast<AnchoredJoint2D*>(joint)) anchoredJoint.Reset(anchored);
            else listDestroy.push_back(joint);
        }
    }
    if (other) {
        for (Joint2D* joint : other->GetGameObject().GetComponents<Joint2D>()) {
            if (joint->ConnectedBody() != own) continue;
            auto* anchored = dynamic_cast<AnchoredJoint2D*>(joint);
            // An anchored joint found on body takes precedence; one from this side is kept only
            // when there was none.
            if (anchored && !anchoredJoint) anchoredJoint.Reset(anchored);
            else listDestroy.push_back(joint);
        }
    }
    for (Joint2D* joint : listDestroy) DetachNow(*joint);
    listDestroy.clear();

    if ((impulse != 0 || torque != 0.0f) && anchoredJoint) {
        // The anchor is read once, while the joint still exists, so both bodies are pushed from
        // the same point.
        const Vector2 a = anchoredJoint->WorldAnchor();
        if (own) PushFromAnchor(*own, a, static_cast<float>(impulse), torque);
        if (other) PushFromAnchor(*other, a, static_cast<float>(impulse), -torque);
        DetachNow(*anchoredJoint);
    }
    InvokeListener();
    dh::Destroy(this);
}

}  // namespace dh
