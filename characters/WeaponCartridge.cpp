/*
 * Resolves a shot by ray casting. Each pellet gets an angle from GetAngle and is cast into
 * rayHits; OrderContacts then sorts its contacts, FilterContacts empties the unwanted ones, and
 * the loop delivers the rest from StartIndex on to the cartridge hook, the sound, the effects and
 * the struck entity. The filter has to follow the ordering, which can leave duplicates behind. The
 * working state sits in members that the next pellet overwrites, so nothing may rely on it between
 * shots.
 */
#include "characters/WeaponCartridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/IWeaponCartridgeEntity.h"
#include "characters/ShotTargetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

namespace dh {

namespace {

// The options that shots read, per world.
struct ShotOptions {
    bool effectsHitIsEnabled = true;
};

const GameObject* ObjectOf(const RaycastHit2D& contact) {
    const Collider2D* c = contact.collider.Get();
    return c ? &c->GetGameObject() : nullptr;
}

// The same object, its parent, or one of its children.
bool IsSamePart(const GameObject& a, const GameObject& b) {
    // Only one step of the hierarchy counts: two limbs under the same torso are separate parts,
    // and so are a grandparent and its grandchild.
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

bool WeaponCartridge::effectsHitIsEnabled() { return WorldState<ShotOptions>().effectsHitIsEnabled; }

void WeaponCartridge::SetEffectsHitIsEnabled(bool value) { WorldState<ShotOptions>().effectsHitIsEnabled = value; }

IWeaponEffectsHits* WeaponCartridge::EnabledEffectsHits() const {
    return effectsHitIsEnabled() ? effectsHits.Get() : nullptr;
}

void WeaponCartridge::AwakeWeapon(ICartridgeWeapon&) {
    if (IWeaponEffectsHits* effects = EnabledEffectsHits()) effects->AwakeWeapon();
}

void WeaponCartridge::StartWeapon(ICartridgeWeapon&) {}

void WeaponCartridge::Shot(ICartridgeWeapon&, float) {}

void WeaponCartridge::OnHitBullet(const HitBullet&) {}

float WeaponCartridge::GetScaleScoresBullet() const {
    // Shares a shot's score among its pellets: 8 pellets give 0.125 each, and a count of 0 is
    // treated as 1.
    return 1.0f / static_cast<float>(std::max(1, sourceBullets.bullets));
}

float WeaponCartridge::GetAngle(float globalAngleWeapon, float angleScatter, float evenlySpread, int currentArrow,
                                int totalArrows) {
    const float s = angleScatter;
    const auto n = static_cast<float>(std::max(1, totalArrows));
    const auto k = static_cast<float>(currentArrow);
    const float randomAngle = s - 2.0f * s * Random::Value();
    // Centre of slice k when the fan from s down to -s is cut into n slices: s = 10 and n = 5 give
    // 8, 4, 0, -4 and -8 for k = 0 to 4.
    const float evenAngle = s - 2.0f * s * k / n - s / n;
    // An evenlySpread of 0 leaves the random angle, 1 gives the slice centre and 0.5 lands
    // halfway. All angles are degrees until the return.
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
    // Weapons that are not an Object all share the token -1.
    const int token = weaponObject ? weaponObject->InstanceId() : -1;
    ShotTargetRegistry::ReserveTriggers(token);
    bullet.bullets = std::max(1, bullet.bullets);
    bullet.angleScatter *= weapon.ScaleAngleScatter();
    distLastAim = distToAim;
    bullet.hitsBullet.numsMax = std::max(1, bullet.hitsBullet.numsMax);
    // A ray of zero length switches on the triggers at the muzzle itself. It has to precede the
    // overlap query, just as the activation in the loop has to precede each cast, or bodies whose
    // triggers are off would be missed.
    ShotTargetRegistry::ActivateTriggersAlong(rayPosition, {1.0f, 0.0f}, 0.0f);
    collidersOverlap = Physics2D::OverlapPointAll(rayPosition, bullet.layerBodies);

    const HitsBullet::ModeHit mode = bullet.hitsBullet.modeHit;
    const bool randomMode = mode == HitsBullet::ModeHit::RANDOM_ONCE || mode == HitsBullet::ModeHit::RANDOM_FIRST;
    for (int k = 0; k < bullet.bullets; ++k) {
        pelletRay = dh::ShotBullet(bullet.hitsBullet.GetRandomNumHits(), rayPosition,
                                   GetAngle(globalAngle, bullet.angleScatter, bullet.evenlySpread, k, bullet.bullets));
        ShotTargetRegistry::ActivateTriggersAlong(rayPosition, pelletRay.rayDirection, bullet.distance);
        Physics2D::RaycastAll(rayPosition, pelletRay.rayDirection, bullet.distance, bullet.layerBodies, rayHits);
        OrderContacts(distToAim);
        FilterContacts(bullet.hitsBullet);

        for (std::size_t i = static_cast<std::size_t>(StartIndex(mode)); i < rayHits.size(); ++i) {
            const RaycastHit2D contact = rayHits[i];  // a hit may start another shot
            Collider2D* collider = contact.collider.Get();
            // Skips slots the filter emptied and colliders without a material, whose name the
            // sound lookup needs. A skipped contact does not end the pellet, so a random mode
            // moves on to the next usable one.
            if (!collider || !collider->SharedMaterial()) continue;
            hitBullet = HitBullet(this, pelletRay, &weapon, bullet, contact);
            if (hitBullet.countHits == 1) weapon.SetBulletHitCollider(collider);
            OnHitBullet(hitBullet);
            PlaySoundHit(weapon, collider->SharedMaterial()->Name());
            if (IWeaponEffectsHits* effects = EnabledEffectsHits()) effects->OnHitBullet(hitBullet);
            // An empty tagEntity accepts every owner. A tag that does not match withholds this
            // call alone; the sound and effects have already run.
            if (IWeaponCartridgeEntity* owner = hitBullet.entity.Get())
                if (bullet.tagEntity.empty() || owner->CompareTag(bullet.tagEntity)) owner->OnHitBullet(hitBullet);
            if (randomMode || hitBullet.StopBullet()) break;
        }
    }

    ShotTargetRegistry::DeactivateTriggers(token);
    collidersOverlap.clear();
    entity = nullptr;
}

void WeaponCartridge::OrderContacts(float distToAim) {
    // A collider around the muzzle gives way to the contact behind it; the copy that
    // leaves is emptied by the filter, as it lies on the same object.
    for (const Collider2D* inside : collidersOverlap)
        for (std::size_t j = 0; j + 1 < rayHits.size(); ++j)
            if (rayHits[j].collider == inside) rayHits[j] = rayHits[j + 1];

    // Owners are looked up after the muzzle pass, so that contactOwners[j] belongs to rayHits[j];
    // the moves below keep both arrays in step.
    const std::size_t count = rayHits.size();
    contactOwners.resize(count);
    for (std::size_t j = 0; j < count; ++j) contactOwners[j] = ShotTargetRegistry::GetEntity(rayHits[j].collider.Get());

    // Living bodies in front of the aimed point come before corpses.
    std::size_t front = 0;
    // Stops at the first contact beyond the aim. With a corpse at 2, a living body at 4 and the
    // aim at 5, the two swap places, so distances need not ascend afterwards.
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
    // Bodies slide down over the gaps while scenery waits in its buffer and is then appended: S1
    // B1 S2 B2 becomes B1 B2 S1 S2.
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
        // Swapping rayHits is enough, because both entries of contactOwners hold the same owner.
        if (owner && owner == contactOwners[1] && AreTwins(*first, *second)) std::swap(rayHits[0], rayHits[1]);
    }
}

void WeaponCartridge::FilterContacts(const HitsBullet& hits) {
    if (rayHits.empty()) return;
    // This is the last contact kept, not simply the previous one: for object A, its child B and an
    // unrelated C, B is emptied and C is measured against A. Contact 0 is not tested itself.
    // Rejected contacts are emptied in place, so indices and size do not change.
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
    // The pick can land on an emptied slot. RANDOM_FIRST then falls back to the first contact,
    // while RANDOM_ONCE searches onward from there and may reach the end without a hit.
    const int pick = Random::Range(0, static_cast<int>(rayHits.size()));
    if (mode == HitsBullet::ModeHit::RANDOM_FIRST && !rayHits[static_cast<std::size_t>(pick)].collider) return 0;
    return pick;
}

void WeaponCartridge::PlaySoundHit(const ICartridgeWeapon& weapon, const std::string& sharedMaterialName) {
    // Whole milliseconds: 1.2345 s gives 1234.
    const float now = std::floor(Time::time * 1000.0f);
    AudioSource* source = weapon.WeaponAudioSource();
    if (now == timePlaySound || soundsHit.empty() || !source) return;
    // Marked before the lookup, so a hit on a material without a sound uses up the millisecond
    // too.
    timePlaySound = now;
    for (const SoundHitBullet& entry : soundsHit) {
        if (!entry.material || entry.material->Name() != sharedMaterialName) continue;
        if (AudioClip* clip = entry.sound.Get()) source->PlayOneShot(clip);
        // The first entry for a material decides, even if it holds no clip.
        return;
    }
}

}  // namespace dh
