#pragma once

#include <string_view>

namespace dh {

class GameObject;
class Transform;
struct HitBullet;

// Something a bullet can hurt: it owns trigger colliders registered with the cartridges
// and receives the hits on them.
class IWeaponCartridgeEntity {
public:
    virtual ~IWeaponCartridgeEntity() = default;

    virtual Transform& EntityTransform() const = 0;
    virtual GameObject& EntityObject() const = 0;
    // The shot triggers of the scene were switched on or off.
    virtual void OnSwitchTriggers(bool value) = 0;
    virtual bool IsHighPriorityBullet() const = 0;
    virtual bool CompareTag(std::string_view tag) const = 0;
    virtual void OnHitBullet(const HitBullet& hitBullet) = 0;
};

}  // namespace dh
