#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/AnimationCurveClip.h"
#include "animation/AnimatorCurve.h"
#include "characters/WeaponCartridge.h"
#include "platform/core/GameObject.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {

// A cartridge that only counts what the weapon hands it.
class CountingCartridge : public WeaponCartridge {
public:
    int awakened = 0;
    int started = 0;
    std::vector<float> shots;  // aim distances

    void AwakeWeapon(ICartridgeWeapon&) override { ++awakened; }
    void StartWeapon(ICartridgeWeapon&) override { ++started; }
    void Shot(ICartridgeWeapon&, float distToAim) override { shots.push_back(distToAim); }
};

// A weapon on a one-layer rig whose clip has a shot range "shoot" (0-4) and a whole
// magazine "reload" (30-40), at 30 frames per second. The player's part is played by
// Frame(): one frame, then the readiness question and, when ready, the shot.
class WeaponRigFixture : public WorldFixture {
protected:
    void SetUp() override;

    // Builds the weapon; `configure` sets its fields before it wakes.
    template <class F>
    WeaponHands* MakeWeapon(F configure) {
        rig->SetActive(false);
        weapon = rig->AddComponent<WeaponHands>();
        weapon->cartridge = &cartridge;
        weapon->animator = animator;
        configure(*weapon);
        rig->SetActive(true);
        return weapon;
    }
    // One frame with the trigger held or not; returns whether the weapon fired.
    bool Frame(bool trigger);
    // Presses (or releases) the trigger the way the player does.
    void Press(bool down);
    // Frames (the trigger as it is) until the reload ends, at most `limit`; returns the
    // frames run.
    int RunReload(int limit = 400);

    AnimationCurveClip clip;
    CountingCartridge cartridge;
    GameObject* rig = nullptr;
    AnimatorCurve* animator = nullptr;
    WeaponHands* weapon = nullptr;
    bool held = false;
    bool firing = false;
};

}  // namespace dh::test
