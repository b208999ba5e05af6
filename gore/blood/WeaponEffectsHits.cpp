/*
 * Prepares the particles of each row when a weapon wakes and passes bullet hits on to the rows
 * whose material matches. Every table registers itself on construction, which lets a waking table
 * find instances that others have already made from the same template.
 */
#include "gore/blood/WeaponEffectsHits.h"

#include <algorithm>

#include "characters/HitBullet.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

namespace dh {

std::vector<WeaponEffectsHits*> WeaponEffectsHits::allLists;

void WeaponEffectsHits::Reflect(TypeBuilder<WeaponEffectsHits>& t) {
    t.Field("effectsHitsMaterials", &WeaponEffectsHits::effectsHitsMaterials);
}

std::vector<WeaponEffectsHits*>& WeaponEffectsHits::Live() {
    // A local static is built on first use, so the list exists even for a table constructed during
    // static initialisation.
    static std::vector<WeaponEffectsHits*> live;
    return live;
}

WeaponEffectsHits::WeaponEffectsHits() { Live().push_back(this); }

WeaponEffectsHits::~WeaponEffectsHits() {
    std::vector<WeaponEffectsHits*>& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void WeaponEffectsHits::AwakeWeapon() {
    // The holder marks a finished setup, so further weapons using this table make nothing new.
    if (parent) return;
    allLists = Live();
    GameObject* holder = GameObject::Create(Name().empty() ? "WeaponEffectsHits" : Name());
    parent = holder;
    for (EffectHitMaterial& entry : effectsHitsMaterials) {
        for (const WeaponEffectsHits* other : allLists) {
            // Rows of this same table do not adopt from one another.
            if (other == this) continue;
            for (const EffectHitMaterial& shared : other->effectsHitsMaterials)
                if (shared.drops && shared.drops == entry.drops.Get()) entry.AddObjects(shared.sceneBlood);
        }
        // Has to follow the search above: it keeps adopted instances and creates only the missing
        // ones. A table that has not woken yet has none to offer, so AddObjects skips it.
        entry.AddObjects(holder->GetTransform());
    }
    allLists.clear();
}

void WeaponEffectsHits::OnHitBullet(const HitBullet& hitBullet) {
    const Collider2D* collider = hitBullet.collider.Get();
    if (!collider) return;
    const PhysicsMaterial2D* hitMaterial = collider->SharedMaterial();
    // The loop does not stop at a match, so several rows for one material each throw a particle.
    for (EffectHitMaterial& entry : effectsHitsMaterials)
        if (entry.material && PhysicsMaterial2D::SameName(entry.material.Get(), hitMaterial))
            entry.OnHitBullet(hitBullet);
}

std::vector<Ref<BloodBase>> WeaponEffectsHits::GetObjectsHits(const BloodBase* sample) const {
    // The first row holding the instance wins, and its list is returned as a copy; a null sample
    // matches nothing.
    for (const EffectHitMaterial& entry : effectsHitsMaterials)
        for (const Ref<BloodBase>& instance : entry.sceneBlood)
            if (sample && instance == sample) return entry.sceneBlood;
    return {};
}

}  // namespace dh
