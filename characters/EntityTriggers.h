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
    bool IsActive() const { return active; }

    // Whether a ray from `origin` along the unit `direction` over `distance` passes within
    // `reach` of a collider a shot could meet (a trigger it switches, or one that is on),
    // where the transforms put them now. The box around them all is kept for the shot
    // numbered `shot`, so that later rays of it test only that.
    bool MeetsRay(Vector2 origin, Vector2 direction, float distance, float reach, unsigned shot);

private:
    bool active = false;
    Bounds2D reachBox{};
    unsigned reachShot = 0;  // the shot reachBox was measured for; 0 for none
};

}  // namespace dh
