#pragma once

#include <vector>

#include "animation/AnimatorSprite.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class GameObject;

// The scene's explosion flip-books: one copy of each explosion template, made on first use
// and replayed wherever something blows up (its child flip-books turned at random).
class ExplosionStage {
public:
    // Plays the copy of `original` at `at`, its template's scale times `scale`.
    static void Play(const GameObject& original, Vector2 at, float scale = 1.0f);
    static void ResetStatics() { stages.clear(); }

private:
    struct Stage {
        int original = 0;  // the template's instance id
        Ref<AnimatorSprite> main;
        std::vector<Ref<AnimatorSprite>> parts;
        Vector2 scale{1.0f, 1.0f};
    };
    static std::vector<Stage> stages;
};

}  // namespace dh
