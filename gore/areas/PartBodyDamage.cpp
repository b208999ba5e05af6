/*
 * Exposes the collider, its health and its damage scale to reflection under their member names.
 */
#include "gore/areas/PartBodyDamage.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void PartBodyDamage::Reflect(RecordFields<PartBodyDamage>& r) {
    r.Field("partBody", &PartBodyDamage::partBody)
        .Field("health", &PartBodyDamage::health)
        .Field("scaleDamage", &PartBodyDamage::scaleDamage);
}

}  // namespace dh
