/*
 * Launches projectiles and later resolves their contacts as bullets. Shot clones the template at
 * the muzzle and hands each clone this cartridge; on a contact the clone calls ShotArrow, which
 * fires a bullet from the clone's place, and the hits return to it through arrowHit. Each shot
 * also turns the body triggers on and starts a routine that turns them off after the latest
 * deadline.
 */
#include "weapons/WeaponCartridgeArrows.h"

#include <algorithm>

#include "characters/Entity.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "characters/ShotTargetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "weapons/WeaponHands.h"

namespace dh {

namespace {

// Switches the triggers off when no later launch has moved the deadline on.
Routine SwitchOffTriggers(Ref<WeaponCartridgeArrows> cartridge, float seconds) {
    co_await WaitSeconds(seconds);
    // With timeTriggers 0.8 and shots at 0 and 0.5 s, the first routine wakes at 0.8, finds the
    // deadline at 1.3 and leaves the triggers on; the second one acts.
    if (cartridge && Time::time >= cartridge->timeDeactive)
        ShotTargetRegistry::DeactivateTriggers(cartridge->idShotTrigger);
}

}  // namespace

void WeaponCartridgeArrows::Reflect(TypeBuilder<WeaponCartridgeArrows>& t) {
    t.Field("originalArrow", &WeaponCartridgeArrows::originalArrow)
        .Field("numArrows", &WeaponCartridgeArrows::numArrows)
        .Field("angleScatter", &WeaponCartridgeArrows::angleScatter)
        .Field("evenlySpread", &WeaponCartridgeArrows::evenlySpread)
        .Field("timeTriggers", &WeaponCartridgeArrows::timeTriggers)
        .Field("distHitArrow", &WeaponCartridgeArrows::distHitArrow);
}

void WeaponCartridgeArrows::ActivateTriggers() { ShotTargetRegistry::ActivateTriggers(idShotTrigger); }

void WeaponCartridgeArrows::Shot(ICartridgeWeapon& launcher, float) {
    auto* hands = dynamic_cast<WeaponHands*>(&launcher);
    if (!hands) return;
    // Set before ActivateTriggers, which uses it as the token.
    idShotTrigger = InstanceId();
    ActivateTriggers();
    weapon = hands;
    numArrows = std::max(1, numArrows);
    if (originalArrow) {
        const GameObject& original = originalArrow->GetGameObject();
        for (int k = 0; k < numArrows; ++k) {
            const Vector2 muzzle = hands->GetPositionBolt();
            // The spread angle comes back in radians, while the clone's rotation is given in
            // degrees.
            const float angle = GetAngle(hands->GetAngleBolt(), angleScatter * hands->scaleAngleScatter, evenlySpread,
                                         k, numArrows) *
                                Mathf::Rad2Deg;
            GameObject* copy = Instantiate(original, {muzzle.x, muzzle.y, 0.0f}, angle);
            arrowStage = copy->GetComponent<WeaponBaseArrow>();
            if (arrowStage) arrowStage->OnShot(*hands, *this);
        }
    }
    // The triggers stay on until `timeTriggers` after the last launch; earlier
    // switch-offs find the deadline moved and do nothing.
    timeDeactive = Time::time + timeTriggers;
    hands->StartRoutine(SwitchOffTriggers(Ref<WeaponCartridgeArrows>(this), timeTriggers));
}

void WeaponCartridgeArrows::ShotArrow(WeaponBaseArrow& arrow, float distToAim) {
    WeaponHands* launcher = weapon.Get();
    const Vector3 at = arrow.GetTransform().Position();
    // Measured from where the muzzle is now, not from where the launch took place. A projectile
    // whose weapon is gone is removed as well.
    if (!launcher || Vector2::Distance({at.x, at.y}, launcher->GetPositionBolt()) > distHitArrow) {
        Destroy(&arrow.GetGameObject());
        return;
    }
    // Held just for the ShotBullet call, so that OnHitBullet knows which projectile the hits
    // belong to.
    arrowHit = &arrow;
    ShotBullet(sourceBullets, *launcher, {at.x, at.y}, arrow.GetTransform().Rotation(), distToAim);
    arrowHit.Reset();
}

void WeaponCartridgeArrows::OnHitBullet(const HitBullet& hit) {
    if (WeaponBaseArrow* arrow = arrowHit.Get()) arrow->OnHitBullet(hit);
}

float WeaponCartridgeArrows::GetScaleScoresBullet() const {
    // One bullet and one projectile give 1/2, one bullet and five projectiles 1/6.
    return 1.0f / static_cast<float>(std::max(1, sourceBullets.bullets) + std::max(1, numArrows));
}

bool WeaponCartridgeArrows::HitToDead(Vector2 start, float distLivedEntity) {
    for (const auto& slot : ShotTargetRegistry::entities()) {
        // Reading ends at the first empty slot, so the registry has to keep its entries packed at
        // the front.
        if (!slot) break;
        const IWeaponCartridgeEntity* registered = slot->entity.Get();
        const auto* living = dynamic_cast<const Entity*>(registered);
        if (!living || living->isDead) continue;
        const Vector3 p = registered->EntityTransform().Position();
        if (Vector2::Distance({p.x, p.y}, start) < distLivedEntity) return false;
    }
    return true;
}

}  // namespace dh
