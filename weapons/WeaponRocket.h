#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "weapons/CameraShake.h"
#include "weapons/WeaponBaseArrow.h"
#include "weapons/WeaponSound.h"

namespace dh {

// A rocket: flies straight from the muzzle, explodes once at its first contact (the
// cartridge's pellets are the blast) and shakes the camera for `timeSnake` seconds.
class WeaponRocket : public WeaponBaseArrow {
public:
    float distanceSnake = 0.1f;
    float timeSnake = 0.5f;
    float periodSnake = 6.0f;
    WeaponSound soundHit;
    Vector2 slideExplode{};
    Ref<GameObject> objectExplode;
    CameraShake shake;
    float distRayHit = 1.5f;

    void OnShot(WeaponHands& weapon, WeaponCartridgeArrows& cartridge) override;
    void OnHitBullet(const HitBullet& hit) override;
    bool IsTriggerForShot(const Collider2D& collider) { return IsHitEntity(collider); }

    static void Reflect(TypeBuilder<WeaponRocket>& t);

protected:
    void Step() override;
    void OnDestroy() override;
};

}  // namespace dh
