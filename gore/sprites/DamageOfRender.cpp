/*
 * Changes the sprite of one renderer, switches its object on, calls the listener and destroys
 * itself. While the damage setting is off it returns before all of this, so the component stays
 * and the listener is not called.
 */
#include "gore/sprites/DamageOfRender.h"

#include "gore/sprites/DamageOfSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

bool DamageOfRender::enabledComponents = true;

void DamageOfRender::Reflect(TypeBuilder<DamageOfRender>& t) {
    t.Field("render", &DamageOfRender::render)
        .Field("listDamages", &DamageOfRender::listDamages)
        .Field("idDamage", &DamageOfRender::idDamage)
        .Field("replaceSprite", &DamageOfRender::replaceSprite);
}

void DamageOfRender::Activation(AreaDamage&) {
    if (!DamageOfSprite::enabledComponents) return;
    if (SpriteRenderer* renderer = render.Get()) {
        if (replaceSprite) renderer->SetSprite(replaceSprite.Get());
        // Reads the sprite back from the renderer, so a replacement set just before is the one
        // damaged.
        if (listDamages) renderer->SetSprite(listDamages->GetSprite(renderer->GetSprite(), idDamage));
        renderer->GetGameObject().SetActive(true);
    }
    InvokeListener();
    dh::Destroy(this);
}

}  // namespace dh
