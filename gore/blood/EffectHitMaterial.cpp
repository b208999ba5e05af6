/*
 * Keeps two parallel arrays, the particle instances and the bodies they were last put on, and
 * picks one slot of them for each bullet hit. A row may first adopt instances already made for
 * another row; the overload taking a parent has to run after that, because it only makes what is
 * still missing. A hit then tries the slot at `current`, scans the others when that one is busy,
 * switches the particle on and records the collider's transform beside it.
 */
#include "gore/blood/EffectHitMaterial.h"

#include <algorithm>
#include <string>

#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void EffectHitMaterial::Reflect(RecordFields<EffectHitMaterial>& r) {
    r.Field("material", &EffectHitMaterial::material)
        .Field("drops", &EffectHitMaterial::drops)
        .Field("max", &EffectHitMaterial::max);
}

void EffectHitMaterial::AddObjects(const std::vector<Ref<BloodBase>>& objectsOnStage) {
    if (objectsOnStage.empty() || !objectsOnStage.front()) return;
    max = std::max(minNumDrops, max);
    // A longer list from the other row wins over `max`, so the copy below fits. With max 5 and
    // three adopted instances there are five slots, and the last two stay null for the other
    // overload to fill.
    const std::size_t slots = std::max(static_cast<std::size_t>(max), objectsOnStage.size());
    sceneBlood.assign(slots, Ref<BloodBase>());
    entityBlood.assign(slots, Ref<Transform>());
    std::copy(objectsOnStage.begin(), objectsOnStage.end(), sceneBlood.begin());
}

void EffectHitMaterial::AddObjects(Transform& parent) {
    current = 0;
    max = std::max(minNumDrops, max);
    // A set first slot marks a row that has adopted instances, so its arrays are kept; otherwise
    // both start as `max` empty slots.
    if (sceneBlood.empty() || !sceneBlood.front()) {
        sceneBlood.assign(static_cast<std::size_t>(max), Ref<BloodBase>());
        entityBlood.assign(static_cast<std::size_t>(max), Ref<Transform>());
    }
    BloodBase* source = drops.Get();
    if (!source) return;
    const std::string materialName = material ? material->ShortName() : std::string();
    for (std::size_t i = 0; i < sceneBlood.size(); ++i) {
        if (sceneBlood[i]) continue;
        GameObject* copy = dh::Instantiate(source->GetGameObject(), &parent);
        // Material "Wood", template "Chip" and slot 3 give "Wood.Chip.3"; without a material the
        // name starts with the dot.
        copy->SetName(materialName + "." + source->GetGameObject().Name() + "." + std::to_string(i));
        // New copies wait switched off, which is how the scan in OnHitBullet recognises a free
        // slot.
        copy->SetActive(false);
        sceneBlood[i] = copy->GetComponent<BloodBase>();
    }
}

bool EffectHitMaterial::Busy(std::size_t slot) const {
    const BloodBase* particle = sceneBlood[slot].Get();
    return particle && particle->GetGameObject().ActiveInHierarchy() && entityBlood[slot];
}

void EffectHitMaterial::OnHitBullet(const HitBullet& hitBullet) {
    if (sceneBlood.empty()) return;
    const int size = static_cast<int>(sceneBlood.size());
    // The previous hit may have left `current` equal to the size, so it is wrapped here: with five
    // slots, 5 becomes 0 and -1 becomes 4.
    current = (current % size + size) % size;
    if (Busy(static_cast<std::size_t>(current))) {
        for (int i = 0; i < size; ++i) {
            const BloodBase* particle = sceneBlood[static_cast<std::size_t>(i)].Get();
            if (!particle) continue;
            // The first inactive particle is taken at once and ends the scan.
            if (!particle->GetGameObject().ActiveInHierarchy()) {
                current = i;
                break;
            }
            // Busy also guarantees that the slot has a body, which the distance below
            // dereferences.
            if (!Busy(static_cast<std::size_t>(i))) continue;
            distEntityBlood = Vector2::Distance(particle->GetTransform().Position().XY(),
                                                entityBlood[static_cast<std::size_t>(i)]->Position().XY());
            if (distEntityBlood > maxDist) {
                maxDist = distEntityBlood;
                current = i;
            }
        }
    }
    const std::size_t slot = static_cast<std::size_t>(current);
    if (BloodBase* particle = sceneBlood[slot].Get()) {
        particle->GetGameObject().SetActive(true);
        particle->OnEffectHitBullet(hitBullet);
        Collider2D* collider = hitBullet.collider.Get();
        // A hit without a collider stores null, so the slot does not count as busy and the next
        // turn of the ring may take it even while it is shown.
        entityBlood[slot] = collider ? &collider->GetTransform() : nullptr;
    }
    ++current;
}

}  // namespace dh
