/*
 * Sets one sprite from the sum of the background's skin and an offset shared by all such sprites,
 * then removes its own component.
 */
#include "modes/decoration/SpriteCorridor.h"

#include "modes/decoration/BackgroundRandom.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

int SpriteCorridor::selectedSkin = -1;

void SpriteCorridor::Reflect(TypeBuilder<SpriteCorridor>& t) { t.Field("skins", &SpriteCorridor::skins); }

void SpriteCorridor::Start() {
    if (selectedSkin == -1) selectedSkin = Random::Range(0, 100);
    // Background skin 2 and offset 5 give 7, which is picture 1 of 3. The sum is -1 when no
    // background is chosen and the offset is 0; the sprite then keeps its picture.
    const int index = BackgroundRandom::selectedSkin + selectedSkin;
    auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer && index >= 0 && !skins.empty()) renderer->sprite = skins[static_cast<size_t>(index) % skins.size()];
    Destroy(this);
}

}  // namespace dh
