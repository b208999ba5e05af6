#include "tests/app/zombies/LabGun.h"

#include <cmath>

#include <gtest/gtest.h>

#include "characters/WeaponCartridge.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"

namespace dh::test {

ScriptedTurret& LabGun::Add() {
    auto* gun = GameObject::Create("Gun")->AddComponent<ScriptedTurret>();
    gun->cartridge.Reset(AssetStore::Load<WeaponCartridge>("data/zombies/lab_rifle"));
    gun->firstShot = 1e9f;
    return *gun;
}

void LabGun::Shoot(ScriptedTurret& gun, Vector2 from, Vector2 target) {
    WeaponCartridge* cartridge = gun.cartridge.Get();
    ASSERT_NE(cartridge, nullptr);
    const Vector2 d = target - from;
    // One contact per ray, so that the last hit is the part the ray met first.
    WeaponSourceBullets single = cartridge->sourceBullets;
    single.hitsBullet.numsMin = single.hitsBullet.numsMax = 1;
    cartridge->ShotBullet(single, gun, from, std::atan2(d.y, d.x) * 57.29578f, d.Length());
}

}  // namespace dh::test
