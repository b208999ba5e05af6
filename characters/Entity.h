#pragma once

#include <vector>

#include "characters/IWeaponCartridgeEntity.h"
#include "gore/areas/AreaDamage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/physics/Collider2D.h"

namespace dh {

class Material;
class Rigidbody2D;
class SpriteRenderer;

// Something shots can hurt: health, the damage areas of its body, its parts and its death.
// It owns the steps that every kind takes on a bullet contact (the parts near the contact
// get holes and a push); the kinds fill in what they do differently.
class Entity : public Behaviour, public IWeaponCartridgeEntity {
public:
    static void Reflect(TypeBuilder<Entity>& t);

    // No kind looks farther around a contact for the parts it hits.
    static constexpr float maxNearbyRadius = 0.3f;

    std::vector<Ref<AreaDamage>> areasCache;
    float health = 10.0f;
    std::vector<Ref<Collider2D>> collidersBody;
    bool isDead = false;
    float timeDeath = 0.0f;

    // The body's parts: a rigid body and the sprite drawn for it, same index, and the
    // material bullet holes are punched with.
    Ref<Material> materialHolesSkin;
    std::vector<Ref<Rigidbody2D>> rigidbodies;
    std::vector<Ref<SpriteRenderer>> spritesRigidbodies;

    // Living entities, and those that died in this hundredth of a second, are hit first.
    bool IsHighPriorityBullet() const override;
    virtual void Death();

    // IWeaponCartridgeEntity
    Transform& EntityTransform() const override { return GetTransform(); }
    GameObject& EntityObject() const override { return GetGameObject(); }
    void OnSwitchTriggers(bool) override {}
    bool CompareTag(std::string_view tag) const override;
    void OnHitBullet(const HitBullet& hitBullet) override;

    // Every damage area under the entity's object, inactive ones included; collected once.
    const std::vector<Ref<AreaDamage>>& areas();

    // Tests a world hit against every area with the area's own radius; with `idEvent`,
    // only areas that answer to that event.
    void HitTestArea(Vector2 point, float damage);
    void HitTestArea(Vector2 point, float damage, std::string_view idEvent);

    // max(0, health - damage), dying when it reaches 0; the two-argument form does not
    // store the result.
    float HealthDamage(float damage, float fromHealth);
    float HealthDamage(float damage);

    // Died in an earlier hundredth of a second.
    bool IsDeadFrame() const;

protected:
    // The steps of OnHitBullet that differ by kind, in their order. First the kind takes
    // the contact (score, damage) and says whether it hurts: only then are holes punched.
    virtual bool TakeHit(const HitBullet& hitBullet, const Collider2D& contact);
    // How far from the contact parts count as hit.
    virtual float NearbyRadius() const { return 0.0f; }
    // Whether a collider near the contact marks its part.
    virtual bool MarksPart(const GameObject& /*contact*/, const GameObject& /*near*/) const { return true; }
    virtual void OnHolePunched(SpriteRenderer& /*sprite*/) {}
    // Pushes the parts hit; `found` colliders lay near the contact (at least one).
    virtual void PushParts(const HitBullet& /*hitBullet*/, Vector2 /*point*/, int /*found*/) {}
    virtual void AfterHit(const HitBullet& /*hitBullet*/, const Collider2D& /*contact*/, bool /*hurts*/) {}

    // Scratch of the current contact: the colliders near it, and the indices of the
    // parts whose sprites they mark.
    std::vector<Collider2D*> colldersHit;
    std::vector<int> spritiesHit;

private:
    void MarkNearbyParts(const Collider2D& contact, Vector2 point, unsigned layers);
};

}  // namespace dh
