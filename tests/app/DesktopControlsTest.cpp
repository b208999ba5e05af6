#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "player/PlayerMove.h"
#include "tests/app/ShippedPlayerFixture.h"

namespace dh::test {
namespace {

// The shipped player played with keys and the mouse.
class DesktopControlsTest : public ShippedPlayerFixture {
protected:
    void SetUp() override {
        ShippedPlayerFixture::SetUp();
        Load();
        mover = Object("Player").GetComponent<PlayerMove>();
        ASSERT_NE(mover, nullptr);
        main = player->mainWeapon.Get();
        backup = player->backupWeapon.Get();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(backup, nullptr);
    }
    static void Key(const char* key, bool down) {
        Input::Enqueue({down ? InputEventKind::Key : InputEventKind::KeyUp, 0, {}, key});
    }

    PlayerMove* mover = nullptr;
    WeaponHands* main = nullptr;
    WeaponHands* backup = nullptr;
};

TEST_F(DesktopControlsTest, KeysWalkKickReloadAndSwitch) {
    Key("D", true);
    Step(10, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::RIGHT);
    Key("Left", true);
    Step(1, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE) << "both ways held stand still";
    Key("D", false);
    Step(2, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::LEFT);
    Key("Left", false);
    Key("Space", true);
    Step(1, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::STRIKE);
    Key("Space", false);
    Step(static_cast<int>(PlayerMove::kickLength / frame) + 2, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE);

    Key("2", true);
    Step(1, frame);
    EXPECT_EQ(player->currentWeapon.Get(), backup);
    Input::Enqueue({InputEventKind::Wheel, 0, {0, 1}, ""});
    Step(1, frame);
    EXPECT_EQ(player->currentWeapon.Get(), main);
    ASSERT_TRUE(RunSwitch());
    main->SetMagazine(2);
    ASSERT_TRUE(main->IsEnabled());
    Key("R", true);
    Step(1, frame);
    EXPECT_TRUE(main->stateReload);
    for (int f = 0; f < 600 && main->stateReload; ++f) Step(1, frame);
    EXPECT_EQ(main->Magazine(), main->magazineMax) << "reloaded";
}

TEST_F(DesktopControlsTest, MouseAimsWithoutAButtonAndFiresTheAutomaticWhileHeld) {
    Key("2", true);
    Step(1, frame);
    ASSERT_TRUE(RunSwitch());
    ASSERT_EQ(&Held(), backup);
    ASSERT_TRUE(backup->automat) << backup->ID;
    Input::Enqueue({InputEventKind::Hover, 0, ScreenOf(AimPoint(18.43f, 3.16f)), ""});
    Step(1, frame);
    EXPECT_NEAR(player->angleMouse, 18.43f, 0.05f);
    const Vector2 target = ScreenOf(AimPoint(60.0f, 3.0f));
    const int full = backup->Magazine();
    Input::Enqueue({InputEventKind::Press, 0, target, ""});
    Step(30, frame);
    EXPECT_NEAR(full - backup->Magazine(), backup->shotsInMinute / 120, 1) << "half a second of fire";
    EXPECT_NEAR(player->angleMouse, 45.0f, 0.05f) << "the aim stops at its limit";
    Input::Enqueue({InputEventKind::Release, 0, target, ""});
    const int left = backup->Magazine();
    Step(10, frame);
    EXPECT_EQ(backup->Magazine(), left);
}

}  // namespace
}  // namespace dh::test
