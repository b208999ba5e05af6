/*
 * Passes the firing area to the scene-bound calls, then this component to the listeners added in
 * code.
 */
#include "gore/areas/EventActivationArea.h"

#include "gore/areas/AreaDamage.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void EventActivationArea::Reflect(TypeBuilder<EventActivationArea>& t) {
    t.Field("oneArea", &EventActivationArea::oneArea).Field("activation", &EventActivationArea::activation);
}

void EventActivationArea::Activation(AreaDamage& firingArea) {
    activation.Invoke(&firingArea);
    InvokeListener();
    // Comes last, because the listeners receive this component and may read it.
    if (oneArea) dh::Destroy(this);
}

}  // namespace dh
