#pragma once

#include <vector>

#include "characters/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

// A target body for practice: bullets punch holes into it, a kick knocks it down, and it
// keeps its own corpse limit and kill counter. Its parts hang still (kinematic) until it
// falls.
class TestDummy : public Entity {
public:
    // The dummies that fell in the running world.
    static int kills();
    // The standing dummies a kick can reach.
    static const std::vector<Ref<TestDummy>>& entities();
    // The fallen dummies kept, newest first.
    static const std::vector<Ref<TestDummy>>& ragdolls();
    static int maxRagdolls();
    static void SetMaxRagdolls(int value);

    static void Reflect(TypeBuilder<TestDummy>& t);

    Vector2 force{};

    void Death() override;

    // Every standing dummy within a kick of the player falls, up to `hits` of them.
    static bool PlayerStrike(const Transform& player, int hits);

protected:
    void Start() override;
    void OnDestroy() override;

    // A contact punches holes when it is on something with the dummy's tag; bullets
    // never lower its health.
    bool TakeHit(const HitBullet& hit, const Collider2D& contact) override;
    float NearbyRadius() const override { return 0.2f; }
    void PushParts(const HitBullet& hit, Vector2 point, int found) override;

private:
    void ForgetStanding();
};

}  // namespace dh
