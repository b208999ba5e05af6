/*
 * Matches the sprite a renderer shows against one row and, on a match, gives the row's material to
 * the colliders of the same object.
 */
#include "gore/materials/PhysicMaterialSprite.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

void PhysicMaterialSprite::Reflect(RecordFields<PhysicMaterialSprite>& r) {
    r.Field("sprite", &PhysicMaterialSprite::sprite).Field("material", &PhysicMaterialSprite::material);
}

bool PhysicMaterialSprite::ApplyTo(const SpriteRenderer& render) const {
    // A row without a sprite never matches, not even a renderer that shows none.
    if (!sprite || render.GetSprite() != sprite.Get()) return false;
    for (Collider2D* collider : render.GetGameObject().GetComponents<Collider2D>())
        collider->SetSharedMaterial(material.Get());
    // True reports the sprite match, even if the object has no colliders.
    return true;
}

}  // namespace dh
