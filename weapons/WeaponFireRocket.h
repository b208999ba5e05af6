#pragma once

#include <string>
#include <vector>

#include "animation/AnimatorSprite.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/WeaponBaseArrow.h"

namespace dh {

// A gob of fire: clings to the body part it hits, leans against the body's motion,
// burns the body once after a while and flares out; on floor, walls or anything that
// is not a body it flares out at once.
class WeaponFireRocket : public WeaponBaseArrow {
public:
    // Every fire projectile alive, for merging flames that land on one spot.
    static std::vector<Ref<WeaponFireRocket>>& OnStage();

    Vector2 slideExplode{};
    Ref<Material> renderMaterialHit;
    Ref<PhysicsMaterial2D> floorWall;
    float damage = 0.0f;
    std::string eventArea;
    float speedMoveRotate = 0.1f;
    float speedRotateFire = 2.0f;
    float distRayHit = 1.0f;
    Ref<SpriteRenderer> renderBodyHit;
    Vector2 deltaPosition{};
    Vector2 lastPosition{};
    float angleMove = 0.0f;
    Ref<SpriteRenderer> render;
    Ref<AnimatorSprite> animationSprite;
    float hitScale = 1.0f;
    float timeDamage = 0.0f;
    float distPosition = 0.0f;
    float disableAngle = 0.0f;
    // Scale gained per second in flight, so the stream widens as it goes, and while
    // clinging, so the fire spreads over the body it burns.
    float spreadFlying = 0.0f;
    float spreadBurning = 0.0f;

    void OnShot(WeaponHands& weapon, WeaponCartridgeArrows& cartridge) override;
    void OnHitBullet(const HitBullet& hit) override;

    static void Reflect(TypeBuilder<WeaponFireRocket>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Step() override;

private:
    bool attached = false;
    float size = 1.0f;  // the scale drawn at the shot
    float age = 0.0f;   // seconds since the shot

    // The scale spread to so far, before any flare-out.
    float Grown() const;
    void Spread();

    void StepFlying();
    void StepAttached();
    // Flames closer than 0.3 on the same body part are one flame.
    void MergeFlames();
};

}  // namespace dh
