#pragma once

#include <memory>
#include <vector>

#include "characters/EntityTriggers.h"
#include "platform/core/DataAsset.h"

namespace dh {

class Collider2D;
class IWeaponCartridgeEntity;

// What a weapon fires. Holds the scene-wide registry of the entities whose trigger
// colliders bullets test: between shots the triggers are off, and a shot switches them
// on for its duration under its owner's token.
class WeaponCartridge : public DataAsset {
public:
    // Used entries form a compact prefix; the array grows one slot at a time and never shrinks.
    static std::vector<std::unique_ptr<EntityTriggers>> entities;
    static std::vector<std::unique_ptr<EntityTriggers>> tempList;
    static int idTriggers;

    static void AddEntityTriggers(IWeaponCartridgeEntity& entity);
    static void UpdateEntityTriggers(const IWeaponCartridgeEntity& entity);
    static void RemoveEntityTriggers(const IWeaponCartridgeEntity& entity);
    static IWeaponCartridgeEntity* GetEntity(const Collider2D* collider);
    static void ActivateTriggers(int idShot);
    static void DeactivateTriggers(int idShot);

    static void ResetRegistry();
};

}  // namespace dh
