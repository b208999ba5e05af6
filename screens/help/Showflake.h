#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/ui/Rect.h"

namespace dh {

class GameObject;
class Sprite;
class SpriteRenderer;

// One snow flake: a sprite object under the snowfall that falls, sways with its height and
// starts again from the top once it is below its own restart height. Driven by the owner.
class Showflake {
public:
    Showflake(GameObject& container, const SpriteRenderer& templateRenderer, Sprite* sprite, Vector2 gravity,
              Rect ground);

    // A new x at the owner's height, a new restart height and sway.
    void Reset();
    void Step(float deltaTime, float timeScale);

    Ref<SpriteRenderer> renderer;
    Ref<GameObject> object;
    Vector2 gravity{};
    Rect ground{};
    float currentGround = 0.0f;
    Vector3 startPosition{};
    float widthSlide = 1.0f;
};

}  // namespace dh
