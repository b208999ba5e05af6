#pragma once

#include "characters/WeaponCartridge.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "weapons/WeaponBaseArrow.h"

namespace dh {

class Entity;
class WeaponHands;

// The cartridge of weapons that launch projectiles: each shot clones the projectile
// template at the muzzle, and the body triggers stay on while they fly. A projectile's
// contact is resolved like a bullet from the projectile's place, and every hit of it is
// handed back to that projectile.
class WeaponCartridgeArrows : public WeaponCartridge {
public:
    Ref<WeaponBaseArrow> originalArrow;
    int numArrows = 1;
    float angleScatter = 0.0f;
    float evenlySpread = 0.0f;
    float timeTriggers = 0.8f;
    float distHitArrow = 20.0f;
    Ref<WeaponHands> weapon;
    Ref<WeaponBaseArrow> arrowStage;
    Ref<WeaponBaseArrow> arrowHit;
    int idShotTrigger = -1994;
    float timeDeactive = 0.0f;  // game time at which the pending switch-off may act
    Ref<Entity> entity;

    void Shot(ICartridgeWeapon& weapon, float distToAim) override;
    void OnHitBullet(const HitBullet& hit) override;
    float GetScaleScoresBullet() const override;

    // Keeps the body triggers on under this cartridge's token.
    void ActivateTriggers();
    // Resolves the projectile's contact, or removes a projectile that flew too far.
    void ShotArrow(WeaponBaseArrow& arrow, float distToAim);
    // False when a living registered entity stands within `distLivedEntity` of `start`.
    static bool HitToDead(Vector2 start, float distLivedEntity);

    static void Reflect(TypeBuilder<WeaponCartridgeArrows>& t);
};

}  // namespace dh
