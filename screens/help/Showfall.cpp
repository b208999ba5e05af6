/*
 * Spreads `quantity` flakes with random sprites over a height band at start, modelled on this
 * object's own sprite renderer, and steps them on each update, unless the shared switch
 * deactivates the object in Awake.
 */
#include "screens/help/Showfall.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// Whether falling decorations are shown.
struct FallingSwitch {
    bool enable = true;
};

}  // namespace

bool& Showfall::Enable() { return WorldState<FallingSwitch>().enable; }

void Showfall::Reflect(TypeBuilder<Showfall>& t) {
    t.Field("quantity", &Showfall::quantity)
        .Field("gravity", &Showfall::gravity)
        .Field("ground", &Showfall::ground)
        .Field("sprities", &Showfall::sprities);
}

void Showfall::Awake() { GetGameObject().SetActive(Enable()); }

void Showfall::Start() {
    render = GetComponent<SpriteRenderer>();
    const SpriteRenderer* model = render.Get();
    if (!model || sprities.empty()) return;
    const float top = GetTransform().Position().y;
    // The clamp matters for a negative quantity: -1 cast to an unsigned size would ask for an
    // enormous reservation.
    showflakes.reserve(static_cast<std::size_t>(std::max(quantity, 0)));
    for (int i = 0; i < quantity; ++i) {
        // With three sprites the index has to be 0 to 2, so this relies on the integer Range
        // leaving out its upper bound.
        Sprite* sprite = sprities[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprities.size())))].Get();
        Showflake& flake = showflakes.emplace_back(GetGameObject(), *model, sprite, gravity, ground);
        if (GameObject* o = flake.object.Get()) {
            const Vector3 p = o->GetTransform().Position();
            // A random height between the ground and this object keeps the flakes from starting in
            // one row; x stays as the flake was created.
            o->GetTransform().SetPosition({p.x, Random::Range(ground.y, top), 0.0f});
        }
    }
}

void Showfall::Update() {
    for (Showflake& flake : showflakes) flake.Step(Time::deltaTime, Time::timeScale);
}

}  // namespace dh
