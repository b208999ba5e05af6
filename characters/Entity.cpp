/*
 * Passes hits on to the damage areas of a body and keeps its health and death state. HealthDamage
 * triggers Death, which records the time that IsDeadFrame later compares with the clock.
 */
#include "characters/Entity.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void Entity::Reflect(TypeBuilder<Entity>& t) {
    t.Field("health", &Entity::health).Field("collidersBody", &Entity::collidersBody);
}

const std::vector<Ref<AreaDamage>>& Entity::areas() {
    if (!areasCache.empty()) return areasCache;
    for (AreaDamage* a : GetGameObject().GetComponentsInChildren<AreaDamage>(true)) areasCache.emplace_back(a);
    return areasCache;
}

void Entity::HitTestArea(Vector2 point, float damage) {
    // A copy, so the loop stays valid even if a hit changes the cache.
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
    // Death runs before the caller stores the new health. An override must set isDead, or further
    // hits at zero call it again.
    if (result == 0.0f && !isDead) Death();
    return result;
}

float Entity::HealthDamage(float damage) {
    health = HealthDamage(damage, health);
    return health;
}

void Entity::Death() {
    isDead = true;
    timeDeath = Time::time;
}

// Dying at 1.234 gives 123: still false at 1.239, true at 1.241.
bool Entity::IsDeadFrame() const { return isDead && std::floor(timeDeath * 100.0f) != std::floor(Time::time * 100.0f); }

bool Entity::IsHighPriorityBullet() const { return !IsDeadFrame(); }

}  // namespace dh
