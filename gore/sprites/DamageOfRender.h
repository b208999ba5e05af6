#pragma once

#include <string>

#include "gore/areas/EventComponentArea.h"
#include "gore/sprites/ListDamagesSprites.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// When its area fires, shows on `render` the copy of its sprite with damage `idDamage`
// added (after `replaceSprite`, when set), then removes itself. Obeys
// DamageOfSprite::enabledComponents.
class DamageOfRender : public EventComponentArea<DamageOfRender> {
public:
    static void Reflect(TypeBuilder<DamageOfRender>& t);

    static bool enabledComponents;

    Ref<SpriteRenderer> render;
    Ref<ListDamagesSprites> listDamages;
    std::string idDamage;
    Ref<Sprite> replaceSprite;

    void Activation(AreaDamage& firingArea) override;
};

}  // namespace dh
