#pragma once

#include <memory>
#include <vector>

#include "characters/EntityTriggers.h"
#include "platform/core/Vector.h"

namespace dh {

class Collider2D;
class IWeaponCartridgeEntity;

// The registry of what shots can hurt in the running world: the trigger colliders of every
// registered receiver, off between shots and switched on for the duration of one under
// the token of the owner that switched them. Its state belongs to the world.
class ShotTargetRegistry {
public:
    // Used entries form a compact prefix; the array grows one slot at a time and never shrinks.
    static const std::vector<std::unique_ptr<EntityTriggers>>& entities();
    static const std::vector<std::unique_ptr<EntityTriggers>>& tempList();
    // 0 while the triggers are off, else the token of their owner.
    static int idTriggers();

    static void AddEntityTriggers(IWeaponCartridgeEntity& entity);
    // Re-reads the entity's colliders, after its body was cut in two.
    static void UpdateEntityTriggers(const IWeaponCartridgeEntity& entity);
    static void RemoveEntityTriggers(const IWeaponCartridgeEntity& entity);
    static IWeaponCartridgeEntity* GetEntity(const Collider2D* collider);
    // The first owner keeps the triggers: other tokens change nothing.
    static void ActivateTriggers(int idShot);
    static void DeactivateTriggers(int idShot);

    // A shot that knows its rays: it takes the triggers like ActivateTriggers but wakes
    // none yet; each ray then wakes the entities it passes near (ActivateTriggersAlong),
    // so bodies out of every ray's way are neither switched on nor posed.
    static void ReserveTriggers(int idShot);
    // While the triggers are held: switches on every entity with a collider within a hit's
    // reach of the ray from `origin` along the unit `direction` over `distance` (0: the
    // point). Their contacts, and the parts a hit looks for around its contact, are then
    // all there as if every entity were on.
    static void ActivateTriggersAlong(Vector2 origin, Vector2 direction, float distance);
};

}  // namespace dh
