#pragma once

#include <memory>
#include <vector>

#include "characters/EntityTriggers.h"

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
};

}  // namespace dh
