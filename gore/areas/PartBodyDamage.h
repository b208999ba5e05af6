#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

namespace dh {

// Health of one body part; hits on `partBody` are scaled by `scaleDamage`, which the body
// computes from `health` when it starts.
struct PartBodyDamage {
    Ref<Collider2D> partBody;
    float health = 0.0f;
    float scaleDamage = 0.0f;

    static void Reflect(RecordFields<PartBodyDamage>& r) {
        r.Field("partBody", &PartBodyDamage::partBody)
            .Field("health", &PartBodyDamage::health)
            .Field("scaleDamage", &PartBodyDamage::scaleDamage);
    }
};

}  // namespace dh
