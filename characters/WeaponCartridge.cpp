/*
 * Turns one shot into rays and hands their contacts to the bodies they touch. ShotBullet switches
 * the registered triggers on under the weapon's token, then for each pellet casts a ray, reorders
 * the contacts, empties the unwanted ones and walks the rest from a start index. A delivered
 * contact goes to the cartridge's own hook, the sound, the effects and last the owning entity.
 * Owners come from an index over the static registry, rebuilt on the first lookup after a change.
 * Working data sits in members and is overwritten by the next pellet.
 */
#include "characters/WeaponCartridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/IWeaponCartridgeEntity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics2D.h"

namespace dh {

bool WeaponCartridge::effectsHitIsEnabled = true;
std::vector<std::unique_ptr<EntityTriggers>> WeaponCartridge::entities;
std::vector<std::unique_ptr<EntityTriggers>> WeaponCartridge::tempList;
// Token of the shot that holds the triggers on; 0 means that none does.
int WeaponCartridge::idTriggers = 0;

namespace {

// Collider instance -> the first entry holding it and that entry's entity, sorted by
// instance and made again after the registry changed: shots ask for the owner of every
// contact.
struct Owner {
    int collider;
    const EntityTriggers* entry;
    IWeaponCartridgeEntity* entity;
};
// The entry pointers are not owned and hold only until the registry changes, so whatever adds,
// removes or updates an entry must set ownersStale.
std::vector<Owner> owners;
bool ownersStale = true;

// Scratch of OrderContacts, kept so that ordering allocates only for longer rays: the
// owner of each contact, looked up once, and the scenery contacts set aside.
std::vector<IWeaponCartridgeEntity*> contactOwners;
std::vector<RaycastHit2D> sceneryContacts;

void IndexOwners() {
    owners.clear();
    for (std::size_t i = 0; i < WeaponCartridge::entities.size() && WeaponCartridge::entities[i]; ++i) {
        const EntityTriggers& entry = *WeaponCartridge::entities[i];
        IWeaponCartridgeEntity* entity = entry.entity.Get();
        for (const Ref<Collider2D>& c : entry.colliders)
            if (const Collider2D* collider = c.Get()) owners.push_back({collider->InstanceId(), &entry, entity});
    }
    // The stable sort keeps registry order among equal ids. A collider listed by two entries
    // therefore goes to the earlier one, which is where lower_bound lands.
    std::stable_sort(owners.begin(), owners.end(),
                     [](const Owner& a, const Owner& b) { return a.collider < b.collider; });
    ownersStale = false;
}

// Index of the entity's entry among the used slots, or -1.
int IndexOf(const IWeaponCartridgeEntity& entity) {
    const auto& slots = WeaponCartridge::entities;
    // Stopping at the first empty slot is enough only because the used slots have no gaps.
    for (std::size_t i = 0; i < slots.size() && slots[i]; ++i)
        if (slots[i]->entity.Get() == &entity) return static_cast<int>(i);
    return -1;
}

const GameObject* ObjectOf(const RaycastHit2D& contact) {
    const Collider2D* c = contact.collider.Get();
    return c ? &c->GetGameObject() : nullptr;
}

// The same object, its parent, or one of its children.
bool IsSamePart(const GameObject& a, const GameObject& b) {
    // Looks one level up or down only, so two siblings under the same parent count as different
    // parts.
    return &a == &b || a.GetTransform().Parent() == &b.GetTransform() || b.GetTransform().Parent() == &a.GetTransform();
}

// Two colliders that look like a limb and its twin drawn behind it.
bool AreTwins(const Collider2D& a, const Collider2D& b) {
    return a.Offset() == b.Offset() && &a.GetGameObject() != &b.GetGameObject() &&
           PhysicsMaterial2D::SameName(a.SharedMaterial(), b.SharedMaterial());
}

}  // namespace

void WeaponCartridge::Reflect(TypeBuilder<WeaponCartridge>& t) {
    t.Field("sourceBullets", &WeaponCartridge::sourceBullets)
        .Field("soundsHit", &WeaponCartridge::soundsHit)
        .Field("effectsHits", &WeaponCartridge::effectsHits);
}

void WeaponCartridge::AddEntityTriggers(IWeaponCartridgeEntity& entity) {
    // With no entity registered, a token left over from an earlier shot is dropped, so the
    // newcomer starts with its triggers off.
    if (entities.empty() || !entities.front()) idTriggers = 0;
    auto entry = std::make_unique<EntityTriggers>(entity);
    EntityTriggers& added = *entry;
    const auto freeSlot = std::find_if(entities.begin(), entities.end(), [](const auto& s) { return !s; });
    if (freeSlot != entities.end()) {
        *freeSlot = std::move(entry);
    } else {
        // No free slot: the entries move through tempList into an array one slot longer. Only the
        // owning pointers move, the entries themselves stay where they are.
        tempList.resize(entities.size() + 1);
        for (std::size_t i = 0; i < entities.size(); ++i) tempList[i] = std::move(entities[i]);
        entities = std::move(tempList);
        tempList.clear();
        entities.back() = std::move(entry);
    }
    ownersStale = true;
    // An entity that joins while a shot holds the triggers gets its own switched on at once.
    added.SetActiveTriggers(idTriggers != 0);
}

void WeaponCartridge::UpdateEntityTriggers(const IWeaponCartridgeEntity& entity) {
    if (const int i = IndexOf(entity); i >= 0) entities[static_cast<std::size_t>(i)]->UpdateTriggers();
    ownersStale = true;
}

void WeaponCartridge::RemoveEntityTriggers(const IWeaponCartridgeEntity& entity) {
    const int found = IndexOf(entity);
    if (found < 0) return;
    // Closes the gap by moving later entries down one slot: removing A from A, B, C leaves B, C
    // and an empty slot. `last` ends on the slot to clear, which is the found one itself when
    // nothing follows it.
    std::size_t last = static_cast<std::size_t>(found);
    for (std::size_t i = last; i + 1 < entities.size() && entities[i + 1]; ++i) {
        entities[i] = std::move(entities[i + 1]);
        last = i + 1;
    }
    entities[last].reset();
    ownersStale = true;
}

IWeaponCartridgeEntity* WeaponCartridge::GetEntity(const Collider2D* collider) {
    if (!collider) return nullptr;
    // Rebuilding here rather than at each change means that several changes in a row cost one
    // sort.
    if (ownersStale) IndexOwners();
    const int id = collider->InstanceId();
    const auto found = std::lower_bound(owners.begin(), owners.end(), id,
                                        [](const Owner& o, int key) { return o.collider < key; });
    if (found == owners.end() || found->collider != id) return nullptr;
    // An entity destroyed without leaving the registry owns nothing.
    return found->entry->entity.GetObject() ? found->entity : nullptr;
}

void WeaponCartridge::ActivateTriggers(int idShot) {
    // The first shot keeps the triggers. A shot started by one of its hits finds them on already,
    // and a different token cannot switch them off in DeactivateTriggers.
    if (idTriggers != 0) return;
    idTriggers = idShot;
    for (std::size_t i = 0; i < entities.size() && entities[i]; ++i) entities[i]->SetActiveTriggers(true);
}

void WeaponCartridge::DeactivateTriggers(int idShot) {
    if (idShot != idTriggers) return;
    idTriggers = 0;
    for (std::size_t i = 0; i < entities.size() && entities[i]; ++i) entities[i]->SetActiveTriggers(false);
}

IWeaponEffectsHits* WeaponCartridge::EnabledEffectsHits() const {
    return effectsHitIsEnabled ? effectsHits.Get() : nullptr;
}

void WeaponCartridge::AwakeWeapon(ICartridgeWeapon&) {
    if (IWeaponEffectsHits* effects = EnabledEffectsHits()) effects->AwakeWeapon();
}

void WeaponCartridge::StartWeapon(ICartridgeWeapon&) {}

void WeaponCartridge::Shot(ICartridgeWeapon&, float) {}

void WeaponCartridge::OnHitBullet(const HitBullet&) {}

// Splits the score over the pellets: with 8 of them each counts 0.125. A count below 1 is treated
// as 1, which also avoids dividing by zero.
float WeaponCartridge::GetScaleScoresBullet() const {
    return 1.0f / static_cast<float>(std::max(1, sourceBullets.bullets));
}

float WeaponCartridge::GetAngle(float globalAngleWeapon, float angleScatter, float evenlySpread, int currentArrow,
                                int totalArrows) {
    const float s = angleScatter;
    const auto n = static_cast<float>(std::max(1, totalArrows));
    const auto k = static_cast<float>(currentArrow);
    const float randomAngle = s - 2.0f * s * Random::Value();
    // Centre of slice k, counted from +s down to -s. For s = 10 and n = 4 the centres are 7.5,
    // 2.5, -2.5 and -7.5.
    const float evenAngle = s - 2.0f * s * k / n - s / n;
    // evenlySpread 0 keeps the random angle, 1 gives the slice centre, and 0.5 lies halfway
    // between them. The blend is done in degrees and converted at the end.
    const float spread = randomAngle + Mathf::DeltaAngle(randomAngle, evenAngle) * Mathf::Clamp01(evenlySpread);
    return (spread + globalAngleWeapon) * Mathf::Deg2Rad;
}

void WeaponCartridge::ShotBullet(WeaponSourceBullets bullet, ICartridgeWeapon& weapon, float distToAim) {
    ShotBullet(std::move(bullet), weapon, weapon.GetPositionBolt(), weapon.GetAngleBolt(), distToAim);
}

void WeaponCartridge::ShotBullet(WeaponSourceBullets bullet, ICartridgeWeapon& weapon, Vector2 rayPosition,
                                 float globalAngle, float distToAim) {
    // The weapon is a component; its instance id is the token of the shot's triggers.
    const auto* weaponObject = dynamic_cast<const Object*>(&weapon);
    // The fallback is -1 because 0 would read as no shot holding the triggers.
    const int token = weaponObject ? weaponObject->InstanceId() : -1;
    // Has to come before the overlap test and the rays, which would otherwise run with the
    // triggers still off.
    ActivateTriggers(token);
    // `bullet` is a copy, so this clamp and the scatter scaling below do not build up in the
    // shared asset from shot to shot.
    bullet.bullets = std::max(1, bullet.bullets);
    bullet.angleScatter *= weapon.ScaleAngleScatter();
    distLastAim = distToAim;
    bullet.hitsBullet.numsMax = std::max(1, bullet.hitsBullet.numsMax);
    // Colliders around the muzzle are found once, as all pellets start at the same point.
    collidersOverlap = Physics2D::OverlapPointAll(rayPosition, bullet.layerBodies);

    const HitsBullet::ModeHit mode = bullet.hitsBullet.modeHit;
    const bool randomMode = mode == HitsBullet::ModeHit::RANDOM_ONCE || mode == HitsBullet::ModeHit::RANDOM_FIRST;
    for (int k = 0; k < bullet.bullets; ++k) {
        pelletRay = dh::ShotBullet(bullet.hitsBullet.GetRandomNumHits(), rayPosition,
                                   GetAngle(globalAngle, bullet.angleScatter, bullet.evenlySpread, k, bullet.bullets));
        Physics2D::RaycastAll(rayPosition, pelletRay.rayDirection, bullet.distance, bullet.layerBodies, rayHits);
        // Ordering must precede filtering, since the filter measures each contact against the last
        // one kept before it.
        OrderContacts(distToAim);
        FilterContacts(bullet.hitsBullet);

        for (std::size_t i = static_cast<std::size_t>(StartIndex(mode)); i < rayHits.size(); ++i) {
            const RaycastHit2D contact = rayHits[i];  // a hit may start another shot
            Collider2D* collider = contact.collider.Get();
            // Skips the contacts emptied by the filter, and colliders without a material, whose
            // name the sound lookup needs.
            if (!collider || !collider->SharedMaterial()) continue;
            hitBullet = HitBullet(this, pelletRay, &weapon, bullet, contact);
            if (hitBullet.countHits == 1) weapon.SetBulletHitCollider(collider);
            OnHitBullet(hitBullet);
            PlaySoundHit(weapon, collider->SharedMaterial()->Name());
            if (IWeaponEffectsHits* effects = EnabledEffectsHits()) effects->OnHitBullet(hitBullet);
            // The entity hears of the hit last. An empty tagEntity lets any owner through,
            // otherwise its tag must match.
            if (IWeaponCartridgeEntity* owner = hitBullet.entity.Get())
                if (bullet.tagEntity.empty() || owner->CompareTag(bullet.tagEntity)) owner->OnHitBullet(hitBullet);
            // The random modes end after one delivered contact. Skipped contacts never get here,
            // so they do not use up that one.
            if (randomMode || hitBullet.StopBullet()) break;
        }
    }

    DeactivateTriggers(token);
    collidersOverlap.clear();
    entity = nullptr;
}

void WeaponCartridge::OrderContacts(float distToAim) {
    // A collider around the muzzle gives way to the contact behind it; the copy that
    // leaves is emptied by the filter, as it lies on the same object.
    for (const Collider2D* inside : collidersOverlap)
        for (std::size_t j = 0; j + 1 < rayHits.size(); ++j)
            if (rayHits[j].collider == inside) rayHits[j] = rayHits[j + 1];

    const std::size_t count = rayHits.size();
    // contactOwners runs parallel to rayHits, so a move in one needs the same move in the other.
    contactOwners.resize(count);
    for (std::size_t j = 0; j < count; ++j) contactOwners[j] = GetEntity(rayHits[j].collider.Get());

    // Living bodies in front of the aimed point come before corpses.
    std::size_t front = 0;
    // Stops at the first contact beyond the aimed point. Swapping keeps the living in order but
    // not the others: corpse A, corpse B, living C becomes C, B, A.
    for (std::size_t j = 0; j < count && rayHits[j].distance <= distToAim; ++j) {
        entity = contactOwners[j];
        if (entity && entity->IsHighPriorityBullet()) {
            std::swap(rayHits[j], rayHits[front]);
            std::swap(contactOwners[j], contactOwners[front]);
            ++front;
        }
    }

    // Scenery only after every body, each part keeping its order.
    sceneryContacts.clear();
    // Bodies are packed forwards in place. The write index never passes the read index, so no
    // unread contact is lost: wall, A, floor, B ends as A, B, wall, floor.
    std::size_t bodies = 0;
    for (std::size_t j = 0; j < count; ++j) {
        if (!contactOwners[j]) {
            sceneryContacts.push_back(std::move(rayHits[j]));
            continue;
        }
        if (bodies != j) {
            rayHits[bodies] = std::move(rayHits[j]);
            contactOwners[bodies] = contactOwners[j];
        }
        ++bodies;
    }
    for (std::size_t k = 0; k < sceneryContacts.size(); ++k) {
        rayHits[bodies + k] = std::move(sceneryContacts[k]);
        contactOwners[bodies + k] = nullptr;
    }

    // An arm or leg drawn in front of its twin.
    if (count >= 2 && Random::Value() <= 0.5f) {
        const Collider2D* first = rayHits[0].collider.Get();
        const Collider2D* second = rayHits[1].collider.Get();
        IWeaponCartridgeEntity* owner = contactOwners[0];
        // An owner is found only for an existing collider, so equal owners that are not null also
        // prove that both pointers can be dereferenced. The swap happens in about half the cases.
        if (owner && owner == contactOwners[1] && AreTwins(*first, *second)) std::swap(rayHits[0], rayHits[1]);
    }
}

// The first contact stays, and each later one is compared with the last one kept, not with its
// neighbour. Rejected contacts are emptied instead of erased, so the array keeps its length and
// the shot loop passes over them.
void WeaponCartridge::FilterContacts(const HitsBullet& hits) {
    if (rayHits.empty()) return;
    std::size_t reference = 0;
    for (std::size_t j = 1; j < rayHits.size(); ++j) {
        const GameObject* referenceObject = ObjectOf(rayHits[reference]);
        const GameObject* object = ObjectOf(rayHits[j]);
        const bool kept = object && referenceObject &&
                          hits.IsHitRangeDist(rayHits[reference].distance, rayHits[j].distance) &&
                          !IsSamePart(*referenceObject, *object);
        if (kept) reference = j;
        else rayHits[j].collider.Reset();
    }
}

int WeaponCartridge::StartIndex(HitsBullet::ModeHit mode) const {
    if (rayHits.empty() || mode == HitsBullet::ModeHit::FIRST) return 0;
    const int pick = Random::Range(0, static_cast<int>(rayHits.size()));
    // RANDOM_FIRST falls back to the first contact when the pick was emptied. RANDOM_ONCE keeps
    // the empty pick, and the shot loop then moves on to the next usable contact, if there is one.
    if (mode == HitsBullet::ModeHit::RANDOM_FIRST && !rayHits[static_cast<std::size_t>(pick)].collider) return 0;
    return pick;
}

void WeaponCartridge::PlaySoundHit(const ICartridgeWeapon& weapon, const std::string& sharedMaterialName) {
    // Whole milliseconds of game time, so 1.2345 s becomes 1234 and hits within the same
    // millisecond compare equal.
    const float now = std::floor(Time::time * 1000.0f);
    AudioSource* source = weapon.WeaponAudioSource();
    if (now == timePlaySound || soundsHit.empty() || !source) return;
    // Set before the lookup, so a hit on a material without an entry also silences later hits in
    // this millisecond.
    timePlaySound = now;
    for (const SoundHitBullet& entry : soundsHit) {
        if (!entry.material || entry.material->Name() != sharedMaterialName) continue;
        if (AudioClip* clip = entry.sound.Get()) source->PlayOneShot(clip);
        // The first entry for the material ends the search, even when it has no clip.
        return;
    }
}

void WeaponCartridge::ResetRegistry() {
    entities.clear();
    tempList.clear();
    idTriggers = 0;
    // The index still points into the entries just freed; marking it stale makes GetEntity rebuild
    // it before reading it.
    ownersStale = true;
}

}  // namespace dh
