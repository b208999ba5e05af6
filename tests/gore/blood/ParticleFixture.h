#pragma once

#include <string>
#include <vector>

#include "animation/AnimatorSprite.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {

// Particles that play a flip-book of their own.
class ParticleFixture : public BloodFixture {
protected:
    // An inactive particle of kind T on a new object (under `parent` when given) whose
    // animator holds one animation of `frames` frames at `speed` frames per second, played once.
    template <class T>
    T* Animated(const std::string& name, int frames, int speed, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        o->SetActive(false);
        o->AddComponent<SpriteRenderer>();
        auto* animator = o->AddComponent<AnimatorSprite>();
        AnimationSprite clip;
        clip.name = name;
        for (int f = 0; f < frames; ++f) clip.frames.emplace_back(Frame(name + "_" + std::to_string(f)));
        animator->animations.push_back(clip);
        animator->initialAnimation = name;
        animator->speed = speed;
        animator->loop = false;
        animator->playStart = false;
        return o->AddComponent<T>();
    }

    Sprite* Frame(const std::string& name) { return MakeSprite(4, 4, name); }

    static int ShownFrame(const AnimatorSprite& animator, const SpriteRenderer& render) {
        const auto& frames = animator.animations.front().frames;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].Get() == render.GetSprite()) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace dh::test
