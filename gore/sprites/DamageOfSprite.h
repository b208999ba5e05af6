#pragma once

#include <string>
#include <vector>

#include "gore/areas/EventComponentArea.h"
#include "gore/sprites/ListDamagesSprites.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// When its area fires, shows on each renderer of `list` the copy of its sprite with
// damage `idDamage` added, then removes itself.
class DamageOfSprite : public EventComponentArea<DamageOfSprite> {
public:
    static void Reflect(TypeBuilder<DamageOfSprite>& t);

    // The player's "damage" setting; off, no damaged sprites are shown.
    static bool enabledComponents;

    std::string idDamage;
    std::vector<Ref<SpriteRenderer>> list;
    std::vector<Ref<ListDamagesSprites>> sources;

    void Activation(AreaDamage& firingArea) override;
};

}  // namespace dh
