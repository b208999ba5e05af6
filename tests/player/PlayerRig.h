#pragma once

#include <string>
#include <vector>

#include "animation/AnimationCurveClip.h"
#include "characters/WeaponCartridge.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponHands.h"

namespace dh {
class Camera;
class RectTransform;
}  // namespace dh

namespace dh::test {

// A cartridge that only counts the shots handed to it.
class ShotCounter : public WeaponCartridge {
public:
    int shots = 0;
    void Shot(ICartridgeWeapon&, float) override { ++shots; }
};

// A player at the origin facing right, with a shoulder at (0, 1), an arm pivot 0.2 to its
// right, and the weapons "rifle" (automatic, 10 rounds) and "pistol" (8 rounds) under the
// arm, main and backup, each playing a clip whose range "reload" (frames 0-10, 30 a second)
// refills the magazine. A camera 10 wide and 5 high looks at the origin.
class PlayerRig : public WorldFixture {
protected:
    void SetUp() override;

    // Builds the player; `configure` sets its fields before it wakes.
    template <class F>
    Player* MakePlayer(F configure) {
        Build();
        configure(*player);
        root->SetActive(true);
        return player;
    }
    Player* MakePlayer() {
        return MakePlayer([](Player&) {});
    }
    // Screen pixels of a world point.
    Vector2 ScreenOf(Vector2 world) const;

    ShotCounter cartridge;
    AnimationCurveClip clip;
    Camera* camera = nullptr;
    GameObject* root = nullptr;
    Transform* shoulder = nullptr;
    Transform* arm = nullptr;
    WeaponHands* rifle = nullptr;
    WeaponHands* pistol = nullptr;
    RectTransform* healthBar = nullptr;
    Player* player = nullptr;

private:
    void Build();
    WeaponHands* AddWeapon(const std::string& id, int magazineMax, bool automat);
};

}  // namespace dh::test
