/*
 * Switches on the listed renderers and passes their sprites through the damage sources, then calls
 * the listener and destroys itself; with the setting off it does nothing and stays.
 */
#include "gore/sprites/DamageOfSprite.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

bool DamageOfSprite::enabledComponents = true;

void DamageOfSprite::Reflect(TypeBuilder<DamageOfSprite>& t) {
    t.Field("idDamage", &DamageOfSprite::idDamage)
        .Field("list", &DamageOfSprite::list)
        .Field("sources", &DamageOfSprite::sources);
}

void DamageOfSprite::Activation(AreaDamage&) {
    if (!enabledComponents) return;
    for (const Ref<SpriteRenderer>& renderer : list) {
        if (!renderer || !renderer->GetSprite()) break;
        renderer->GetGameObject().SetActive(true);
        // Each source receives the sprite the previous one set, so the order of `sources` matters.
        for (const Ref<ListDamagesSprites>& source : sources)
            if (source) renderer->SetSprite(source->GetSprite(renderer->GetSprite(), idDamage));
    }
    InvokeListener();
    dh::Destroy(this);
}

}  // namespace dh
