#pragma once

#include <string>
#include <vector>

#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/WeaponBaseArrow.h"

namespace dh {

// An arrow or bolt: sticks into flesh and rides along with the body part it hit, with
// its tip drawn buried; anything else knocks it away as a tumbling body.
class WeaponArrow : public WeaponBaseArrow {
public:
    Ref<PhysicsMaterial2D> materialBody;
    float floor = 0.0f;
    Vector2 pointTip{};
    Ref<Sprite> spriteHit;
    float distRayHit = 0.0f;
    Ref<SpriteRenderer> render;
    Ref<SpriteRenderer> renderBody;
    Ref<Rigidbody2D> body;
    std::vector<Ref<Collider2D>> colliders;
    bool isHited = false;

    void OnShot(WeaponHands& weapon, WeaponCartridgeArrows& cartridge) override;
    void OnHitBullet(const HitBullet& hit) override;
    virtual void OnHitEntity(const HitBullet& hit);
    virtual void OnHitArmor();

    static void Reflect(TypeBuilder<WeaponArrow>& t);

protected:
    void Step() override;
};

}  // namespace dh
