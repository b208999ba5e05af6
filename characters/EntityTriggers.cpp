/*
 * Gathers the colliders under one entity, switches its shot triggers together and tells whether a
 * ray comes near enough for the entity to be woken. UpdateTriggers fills the list that the other
 * methods walk, so it has to run again when the body's colliders change. MeetsRay keeps a box per
 * shot number, and a refill discards it.
 */
#include "characters/EntityTriggers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"

namespace dh {

namespace {

bool Switched(const Collider2D& c) { return c.IsTrigger() && c.SharedMaterial(); }

// Whether the segment from `origin` along the unit `direction` over `distance` meets the
// box grown by `reach` on every side (slab test).
bool SegmentMeetsBox(Vector2 origin, Vector2 direction, float distance, const Bounds2D& box, float reach) {
    // The stretch of the ray still inside all slabs tested so far. From (0, 0) along (1, 0), a box
    // with x 4 to 6 and y -1 to 1 and a reach of 0.5 gives enter 3.5: a distance of 10 meets it, a
    // distance of 3 does not.
    float enter = 0.0f, leave = distance;
    const float from[2] = {origin.x, origin.y};
    const float along[2] = {direction.x, direction.y};
    const float lo[2] = {box.min.x - reach, box.min.y - reach};
    const float hi[2] = {box.max.x + reach, box.max.y + reach};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray running along the slab would divide by nearly zero; it can only pass if it starts
        // between the two planes.
        if (std::fabs(along[axis]) < 1e-12f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / along[axis];
        float t1 = (hi[axis] - from[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

EntityTriggers::EntityTriggers(IWeaponCartridgeEntity& owner) : entity(&owner) { UpdateTriggers(); }

void EntityTriggers::UpdateTriggers() {
    colliders.clear();
    reachShot = 0;
    IWeaponCartridgeEntity* owner = entity.Get();
    if (!owner) return;
    for (Collider2D* c : owner->EntityObject().GetComponentsInChildren<Collider2D>(true)) colliders.emplace_back(c);
}

void EntityTriggers::SetActiveTriggers(bool value) {
    active = value;
    for (const Ref<Collider2D>& c : colliders)
        if (c && Switched(*c)) c->SetEnabled(value);
    if (IWeaponCartridgeEntity* owner = entity.Get()) owner->OnSwitchTriggers(value);
}

bool EntityTriggers::MeetsRay(Vector2 origin, Vector2 direction, float distance, float reach, unsigned shot) {
    // The joined box can also be met in a gap between two parts, so a later ray may wake an entity
    // it does not touch.
    if (reachShot == shot) return SegmentMeetsBox(origin, direction, distance, reachBox, reach);
    // Measured collider by collider: a body in the ray's way is known at its first part.
    bool any = false;
    Bounds2D all{};
    for (const Ref<Collider2D>& ref : colliders) {
        const Collider2D* c = ref.Get();
        // A switched trigger counts even while disabled, because waking the entity enables it.
        if (!c || !c->GetGameObject().ActiveInHierarchy() || !(Switched(*c) || c->IsEnabled())) continue;
        const Bounds2D box = c->PoseBounds();
        if (SegmentMeetsBox(origin, direction, distance, box, reach)) return true;
        all = any ? Bounds2D{{std::min(all.min.x, box.min.x), std::min(all.min.y, box.min.y)},
                             {std::max(all.max.x, box.max.x), std::max(all.max.y, box.max.y)}}
                  : box;
        any = true;
    }
    reachBox = any ? all
                   : Bounds2D{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                              {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    reachShot = shot;
    return false;
}

}  // namespace dh
