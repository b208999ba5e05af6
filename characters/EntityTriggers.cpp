/*
 * Gathers an entity's colliders and switches its shot triggers, then tells the entity.
 */
#include "characters/EntityTriggers.h"

#include "platform/core/GameObject.h"

namespace dh {

EntityTriggers::EntityTriggers(IWeaponCartridgeEntity& owner) : entity(&owner) { UpdateTriggers(); }

void EntityTriggers::UpdateTriggers() {
    // Rebuilt from scratch, so a repeated call leaves no duplicates, and a lost owner leaves the
    // list empty.
    colliders.clear();
    IWeaponCartridgeEntity* owner = entity.Get();
    if (!owner) return;
    for (Collider2D* c : owner->EntityObject().GetComponentsInChildren<Collider2D>(true)) colliders.emplace_back(c);
}

void EntityTriggers::SetActiveTriggers(bool value) {
    for (const Ref<Collider2D>& c : colliders)
        if (c && c->IsTrigger() && c->SharedMaterial()) c->SetEnabled(value);
    if (IWeaponCartridgeEntity* owner = entity.Get()) owner->OnSwitchTriggers(value);
}

}  // namespace dh
