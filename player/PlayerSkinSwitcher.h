#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "player/PlayerRenderSkins.h"

namespace dh {

class AnimatorCurve;
class Sprite;
class SpriteRenderer;

// Dresses the character in look number `current`: every sprite of its renderers and of its
// curve animators' sprite libraries that one of the `skin` entries lists is swapped for that
// entry's variant. The look changes after each lost life.
class PlayerSkinSwitcher final : public Behaviour {
public:
    static int& Current();

    std::vector<PlayerRenderSkins> skin;
    std::vector<Ref<SpriteRenderer>> renders;
    std::vector<Ref<AnimatorCurve>> hands;

    static void Reflect(TypeBuilder<PlayerSkinSwitcher>& t);

    static void SwitchSkin() { ++Current(); }
    // The variant of `sprite` for look `index`, or `sprite` when no entry lists it.
    Sprite* SwitchSprite(Sprite* sprite, int index) const;

protected:
    void Start() override;
};

}  // namespace dh
