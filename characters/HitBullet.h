#pragma once

#include <cstdint>

#include "characters/ICartridgeWeapon.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "characters/ShotBullet.h"
#include "characters/WeaponSourceBullets.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace dh {

class WeaponCartridge;

// One ray meeting one collider: where, how hard, and whose body it was. Damage and push
// shrink or grow with the materials the ray has passed through before.
struct HitBullet {
    static std::int32_t numHits;
    static HitBullet lastHit;

    std::int32_t id = 0;
    ShotBullet bullet;
    RaycastHit2D raycastHit;
    Ref<Collider2D> collider;
    Vector2 localPoint{};
    float scaleDamage = 0.0f;
    float damage = 0.0f;
    float scaleMaterial = 0.0f;
    std::int32_t countHits = 0;
    float impulse = 0.0f;
    Vector2 impulseDirection{};
    Ref<ICartridgeWeapon> weapon;
    Ref<WeaponCartridge> cartridge;
    WeaponSourceBullets cartridgeRay;
    Ref<IWeaponCartridgeEntity> entity;
    std::int32_t idShot = 0;

    HitBullet() = default;
    // The record of a contact; becomes `lastHit`.
    HitBullet(WeaponCartridge* cartridge, const ShotBullet& bullet, ICartridgeWeapon* weapon,
              const WeaponSourceBullets& cartridgeRay, const RaycastHit2D& rayHit);

    // The ray ends here: its last allowed contact, or a material that stops bullets.
    bool StopBullet() const;
};

}  // namespace dh
