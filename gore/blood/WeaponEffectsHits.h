#pragma once

#include <vector>

#include "characters/IWeaponEffectsHits.h"
#include "gore/blood/EffectHitMaterial.h"
#include "platform/core/DataAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// A cartridge's hit effects: per physics material, the particles a bullet hit throws.
// Tables that name the same template share one set of instances.
class WeaponEffectsHits : public DataAsset, public IWeaponEffectsHits {
public:
    // Every table alive, gathered while the instances are made.
    static std::vector<WeaponEffectsHits*> allLists;

    static void Reflect(TypeBuilder<WeaponEffectsHits>& t);

    std::vector<EffectHitMaterial> effectsHitsMaterials;
    // Holds the instances; missing until the first weapon wakes in a scene.
    Ref<GameObject> parent;

    WeaponEffectsHits();
    ~WeaponEffectsHits() override;

    void AwakeWeapon() override;
    void OnHitBullet(const HitBullet& hitBullet) override;
    // The instances of the row that holds `sample`, or none.
    std::vector<Ref<BloodBase>> GetObjectsHits(const BloodBase* sample) const;

private:
    static std::vector<WeaponEffectsHits*>& Live();
};

}  // namespace dh
