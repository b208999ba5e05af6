/*
 * Looks up how a material changes bullet damage. Every query goes through Find, and they differ
 * only in what a missing entry means: the caller's default, a factor of 0, or a bullet that is not
 * stopped.
 */
#include "gore/materials/PhysicsMaterialMultiply.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void PhysicsMaterialMultiply::Reflect(RecordFields<PhysicsMaterialMultiply>& r) {
    r.Field("material", &PhysicsMaterialMultiply::material)
        .Field("scaleFirst", &PhysicsMaterialMultiply::scaleFirst)
        .Field("scaleThrough", &PhysicsMaterialMultiply::scaleThrough);
}

const PhysicsMaterialMultiply* PhysicsMaterialMultiply::Find(const PhysicsMaterial2D* materialHit,
                                                             const std::vector<PhysicsMaterialMultiply>& list) {
    // No material counts as unlisted, so each caller falls back to its own default.
    if (!materialHit) return nullptr;
    // The returned pointer refers into `list` and lasts only as long as that element stays in
    // place.
    for (const PhysicsMaterialMultiply& entry : list)
        if (entry.material && PhysicsMaterial2D::SameName(entry.material.Get(), materialHit)) return &entry;
    return nullptr;
}

float PhysicsMaterialMultiply::GetScaleDamage(const PhysicsMaterial2D* materialHit,
                                              const std::vector<PhysicsMaterialMultiply>& list, bool isFirstHit,
                                              float defaultValue) {
    const PhysicsMaterialMultiply* entry = Find(materialHit, list);
    if (!entry) return defaultValue;
    // With factors 0.8 and 0.5, a first hit gives 0.8 and passing through gives 0.5; an unlisted
    // material gives defaultValue for both.
    return isFirstHit ? entry->scaleFirst : entry->scaleThrough;
}

float PhysicsMaterialMultiply::GetScaleDamage(const PhysicsMaterial2D* materialHit,
                                              const std::vector<PhysicsMaterialMultiply>& list) {
    const PhysicsMaterialMultiply* entry = Find(materialHit, list);
    return entry ? entry->scaleFirst : 0.0f;
}

bool PhysicsMaterialMultiply::StopBullet(const PhysicsMaterial2D* materialHit,
                                         const std::vector<PhysicsMaterialMultiply>& list) {
    const PhysicsMaterialMultiply* entry = Find(materialHit, list);
    // Only exactly 0 stops the bullet; 0.01 lets it through.
    return entry && entry->scaleThrough == 0.0f;
}

}  // namespace dh
