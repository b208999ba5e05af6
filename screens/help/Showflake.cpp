/*
 * Builds a sprite object under the container and animates it without physics. Reset picks the
 * random values for one fall, and Step uses them until the flake drops below currentGround and
 * Reset runs again.
 */
#include "screens/help/Showflake.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

Showflake::Showflake(GameObject& container, const SpriteRenderer& templateRenderer, Sprite* sprite, Vector2 gravity,
                     Rect ground)
    : gravity(gravity), ground(ground) {
    // The child count is read before the flake is added, so an empty container gives "Showflake0".
    const std::string name = "Showflake" + std::to_string(container.GetTransform().ChildCount());
    GameObject* flake = GameObject::Create(name, &container.GetTransform());
    SpriteRenderer* r = flake->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->color = templateRenderer.color;
    r->sortingLayerName = templateRenderer.sortingLayerName;
    r->sortingOrder = templateRenderer.sortingOrder;
    renderer = r;
    object = flake;
    // Reset works through object, so it has to come after the assignment above.
    Reset();
}

void Showflake::Reset() {
    GameObject* flake = object.Get();
    if (!flake) return;
    flake->GetTransform().SetLocalPosition({Random::Range(ground.xMin(), ground.xMax()), 0.0f, 0.0f});
    currentGround = Random::Range(ground.y, ground.yMax());
    startPosition = flake->GetTransform().Position();
    // The sway width is drawn in hundredths: a draw of 45 gives 0.45 units to either side.
    widthSlide = static_cast<float>(Random::Range(10, 100)) * 0.01f;
}

void Showflake::Step(float deltaTime, float timeScale) {
    GameObject* flake = object.Get();
    if (!flake) return;
    // The drift runs on real time; a stopped game leaves it where it is.
    if (timeScale > 0.0f) startPosition.x += gravity.x * (deltaTime / timeScale);
    const float y = flake->GetTransform().Position().y;
    const float fallen = y + gravity.y * deltaTime;
    // The sway is added to startPosition.x rather than to the current x, so it never accumulates
    // and stays within widthSlide. The fall uses scaled time and needs a negative gravity.y: at -2
    // with a deltaTime of 0.02, a height of 5 becomes 4.96.
    flake->GetTransform().SetPosition({startPosition.x + widthSlide * std::cos(y), fallen, 0.0f});
    if (fallen < currentGround) Reset();
}

}  // namespace dh
