#pragma once

#include <cstdint>
#include <vector>

#include "gore/blood/BloodBase.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace dh {

class Transform;

// One row of a weapon's hit-effect table: the particles one physics material throws, in a
// ring of `max` instances.
struct EffectHitMaterial {
    static constexpr std::int32_t minNumDrops = 1;

    Ref<PhysicsMaterial2D> material;
    Ref<BloodBase> drops;
    std::int32_t max = 1;
    std::vector<Ref<BloodBase>> sceneBlood;
    // The collider each particle was last put on.
    std::vector<Ref<Transform>> entityBlood;
    std::int32_t id = 0;
    std::int32_t current = 0;
    float maxDist = 0.0f;
    float distEntityBlood = 0.0f;

    static void Reflect(RecordFields<EffectHitMaterial>& r);

    // Takes over the instances of another row with the same template.
    void AddObjects(const std::vector<Ref<BloodBase>>& objectsOnStage);
    // Makes the missing instances under `parent`.
    void AddObjects(Transform& parent);
    void OnHitBullet(const HitBullet& hitBullet);

private:
    // Whether the slot's particle holds a body it is still shown on.
    bool Busy(std::size_t slot) const;
};

}  // namespace dh
