#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/Collider2D.h"

namespace dh {

// Health of one body part; hits on `partBody` are scaled by `scaleDamage`, which the body
// computes from `health` when it starts.
struct PartBodyDamage {
    Ref<Collider2D> partBody;
    float health = 0.0f;
    float scaleDamage = 0.0f;

    static void Reflect(RecordFields<PartBodyDamage>& r);
};

}  // namespace dh
