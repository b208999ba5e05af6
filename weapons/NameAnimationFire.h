#pragma once

#include "animation/ClipRangeName.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "weapons/WeaponShotEffect.h"

namespace dh {

// A shot animation range of the weapon's clip and the muzzle effect it starts, if any.
struct NameAnimationFire {
    ClipRangeName animation;
    Ref<WeaponShotEffect> fire;

    static void Reflect(RecordFields<NameAnimationFire>& r) {
        r.Field("animation", &NameAnimationFire::animation).Field("fire", &NameAnimationFire::fire);
    }
};

}  // namespace dh
