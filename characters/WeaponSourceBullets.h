#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "characters/HitsBullet.h"
#include "gore/materials/PhysicsMaterialMultiply.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/LayerMask.h"

namespace dh {

// The settings of one shot: pellets, spread, damage and push shared by the pellets, ray
// length, penetration and the material factors.
struct WeaponSourceBullets {
    int bullets = 1;
    float angleScatter = 0.0f;
    float evenlySpread = 0.0f;
    float damage = 2.0f;
    float impulse = 120.0f;
    float distance = 0.0f;
    HitsBullet hitsBullet{1, 1, 0.0f, 0.0f, HitsBullet::ModeHit::FIRST};
    std::vector<PhysicsMaterialMultiply> damageMultiply;
    std::string tagEntity;
    LayerMask layerBodies;

    WeaponSourceBullets() = default;
    WeaponSourceBullets(int bullets_, float damage_, float impulse_)
        : bullets(std::max(1, bullets_)), damage(damage_), impulse(impulse_) {}

    static void Reflect(RecordFields<WeaponSourceBullets>& r);
};

}  // namespace dh
