/*
 * Throws blood drops by recycling copies of one template. Start sizes the ring and hides the
 * template, and Add then takes the next place and gives that copy its floor and motion.
 */
#include "gore/blood/SplatterBlood.h"

#include <algorithm>

#include "gore/blood/RingPlacement.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// The splatter of the scene.
struct SplatterOnStage {
    Ref<SplatterBlood> main;
};

}  // namespace

Ref<SplatterBlood>& SplatterBlood::Main() { return WorldState<SplatterOnStage>().main; }

void SplatterBlood::Reflect(TypeBuilder<SplatterBlood>& t) {
    t.Field("max", &SplatterBlood::max).Field("drops", &SplatterBlood::drops);
}

void SplatterBlood::Awake() { Main() = this; }

void SplatterBlood::Start() {
    // A negative `max` gives an empty ring instead of wrapping to a huge size in the cast.
    listDrops.assign(static_cast<std::size_t>(std::max(max, 0)), Ref<GameObject>());
    if (drops) drops->GetGameObject().SetActive(false);
}

Blood* SplatterBlood::Add(Vector2 position, float floor, float speed, float angle) {
    if (!drops) return nullptr;
    GameObject& original = drops->GetGameObject();
    GameObject* placed = PlaceInRing(listDrops, current, original, original.GetTransform().Parent(), position);
    Blood* drop = placed ? placed->GetComponent<Blood>() : nullptr;
    if (!drop) return nullptr;
    drop->SetFloor(floor);
    drop->SetMove(speed, angle);
    // Enabled last, so the drop already has its new floor and motion when it runs.
    drop->SetEnabled(true);
    return drop;
}

}  // namespace dh
