#pragma once

#include <vector>

#include "animation/AnimatorSprite.h"
#include "platform/core/GameObject.h"
#include "weapons/WeaponBaseArrow.h"
#include "weapons/WeaponSound.h"

namespace dh {

// A rocket: flies straight from the muzzle, explodes once at its first contact (the
// cartridge's pellets are the blast) and shakes the camera for `timeSnake` seconds.
class WeaponRocket : public WeaponBaseArrow {
public:
    // The scene's one explosion and its child flip-books, made on first use.
    static Ref<AnimatorSprite> objectHitStage;
    static std::vector<Ref<AnimatorSprite>> animationExplode;
    // The offset the running shake puts on the camera, for a camera that places itself
    // each frame (a following camera adds it to where it follows).
    static Vector2 shakeCamera;

    float distanceSnake = 0.1f;
    float timeSnake = 0.5f;
    float periodSnake = 6.0f;
    WeaponSound soundHit;
    Vector2 slideExplode{};
    Ref<GameObject> objectExplode;
    float speedSnake = 0.0f;
    Vector3 startCamera{};
    float currentTimeSnake = 0.0f;
    float distRayHit = 1.5f;

    void OnShot(WeaponHands& weapon, WeaponCartridgeArrows& cartridge) override;
    void OnHitBullet(const HitBullet& hit) override;
    bool IsTriggerForShot(const Collider2D& collider) { return IsHitEntity(collider); }

    static void Reflect(TypeBuilder<WeaponRocket>& t);
    static void ResetStatics();

protected:
    void Step() override;
    void OnDestroy() override;

private:
    void Shake();
    void Explode();
};

}  // namespace dh
