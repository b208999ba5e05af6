/*
 * Holds the flight rules that projectiles share. FixedUpdate calls Step, which a subclass
 * overrides to combine Fly with its own search for contacts, filtered by IsHitEntity. BeginFlight
 * has to run first, since it records the launch collider and the corpse rule that the filter
 * reads.
 */
#include "weapons/WeaponBaseArrow.h"

#include "characters/Entity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "weapons/WeaponCartridgeArrows.h"
#include "weapons/WeaponHands.h"

namespace dh {

void WeaponBaseArrow::Reflect(TypeBuilder<WeaponBaseArrow>& t) {
    t.Field("speed", &WeaponBaseArrow::speed)
        .Field("timerLive", &WeaponBaseArrow::timerLive)
        .Field("scaleGravity", &WeaponBaseArrow::scaleGravity)
        .Field("distLivedEntity", &WeaponBaseArrow::distLivedEntity);
}

void WeaponBaseArrow::OnShot(WeaponHands&, WeaponCartridgeArrows&) {}

void WeaponBaseArrow::OnHitBullet(const HitBullet&) {}

void WeaponBaseArrow::FixedUpdate() { Step(); }

void WeaponBaseArrow::BeginFlight(WeaponHands& w, WeaponCartridgeArrows& cartridge) {
    weapon = &w;
    cartridgeWeapon = &cartridge;
    const Vector3 p = GetTransform().Position();
    startHitCollider = Physics2D::OverlapPoint({p.x, p.y}, Physics2D::AllLayers);
    // Decided once at launch: corpses can be hit only if no living entity was near the muzzle
    // then.
    hitInDead = cartridge.HitToDead({p.x, p.y}, distLivedEntity);
}

void WeaponBaseArrow::Fly() {
    const float dt = Time::fixedDeltaTime;
    // Velocity changes before position, so the move already includes this step's gravity. Gravity
    // of -10, scale 0.25 and a 0.02 second step lower y speed by 0.05.
    currentSpeed.y += dt * scaleGravity * Physics2D::Gravity().y;
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    p.x += currentSpeed.x * dt;
    p.y += currentSpeed.y * dt;
    p.z = 0.0f;
    t.SetPosition(p);
}

bool WeaponBaseArrow::IsHitEntity(const Collider2D& collider) {
    if (startHitCollider && &startHitCollider->GetGameObject() == &collider.GetGameObject()) return false;
    entityHit = collider.GetGameObject().GetComponentInParent<Entity>();
    // A collider that belongs to no entity also counts as a hit.
    return !entityHit || hitInDead || !entityHit->isDead;
}

}  // namespace dh
