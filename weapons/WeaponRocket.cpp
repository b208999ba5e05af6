/*
 * Flies a rocket until a ray meets a collider it accepts, then lets the cartridge deliver the
 * blast. OnShot places it at the muzzle and takes the first step; Step moves it, checks for
 * contact and counts down its life. OnHitBullet hides the sprite and starts the sound, explosion
 * and camera shake, which Step keeps advancing on the invisible rocket until its life ends.
 */
#include "weapons/WeaponRocket.h"

#include <cmath>

#include "characters/HitBullet.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ExplosionStage.h"
#include "weapons/WeaponCartridgeArrows.h"
#include "weapons/WeaponHands.h"

namespace dh {

void WeaponRocket::Reflect(TypeBuilder<WeaponRocket>& t) {
    t.Field("distanceSnake", &WeaponRocket::distanceSnake)
        .Field("timeSnake", &WeaponRocket::timeSnake)
        .Field("periodSnake", &WeaponRocket::periodSnake)
        .Field("soundHit", &WeaponRocket::soundHit)
        .Field("slideExplode", &WeaponRocket::slideExplode)
        .Field("objectExplode", &WeaponRocket::objectExplode)
        .Field("distRayHit", &WeaponRocket::distRayHit);
}

void WeaponRocket::OnShot(WeaponHands& w, WeaponCartridgeArrows& cartridge) {
    Transform& t = GetTransform();
    const Vector2 muzzle = w.GetPositionBolt();
    // Position and rotation come first, because the speed is taken from the rotated Right vector.
    t.SetPosition({muzzle.x, muzzle.y, 0.0f});
    t.SetRotation(w.GetAngleBolt());
    currentSpeed = t.Right() * speed;
    BeginFlight(w, cartridge);
    Step();
}

void WeaponRocket::Step() {
    shake.Step();
    WeaponCartridgeArrows* cartridge = cartridgeWeapon.Get();
    if (currentSpeed.x != 0.0f || currentSpeed.y != 0.0f) {
        if (cartridge) cartridge->ActivateTriggers();
        Fly();
        const float dt = Time::fixedDeltaTime;
        // Two steps' travel doubled and rounded would overshoot, so this is one step's travel
        // rounded up to a half unit: speed 40 at 0.02 s covers 0.8 and gives 1.0.
        distRayHit = std::ceil(speed * dt * 2.0f) * 0.5f;
        Transform& t = GetTransform();
        const Vector3 p = t.Position();
        const Vector2 direction = t.Right();
        const unsigned mask = cartridge ? cartridge->sourceBullets.layerBodies.value : Physics2D::DefaultRaycastLayers;
        // Looks at all contacts, so a collider the filter refuses does not hide one behind it.
        for (const RaycastHit2D& contact : Physics2D::RaycastAll({p.x, p.y}, direction, distRayHit, mask)) {
            if (!contact.collider || !IsTriggerForShot(*contact.collider)) continue;
            // Zero speed closes the flight branch for later steps, so the cartridge is fired once.
            currentSpeed = {};
            // Backs away from the contact against the flight direction.
            const Vector2 at = contact.point - Vector2{direction.x * slideExplode.x, direction.y * slideExplode.y};
            t.SetPosition({at.x, at.y, 0.0f});
            if (cartridge) cartridge->ShotArrow(*this, distLivedEntity);
            break;
        }
    }
    timerLive -= Time::fixedDeltaTime;
    if (timerLive <= 0.0f) Destroy(&GetGameObject());
}

void WeaponRocket::OnDestroy() {
    // A rocket removed while it shakes the camera puts the camera back first.
    shake.Stop();
}

// The running shake doubles as the mark that the explosion has begun, so further hits do not
// repeat it. The sprite is hidden and the object kept, since the shake needs Step.
void WeaponRocket::OnHitBullet(const HitBullet&) {
    if (shake.IsRunning()) return;
    startHitCollider.Reset();
    if (auto* r = GetComponent<SpriteRenderer>()) r->SetEnabled(false);
    shake.Begin(distanceSnake, periodSnake, timeSnake);
    if (WeaponHands* w = weapon.Get(); w && soundHit)
        if (AudioSource* source = w->WeaponAudioSource()) source->PlayOneShot(soundHit.Get());
    if (const GameObject* explosion = objectExplode.Get()) {
        const Vector3 p = GetTransform().Position();
        ExplosionStage::Play(*explosion, {p.x, p.y});
    }
}

}  // namespace dh
