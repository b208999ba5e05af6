/*
 * Gives an object's sprite renderer a skin picked by one random draw, shared through world state,
 * plus the background's skin number, then removes the component.
 */
#include "modes/decoration/SpriteCorridor.h"

#include "modes/decoration/BackgroundRandom.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The corridor picture chosen for the run.
struct CorridorSkin {
    int selectedSkin = -1;
};

}  // namespace

int& SpriteCorridor::SelectedSkin() { return WorldState<CorridorSkin>().selectedSkin; }

void SpriteCorridor::Reflect(TypeBuilder<SpriteCorridor>& t) { t.Field("skins", &SpriteCorridor::skins); }

void SpriteCorridor::Start() {
    if (SelectedSkin() == -1) SelectedSkin() = Random::Range(0, 100);
    const int index = BackgroundRandom::SelectedSkin() + SelectedSkin();
    auto* renderer = GetComponent<SpriteRenderer>();
    // The remainder fits a sum of any size to the list: 42 with 4 skins gives skin 2. A negative
    // sum or an empty list leaves the sprite as it was.
    if (renderer && index >= 0 && !skins.empty()) renderer->sprite = skins[static_cast<size_t>(index) % skins.size()];
    Destroy(this);
}

}  // namespace dh
