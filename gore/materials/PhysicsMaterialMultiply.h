#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace dh {

// How a bullet's damage changes on a material: `scaleFirst` where it hits the material,
// `scaleThrough` carried on to what it meets behind it (0: the material stops it).
// Materials are matched by name; the first matching entry counts.
struct PhysicsMaterialMultiply {
    Ref<PhysicsMaterial2D> material;
    float scaleFirst = 1.0f;
    float scaleThrough = 1.0f;

    static const PhysicsMaterialMultiply* Find(const PhysicsMaterial2D* materialHit,
                                               const std::vector<PhysicsMaterialMultiply>& list);

    static float GetScaleDamage(const PhysicsMaterial2D* materialHit, const std::vector<PhysicsMaterialMultiply>& list,
                                bool isFirstHit, float defaultValue);
    // The factor of a hit on `materialHit`: the first-hit factor for a new bullet, and for
    // a bullet that went through the last hit, that hit's factor times what its material
    // lets through times the first-hit factor here. Unlisted materials count as 1.
    template <class Hit, class Bullet>
    static float GetScaleDamage(const PhysicsMaterial2D* materialHit, const std::vector<PhysicsMaterialMultiply>& list,
                                const Hit& lastBulletHit, const Bullet& currentBullet);
    // The first-hit factor, 0 for an unlisted material.
    static float GetScaleDamage(const PhysicsMaterial2D* materialHit, const std::vector<PhysicsMaterialMultiply>& list);
    static bool StopBullet(const PhysicsMaterial2D* materialHit, const std::vector<PhysicsMaterialMultiply>& list);

    static void Reflect(RecordFields<PhysicsMaterialMultiply>& r);
};

template <class Hit, class Bullet>
float PhysicsMaterialMultiply::GetScaleDamage(const PhysicsMaterial2D* materialHit,
                                              const std::vector<PhysicsMaterialMultiply>& list,
                                              const Hit& lastBulletHit, const Bullet& currentBullet) {
    if (currentBullet.id != lastBulletHit.bullet.id) return GetScaleDamage(materialHit, list, true, 1.0f);
    const Collider2D* lastCollider = lastBulletHit.collider.Get();
    const PhysicsMaterial2D* lastMaterial = lastCollider ? lastCollider->SharedMaterial() : nullptr;
    return lastBulletHit.scaleDamage * GetScaleDamage(lastMaterial, list, false, 1.0f) *
           GetScaleDamage(materialHit, list, true, 1.0f);
}

}  // namespace dh
