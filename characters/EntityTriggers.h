#pragma once

#include <vector>

#include "characters/IWeaponCartridgeEntity.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace dh {

// The colliders of one registered entity, switched on only while a shot is resolved.
class EntityTriggers {
public:
    explicit EntityTriggers(IWeaponCartridgeEntity& owner);

    Ref<IWeaponCartridgeEntity> entity;
    std::vector<Ref<Collider2D>> colliders;  // everything under the entity, inactive included

    void UpdateTriggers();
    // Switches the triggers that carry a physics material; others are never touched.
    void SetActiveTriggers(bool value);
};

}  // namespace dh
