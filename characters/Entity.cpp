/*
 * Carries out what happens to a body when a bullet touches it, and keeps its health and death. A
 * contact goes first to the kind's own hit handling, then the parts around the point are looked
 * up, and these get holes and a push before a last hook runs. The parts found are kept in two
 * member lists that the hooks can read during the contact and that are emptied after it. Damage to
 * areas and to health comes in through separate calls.
 */
#include "characters/Entity.h"

#include <algorithm>
#include <cmath>

#include "characters/HitBullet.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// Lists only the authored fields; the death state and the area cache are left out because they
// arise at run time.
void Entity::Reflect(TypeBuilder<Entity>& t) {
    t.Field("health", &Entity::health)
        .Field("collidersBody", &Entity::collidersBody)
        .Field("materialHolesSkin", &Entity::materialHolesSkin)
        .Field("rigidbodies", &Entity::rigidbodies)
        .Field("spritesRigidbodies", &Entity::spritesRigidbodies);
}

const std::vector<Ref<AreaDamage>>& Entity::areas() {
    // An empty result is not remembered, so a body without areas is searched again on each call.
    // Once some are found, areas added later are not picked up.
    if (!areasCache.empty()) return areasCache;
    for (AreaDamage* a : GetGameObject().GetComponentsInChildren<AreaDamage>(true)) areasCache.emplace_back(a);
    return areasCache;
}

void Entity::HitTestArea(Vector2 point, float damage) {
    // Iterates over a copy, so the loop stays valid even if a hit changes the cached list.
    const auto all = areas();
    for (const Ref<AreaDamage>& a : all)
        if (a) a->HitTestPoint(point, damage);
}

void Entity::HitTestArea(Vector2 point, float damage, std::string_view idEvent) {
    const auto all = areas();
    for (const Ref<AreaDamage>& a : all)
        if (a) a->HitTestPoint(point, damage, a->radius, idEvent);
}

float Entity::HealthDamage(float damage, float fromHealth) {
    const float result = std::max(0.0f, fromHealth - damage);
    // Clamping makes the exact comparison with 0 sound: 4 damage from 3 health gives 0 and a
    // death, from 10 it gives 6. The isDead test keeps further hits on a corpse from starting its
    // death again.
    if (result == 0.0f && !isDead) Death();
    return result;
}

float Entity::HealthDamage(float damage) {
    // Death() runs inside this call, before the result is stored, so an override still sees the
    // old health and any value it writes there is overwritten.
    health = HealthDamage(damage, health);
    return health;
}

void Entity::Death() {
    isDead = true;
    timeDeath = Time::time;
}

// Compares whole hundredths of a second. A death at 1.234 is still current at 1.238 (both 123) and
// counts as earlier from 1.241 (124).
bool Entity::IsDeadFrame() const { return isDead && std::floor(timeDeath * 100.0f) != std::floor(Time::time * 100.0f); }

bool Entity::IsHighPriorityBullet() const { return !IsDeadFrame(); }

bool Entity::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

bool Entity::TakeHit(const HitBullet&, const Collider2D&) { return false; }

void Entity::OnHitBullet(const HitBullet& hitBullet) {
    const Collider2D* contact = hitBullet.collider.Get();
    if (!contact) return;
    const bool hurts = TakeHit(hitBullet, *contact);
    const Vector2 point = hitBullet.raycastHit.point;
    // Runs even when the contact does not hurt, because the push below needs the colliders found.
    MarkNearbyParts(*contact, point, hitBullet.cartridgeRay.layerBodies);
    if (hurts && DamageSetting::IsOn()) {
        for (const int index : spritiesHit) {
            SpriteRenderer* sprite = spritesRigidbodies[static_cast<std::size_t>(index)].Get();
            if (!sprite) continue;
            SpriteHoles::AddHole(*sprite, point, materialHolesSkin.Get());
            OnHolePunched(*sprite);
        }
    }
    // The count includes colliders that marked no part, so it can exceed the number of sprites
    // hit.
    if (!colldersHit.empty()) PushParts(hitBullet, point, static_cast<int>(colldersHit.size()));
    AfterHit(hitBullet, *contact, hurts);
    // Cleared only after the last hook, which may still read them; the colliders are raw pointers
    // and must not be kept past the contact.
    spritiesHit.clear();
    colldersHit.clear();
}

void Entity::MarkNearbyParts(const Collider2D& contact, Vector2 point, unsigned layers) {
    spritiesHit.clear();
    colldersHit = Physics2D::OverlapCircleAll(point, NearbyRadius(), layers);
    const GameObject& own = contact.GetGameObject();
    for (const Collider2D* near : colldersHit) {
        const GameObject& object = near->GetGameObject();
        if (!MarksPart(own, object)) continue;
        for (std::size_t i = 0; i < spritesRigidbodies.size(); ++i) {
            const SpriteRenderer* sprite = spritesRigidbodies[i].Get();
            if (!sprite || &sprite->GetGameObject() != &object) continue;
            const int index = static_cast<int>(i);
            // Two colliders on one object lead to the same index, and without this check its
            // sprite would get two holes from one bullet.
            if (std::find(spritiesHit.begin(), spritiesHit.end(), index) == spritiesHit.end())
                spritiesHit.push_back(index);
        }
    }
}

}  // namespace dh
