#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "platform/physics/Collider2D.h"

namespace dh {

class Entity;
class WeaponCartridgeArrows;
class WeaponHands;
struct HitBullet;

// Something a weapon launches: it flies under reduced gravity by its own step, sweeps
// ahead with a ray, and on a contact asks its cartridge to resolve a shot from where it
// is; the cartridge hands the hits back.
class WeaponBaseArrow : public Behaviour {
public:
    float speed = 80.0f;
    float timerLive = 3.0f;
    float scaleGravity = 0.25f;
    float distLivedEntity = 20.0f;
    bool hitInDead = true;
    Vector2 currentSpeed{};
    Ref<WeaponHands> weapon;
    Ref<WeaponCartridgeArrows> cartridgeWeapon;
    Ref<Collider2D> startHitCollider;
    Ref<Entity> entityHit;

    virtual void OnShot(WeaponHands& weapon, WeaponCartridgeArrows& cartridge);
    virtual void OnHitBullet(const HitBullet& hit);

    // The launch collider is never hit; corpses only when `hitInDead`. Remembers the
    // entity of the collider in `entityHit`.
    bool IsHitEntity(const Collider2D& collider);

    static void Reflect(TypeBuilder<WeaponBaseArrow>& t);

protected:
    void FixedUpdate() override;
    // One physics step of the projectile.
    virtual void Step() {}
    // Remembers the launch and finds the launch collider and the corpse rule.
    void BeginFlight(WeaponHands& weapon, WeaponCartridgeArrows& cartridge);
    // Gravity and movement of one step.
    void Fly();
};

}  // namespace dh
