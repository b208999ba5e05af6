/*
 * Passes a body's look between scenes through static storage, which outlives the objects of either
 * scene. Save fills it, and a read stage's Awake applies it by position, so both stages must list
 * their renderers in the same order.
 */
#include "characters/ZombieStage.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

ZombieDetails ZombieStage::details;
bool ZombieStage::saved = false;

void ZombieStage::Reflect(TypeBuilder<ZombieStage>& t) {
    t.Field("action", &ZombieStage::action).Field("renders", &ZombieStage::renders).Method("Save", &ZombieStage::Save);
}

void ZombieStage::Save() {
    details = {};
    for (const Ref<SpriteRenderer>& r : renders) {
        // A missing renderer still gets an entry, which keeps the three lists equally long and
        // later indices aligned.
        details.sprites.emplace_back(r ? r->GetSprite() : nullptr);
        details.colors.push_back(r ? r->color : Color::White());
        details.enabled.push_back(r && r->IsEnabled() && r->GetGameObject().ActiveInHierarchy());
    }
    saved = true;
}

void ZombieStage::Awake() {
    if (action != Operation::read || !saved) return;
    for (std::size_t i = 0; i < renders.size() && i < details.sprites.size(); ++i) {
        SpriteRenderer* r = renders[i].Get();
        if (!r) continue;
        r->SetSprite(details.sprites[i].Get());
        r->color = details.colors[i];
        r->SetEnabled(details.enabled[i]);
    }
}

}  // namespace dh
