#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/Sprite.h"

namespace dh {

class SpriteRenderer;

// The physics material that goes with a sprite: a body part given this sprite gets this
// material on its colliders.
struct PhysicMaterialSprite {
    Ref<Sprite> sprite;
    Ref<PhysicsMaterial2D> material;

    // When `render` shows `sprite`, every collider of its object gets `material`; true then.
    bool ApplyTo(const SpriteRenderer& render) const;

    static void Reflect(RecordFields<PhysicMaterialSprite>& r);
};

}  // namespace dh
