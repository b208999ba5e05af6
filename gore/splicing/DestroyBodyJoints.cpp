/*
 * Collects the joints on or connected to one body, keeps the first hinge aside and detaches the
 * rest, then uses that hinge's anchor and two bodies for the push before detaching it too.
 */
#include "gore/splicing/DestroyBodyJoints.h"

#include "gore/splicing/DetachNow.h"
#include "gore/splicing/PushFromAnchor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void DestroyBodyJoints::Reflect(TypeBuilder<DestroyBodyJoints>& t) {
    t.Field("body", &DestroyBodyJoints::body)
        .Field("impulse", &DestroyBodyJoints::impulse)
        .Field("torque", &DestroyBodyJoints::torque);
}

void DestroyBodyJoints::Activation(AreaDamage&) {
    hingleJoint.Reset(nullptr);
    listDestroy.clear();
    Rigidbody2D* freed = body.Get();
    if (freed) {
        const GameObject* parent = freed->GetGameObject().Parent();
        // With no parent to bound the search it covers the whole scene, since a joint that holds
        // the body may sit on another object.
        listDestroy = parent ? parent->GetComponentsInChildren<Joint2D>(true) : FindObjectsOfType<Joint2D>(true);
    }
    for (Joint2D* joint : listDestroy) {
        // An unset body leaves the list empty, so freed is not null here.
        if (&joint->GetGameObject() != &freed->GetGameObject() && joint->ConnectedBody() != freed) continue;
        auto* hinge = dynamic_cast<HingeJoint2D*>(joint);
        if (hinge && !hingleJoint) hingleJoint.Reset(hinge);
        else DetachNow(*joint);
    }
    listDestroy.clear();

    if ((impulse != 0 || torque != 0.0f) && hingleJoint) {
        // From here body refers to the hinge's owner, which may be the neighbour of the freed
        // part.
        if (auto* own = hingleJoint->GetComponent<Rigidbody2D>()) body.Reset(own);
        const Vector2 a = hingleJoint->WorldAnchor();
        if (Rigidbody2D* pushed = body.Get()) PushFromAnchor(*pushed, a, static_cast<float>(impulse), torque);
        Rigidbody2D* connected = hingleJoint->ConnectedBody();
        if (connected && connected->IsSimulated() && connected->IsActiveAndEnabled())
            PushFromAnchor(*connected, a, static_cast<float>(impulse), -torque);
    }
    if (hingleJoint) DetachNow(*hingleJoint);
    InvokeListener();
    dh::Destroy(this);
}

}  // namespace dh
