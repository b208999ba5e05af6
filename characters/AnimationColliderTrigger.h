#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/Collider2D.h"

namespace dh {

// The hit colliders a zombie exposes while its animator is in the state `nameOrTag`.
struct AnimationColliderTrigger {
    std::string nameOrTag;
    std::vector<Ref<Collider2D>> triggers;

    static void Reflect(RecordFields<AnimationColliderTrigger>& r);
};

}  // namespace dh
