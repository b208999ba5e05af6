#pragma once

#include <vector>

#include "animation/AnimationSprite.h"
#include "animation/AnimatorSprite.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// Mirrors another sprite animator onto this object's renderer with its own sequences,
// matched by animation name and frame index.
class AnimatorSynch : public Behaviour {
public:
    Ref<AnimatorSprite> animator;
    std::vector<AnimationSprite> animations;
    Ref<SpriteRenderer> render;
    AnimationSprite currentAnimation;

    static void Reflect(TypeBuilder<AnimatorSynch>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace dh
