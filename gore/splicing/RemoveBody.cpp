/*
 * Queues either its own object or the firing area's for destruction; the listener is invoked only
 * in the second case, because the first returns early.
 */
#include "gore/splicing/RemoveBody.h"

#include "gore/areas/AreaDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void RemoveBody::Reflect(TypeBuilder<RemoveBody>& t) { t.Field("objectDestroy", &RemoveBody::objectDestroy); }

void RemoveBody::Activation(AreaDamage& firingArea) {
    if (objectDestroy == ObjectDestroy::Current) {
        dh::Destroy(&GetGameObject());
        return;
    }
    dh::Destroy(&firingArea.GetGameObject());
    InvokeListener();
}

}  // namespace dh
