#pragma once

#include "platform/core/Vector.h"

namespace dh {

class GameObject;

// The scene's explosion flip-books: one copy of each explosion template, made on first use
// and replayed wherever something blows up (its child flip-books turned at random).
class ExplosionStage {
public:
    // Plays the copy of `original` at `at`, its template's scale times `scale`.
    static void Play(const GameObject& original, Vector2 at, float scale = 1.0f);
};

}  // namespace dh
