/*
 * Holds, per world, the entities that shots can hit, finds the owner of a struck collider and lets
 * one token at a time hold the triggers. A shot either switches all entities on with
 * ActivateTriggers, or calls ReserveTriggers and then ActivateTriggersAlong for its rays;
 * DeactivateTriggers with the same token ends both. Adding, updating or removing an entity marks
 * the owner index stale, and the next GetEntity rebuilds it.
 */
#include "characters/ShotTargetRegistry.h"

#include <algorithm>
#include <utility>

#include "characters/Entity.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"

namespace dh {

namespace {

// Collider instance -> the first entry holding it and that entry's entity.
struct Owner {
    int collider;
    const EntityTriggers* entry;
    IWeaponCartridgeEntity* entity;
};

struct ShotTargets {
    std::vector<std::unique_ptr<EntityTriggers>> entities;
    std::vector<std::unique_ptr<EntityTriggers>> tempList;
    int idTriggers = 0;
    // Numbers the holds of the triggers, so that entities measure themselves once a shot.
    unsigned shot = 0;
    // Sorted by instance and made again after the registry changed: shots ask for the
    // owner of every contact.
    std::vector<Owner> owners;
    // Has to be set whenever an entry is removed or its colliders are read again: owners keeps raw
    // pointers to the entries, which would dangle after a removal.
    bool ownersStale = true;

    void IndexOwners() {
        owners.clear();
        for (std::size_t i = 0; i < entities.size() && entities[i]; ++i) {
            const EntityTriggers& entry = *entities[i];
            IWeaponCartridgeEntity* entity = entry.entity.Get();
            for (const Ref<Collider2D>& c : entry.colliders)
                if (const Collider2D* collider = c.Get()) owners.push_back({collider->InstanceId(), &entry, entity});
        }
        // Stable, so that a collider listed by two entities keeps registry order and the
        // lower_bound in GetEntity lands on the earlier entry.
        std::stable_sort(owners.begin(), owners.end(),
                         [](const Owner& a, const Owner& b) { return a.collider < b.collider; });
        ownersStale = false;
    }

    // Index of the entity's entry among the used slots, or -1.
    int IndexOf(const IWeaponCartridgeEntity& entity) const {
        for (std::size_t i = 0; i < entities.size() && entities[i]; ++i)
            if (entities[i]->entity.Get() == &entity) return static_cast<int>(i);
        return -1;
    }

    void SetActiveAll(bool value) const {
        for (std::size_t i = 0; i < entities.size() && entities[i]; ++i) entities[i]->SetActiveTriggers(value);
    }
};

ShotTargets& State() { return WorldState<ShotTargets>(); }

}  // namespace

const std::vector<std::unique_ptr<EntityTriggers>>& ShotTargetRegistry::entities() { return State().entities; }

const std::vector<std::unique_ptr<EntityTriggers>>& ShotTargetRegistry::tempList() { return State().tempList; }

int ShotTargetRegistry::idTriggers() { return State().idTriggers; }

void ShotTargetRegistry::AddEntityTriggers(IWeaponCartridgeEntity& entity) {
    ShotTargets& s = State();
    // With no entity registered, a token still held is dropped, so the newcomer starts with its
    // triggers off.
    if (s.entities.empty() || !s.entities.front()) s.idTriggers = 0;
    auto entry = std::make_unique<EntityTriggers>(entity);
    EntityTriggers& added = *entry;
    const auto freeSlot = std::find_if(s.entities.begin(), s.entities.end(), [](const auto& slot) { return !slot; });
    if (freeSlot != s.entities.end()) {
        *freeSlot = std::move(entry);
    } else {
        // No slot is free: the entries move through tempList into an array one longer, so two full
        // slots become three with the newcomer last. Only the unique_ptrs move; the EntityTriggers
        // objects keep their addresses.
        s.tempList.resize(s.entities.size() + 1);
        for (std::size_t i = 0; i < s.entities.size(); ++i) s.tempList[i] = std::move(s.entities[i]);
        s.entities = std::move(s.tempList);
        s.tempList.clear();
        s.entities.back() = std::move(entry);
    }
    s.ownersStale = true;
    // An entity that joins during a hold is switched on at once, even if the hold was only
    // reserved.
    added.SetActiveTriggers(s.idTriggers != 0);
}

void ShotTargetRegistry::UpdateEntityTriggers(const IWeaponCartridgeEntity& entity) {
    ShotTargets& s = State();
    if (const int i = s.IndexOf(entity); i >= 0) s.entities[static_cast<std::size_t>(i)]->UpdateTriggers();
    s.ownersStale = true;
}

void ShotTargetRegistry::RemoveEntityTriggers(const IWeaponCartridgeEntity& entity) {
    ShotTargets& s = State();
    const int found = s.IndexOf(entity);
    if (found < 0) return;
    std::size_t last = static_cast<std::size_t>(found);
    // Closes the gap, since the loops over the entries stop at the first empty slot. Removing A
    // from A, B, C moves B and C down and empties the third slot; removing the last entry skips
    // the loop and empties its own slot.
    for (std::size_t i = last; i + 1 < s.entities.size() && s.entities[i + 1]; ++i) {
        s.entities[i] = std::move(s.entities[i + 1]);
        last = i + 1;
    }
    s.entities[last].reset();
    s.ownersStale = true;
}

IWeaponCartridgeEntity* ShotTargetRegistry::GetEntity(const Collider2D* collider) {
    if (!collider) return nullptr;
    ShotTargets& s = State();
    if (s.ownersStale) s.IndexOwners();
    const int id = collider->InstanceId();
    const auto found = std::lower_bound(s.owners.begin(), s.owners.end(), id,
                                        [](const Owner& o, int key) { return o.collider < key; });
    if (found == s.owners.end() || found->collider != id) return nullptr;
    // An entity destroyed without leaving the registry owns nothing.
    return found->entry->entity.GetObject() ? found->entity : nullptr;
}

void ShotTargetRegistry::ActivateTriggers(int idShot) {
    ShotTargets& s = State();
    if (s.idTriggers != 0) return;
    // The token must not be 0, which stands for triggers that nobody holds.
    s.idTriggers = idShot;
    s.SetActiveAll(true);
}

void ShotTargetRegistry::ReserveTriggers(int idShot) {
    ShotTargets& s = State();
    if (s.idTriggers != 0) return;
    s.idTriggers = idShot;
    // A new number makes the entities measure their boxes again. 0 is skipped on wrapping because
    // EntityTriggers uses it for a box not yet measured.
    if (++s.shot == 0) s.shot = 1;
}

void ShotTargetRegistry::ActivateTriggersAlong(Vector2 origin, Vector2 direction, float distance) {
    ShotTargets& s = State();
    if (s.idTriggers == 0) return;
    // A hit looks this far around its contact; Box2D's skin and rounding get the rest.
    constexpr float reach = Entity::maxNearbyRadius + 0.05f;
    for (std::size_t i = 0; i < s.entities.size() && s.entities[i]; ++i) {
        EntityTriggers& entry = *s.entities[i];
        // Entities already on are passed over, so a second ray neither measures them nor notifies
        // them again.
        if (!entry.IsActive() && entry.MeetsRay(origin, direction, distance, reach, s.shot))
            entry.SetActiveTriggers(true);
    }
}

void ShotTargetRegistry::DeactivateTriggers(int idShot) {
    ShotTargets& s = State();
    if (idShot != s.idTriggers) return;
    s.idTriggers = 0;
    // Entities that no ray woke are told of the switch-off too.
    s.SetActiveAll(false);
}

}  // namespace dh
