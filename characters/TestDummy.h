#pragma once

#include <vector>

#include "characters/CorpseRing.h"
#include "characters/Entity.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class Material;
class Rigidbody2D;
class SpriteRenderer;

// A target body for practice: bullets punch holes into it, a kick knocks it down, and it
// keeps its own corpse limit and kill counter. Its parts hang still (kinematic) until it
// falls.
class TestDummy : public Entity, public IWeaponCartridgeEntity {
public:
    static int kills;
    // The standing dummies a kick can reach.
    static std::vector<Ref<TestDummy>> entities;

    // The fallen dummies kept, newest first.
    static const std::vector<Ref<TestDummy>>& ragdolls() { return corpses.Slots(); }
    static int maxRagdolls() { return corpses.Size(); }
    static void SetMaxRagdolls(int value) { corpses.Resize(value); }
    static void ResetStatics();

    static void Reflect(TypeBuilder<TestDummy>& t);

    Ref<Material> materialHolesSkin;
    std::vector<Ref<SpriteRenderer>> spritesRigidbodies;
    std::vector<Ref<Rigidbody2D>> rigidbodies;
    Vector2 force{};

    Transform& EntityTransform() const override { return GetTransform(); }
    GameObject& EntityObject() const override { return GetGameObject(); }
    void OnSwitchTriggers(bool) override {}
    bool IsHighPriorityBullet() const override { return Entity::IsHighPriorityBullet(); }
    bool CompareTag(std::string_view tag) const override;
    void OnHitBullet(const HitBullet& hit) override;
    void Death() override;

    // Every standing dummy within a kick of the player falls, up to `hits` of them.
    static bool PlayerStrike(const Transform& player, int hits);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static CorpseRing<TestDummy> corpses;

    std::vector<Collider2D*> colldersHit;  // scratch of the current contact
};

}  // namespace dh
