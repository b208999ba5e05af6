/*
 * Detaches colliders on the object of `body` when the area fires, then calls the listener, which
 * also runs when `body` is unset.
 */
#include "gore/splicing/SpliceTriggers.h"

#include "gore/splicing/DetachNow.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void SpliceTriggers::Reflect(TypeBuilder<SpliceTriggers>& t) {
    t.Field("body", &SpliceTriggers::body).Field("lineSplice", &SpliceTriggers::lineSplice);
}

void SpliceTriggers::Activation(AreaDamage&) {
    if (const Collider2D* collider = body.Get()) {
        colliders2D = collider->GetGameObject().GetComponents<Collider2D>();
        // Only the offset is compared, not the collider's extent; one exactly on the line stays.
        for (Collider2D* c : colliders2D)
            if (c->Offset().y > lineSplice) DetachNow(*c);
        colliders2D.clear();
    }
    InvokeListener();
}

}  // namespace dh
