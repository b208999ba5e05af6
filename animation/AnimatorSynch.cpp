/*
 * Each LateUpdate reads the followed animator's sequence name and last shown index, and writes the
 * matching sprite of its own sequences to the local renderer.
 */
#include "animation/AnimatorSynch.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimatorSynch::Reflect(TypeBuilder<AnimatorSynch>& t) {
    t.Field("animator", &AnimatorSynch::animator).Field("animations", &AnimatorSynch::animations);
}

void AnimatorSynch::Awake() { render = GetComponent<SpriteRenderer>(); }

void AnimatorSynch::LateUpdate() {
    if (!animator) return;
    const std::string& followed = animator->currentAnimation.name;
    if (currentAnimation.name != followed) {
        const auto own = std::find_if(animations.begin(), animations.end(),
                                      [&](const AnimationSprite& a) { return a.name == followed; });
        // Without a sequence of that name, the previous one stays and the index applies to it.
        if (own != animations.end()) currentAnimation = *own;
    }
    const int index = animator->preSetFrame;
    // If the own sequence is shorter, the renderer keeps its sprite: index 5 of 4 frames writes
    // nothing.
    if (render && index >= 0 && index < currentAnimation.FrameCount())
        render->sprite = currentAnimation.frames[index].Get();
}

}  // namespace dh
