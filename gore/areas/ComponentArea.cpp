/*
 * Supplies empty hooks for components to override and finds the area that lists a component.
 */
#include "gore/areas/ComponentArea.h"

#include "gore/areas/AreaDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void ComponentArea::Reflect(TypeBuilder<ComponentArea>& t) {
    t.Field("area", &ComponentArea::area)
        .Field("eventArea", &ComponentArea::eventArea)
        .Field("listEvents", &ComponentArea::listEvents);
}

void ComponentArea::OnStartArea(AreaDamage&) {}

void ComponentArea::Activation(AreaDamage&) {}

// `area` only leads to the object. The result may be another area there, and is null when `area`
// is empty or none lists this component.
AreaDamage* ComponentArea::GetConnectedArea() const {
    const AreaDamage* own = area.Get();
    if (!own) return nullptr;
    for (AreaDamage* candidate : own->GetGameObject().GetComponents<AreaDamage>())
        if (candidate->IsConnected(*this)) return candidate;
    return nullptr;
}

}  // namespace dh
