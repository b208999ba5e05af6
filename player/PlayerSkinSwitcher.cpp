/*
 * Swaps the character's sprites for the variants of the current look when the component starts.
 * The look number lives in world state rather than in the component, so changing it has no effect
 * on a character already dressed. Start gathers curve animators and renderers from the children,
 * adds the listed extras, and passes each sprite through SwitchSprite.
 */
#include "player/PlayerSkinSwitcher.h"

#include <algorithm>

#include "animation/AnimatorCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The look of the player in this run.
struct PlayerLook {
    int current = 0;
};

}  // namespace

int& PlayerSkinSwitcher::Current() { return WorldState<PlayerLook>().current; }

void PlayerSkinSwitcher::Reflect(TypeBuilder<PlayerSkinSwitcher>& t) {
    t.Field("skin", &PlayerSkinSwitcher::skin)
        .Field("renders", &PlayerSkinSwitcher::renders)
        .Field("hands", &PlayerSkinSwitcher::hands);
}

Sprite* PlayerSkinSwitcher::SwitchSprite(Sprite* sprite, int index) const {
    if (!sprite) return nullptr;
    for (const PlayerRenderSkins& entry : skin) {
        // The search accepts any variant of a part, not just the first, so a sprite already
        // swapped in an earlier scene still finds its entry.
        const auto found = std::find_if(entry.sprites.begin(), entry.sprites.end(),
                                        [sprite](const Ref<Sprite>& s) { return s.Get() == sprite; });
        if (found == entry.sprites.end()) continue;
        // At least 1 here, since the sprite was found in this list, so the remainder is defined.
        // It is signed to keep negative indexes negative: with three variants, index 7 gives slot
        // 1 and index -1 gives slot 2.
        const int count = static_cast<int>(entry.sprites.size());
        // The index keeps growing with lost lives; a negative one (damaged save) counts from the end.
        const int slot = ((index % count) + count) % count;
        // An empty slot keeps the sprite it has instead of blanking the part.
        return entry.sprites[slot].Get() ? entry.sprites[slot].Get() : sprite;
    }
    return sprite;
}

void PlayerSkinSwitcher::Start() {
    const GameObject& character = GetGameObject();
    std::vector<AnimatorCurve*> animators = character.GetComponentsInChildren<AnimatorCurve>(true);
    // Hands listed separately may already be among the children; the search keeps each animator in
    // the list once.
    for (const Ref<AnimatorCurve>& hand : hands)
        if (hand && std::find(animators.begin(), animators.end(), hand.Get()) == animators.end())
            animators.push_back(hand.Get());
    for (AnimatorCurve* animator : animators) {
        // The clip data is shared, so the new look holds in later scenes too.
        if (!animator->clip) continue;
        for (LibrarySprites& entry : animator->clip->library)
            for (Ref<Sprite>& sprite : entry.sprites) sprite = SwitchSprite(sprite.Get(), Current());
    }
    std::vector<SpriteRenderer*> renderers = character.GetComponentsInChildren<SpriteRenderer>(true);
    for (const Ref<SpriteRenderer>& render : renders)
        if (render && std::find(renderers.begin(), renderers.end(), render.Get()) == renderers.end())
            renderers.push_back(render.Get());
    // A renderer without a sprite stays without one, as SwitchSprite returns null for null.
    for (SpriteRenderer* renderer : renderers) renderer->sprite = SwitchSprite(renderer->sprite.Get(), Current());
}

}  // namespace dh
