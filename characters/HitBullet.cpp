/*
 * Builds the record of one contact from the ray, the weapon and the struck collider, then
 * publishes it as lastHit. The next contact reads lastHit to scale its damage and to count the
 * bodies met by the same ray, so the contacts of a ray must be built one after another, in the
 * order it meets them.
 */
#include "characters/HitBullet.h"

#include <algorithm>
#include <cmath>

#include "characters/ShotTargetRegistry.h"
#include "characters/WeaponCartridge.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace dh {

std::int32_t HitBullet::numHits = hitCounterStart;
HitBullet HitBullet::lastHit;

HitBullet::HitBullet(WeaponCartridge* cartridge_, const ShotBullet& bullet_, ICartridgeWeapon* weapon_,
                     const WeaponSourceBullets& cartridgeRay_, const RaycastHit2D& rayHit)
    : id(++numHits), bullet(bullet_), raycastHit(rayHit), collider(rayHit.collider), cartridgeRay(cartridgeRay_) {
    weapon.Reset(weapon_);
    cartridge.Reset(cartridge_);
    const int magazine = weapon_ ? weapon_->CurrentMagazine() : 0;
    // Whole seconds plus 1000 per round in the magazine: at 12.7 s with 5 rounds this is 5012.
    idShot = static_cast<std::int32_t>(std::floor(Time::time)) + magazine * 1000;
    const Collider2D* hitCollider = collider.Get();
    localPoint = hitCollider ? hitCollider->GetTransform().InverseTransformPoint(rayHit.point) : rayHit.point;
    entity.Reset(ShotTargetRegistry::GetEntity(hitCollider));

    const PhysicsMaterial2D* material = hitCollider ? hitCollider->SharedMaterial() : nullptr;
    const std::vector<PhysicsMaterialMultiply>& factors = cartridgeRay.damageMultiply;
    scaleDamage = PhysicsMaterialMultiply::GetScaleDamage(material, factors, lastHit, bullet);
    // A source always has at least one pellet, so a zero read from data cannot divide by 0.
    const auto pellets = static_cast<float>(std::max(1, cartridgeRay.bullets));
    // Each pellet carries an equal share: 40 damage over 8 pellets is 5, times scaleDamage.
    damage = scaleDamage * (cartridgeRay.damage / pellets);
    impulse = scaleDamage * (cartridgeRay.impulse / pellets);
    impulseDirection = bullet.rayDirection * impulse;
    scaleMaterial = PhysicsMaterialMultiply::GetScaleDamage(material, factors);
    // Another ray's id starts the count again at 1.
    countHits = bullet.id == lastHit.bullet.id ? lastHit.countHits + 1 : 1;
    // Must stay last: scaleDamage and countHits above need the previous contact.
    lastHit = *this;
}

bool HitBullet::StopBullet() const {
    if (countHits == bullet.maxHits) return true;
    const Collider2D* hitCollider = collider.Get();
    return PhysicsMaterialMultiply::StopBullet(hitCollider ? hitCollider->SharedMaterial() : nullptr,
                                               cartridgeRay.damageMultiply);
}

}  // namespace dh
