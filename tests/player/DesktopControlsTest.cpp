/*
 * Checks that keyboard, wheel and mouse events drive the same player actions as the touch
 * controls. Events are queued and take effect in the next Step, so every group of input is
 * followed by at least one frame before anything is checked. A frame lasts 0.02 s, which the step
 * counts rely on.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "player/DesktopControls.h"
#include "tests/player/PlayerRig.h"

namespace dh::test {
namespace {

class DesktopControlsTest : public PlayerRig {
protected:
    void SetUp() override {
        PlayerRig::SetUp();
        Input::Install(*world);
        MakePlayer();
        mover = root->AddComponent<PlayerMove>();
        mover->leftWall = -5.0f;
        mover->rightWall = 5.0f;
        // The mover is added after the player woke, so the player's reference to it is set by
        // hand.
        player->mover = mover;
        root->AddComponent<DesktopControls>();
        Step(15);  // past the first raise
    }
    void Key(const char* key, bool down) {
        Input::Enqueue({down ? InputEventKind::Key : InputEventKind::KeyUp, 0, {}, key});
    }

    PlayerMove* mover = nullptr;
};

TEST_F(DesktopControlsTest, KeysWalkKickReloadAndSwitch) {
    Key("D", true);
    Step(10);
    EXPECT_EQ(mover->move, PlayerMove::Move::RIGHT);
    Key("Left", true);
    Step(1);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE) << "both ways held stand still";
    // Left is still held, so letting go of D turns the standstill into a walk to the left without
    // a new key press.
    Key("D", false);
    Step(2);
    EXPECT_EQ(mover->move, PlayerMove::Move::LEFT);
    Key("Left", false);
    Key("Space", true);
    Step(1);
    EXPECT_EQ(mover->move, PlayerMove::Move::STRIKE);
    Key("Space", false);
    // 0.8 s outlasts the kick, so the weapon is in hand again before the switch.
    Step(40);
    Key("2", true);
    Step(1);
    EXPECT_EQ(player->currentWeapon.Get(), pistol);
    Input::Enqueue({InputEventKind::Wheel, 0, {0, 1}, ""});
    Step(1);
    EXPECT_EQ(player->currentWeapon.Get(), rifle);
    rifle->SetMagazine(2);
    // 0.3 s covers the 0.244 s the rifle takes to come up. The assertions below stop the test if
    // the reload would not start from a ready rifle with 2 rounds.
    Step(15);
    ASSERT_EQ(player->currentWeapon.Get(), rifle);
    ASSERT_TRUE(rifle->IsEnabled());
    ASSERT_EQ(rifle->Magazine(), 2);
    Key("R", true);
    Step(1);
    EXPECT_TRUE(rifle->stateReload);
    // The reload clip runs 10 frames at 30 a second, about 0.33 s, so 0.6 s is enough to fill the
    // magazine.
    Step(30);
    EXPECT_EQ(rifle->Magazine(), 10) << "reloaded";
}

TEST_F(DesktopControlsTest, MouseAimsWithoutAButtonAndFiresWhileHeld) {
    const Vector2 target = ScreenOf({3.2f, 4.0f});  // 45 degrees above the muzzle line
    Input::Enqueue({InputEventKind::Hover, 0, ScreenOf({3.2f, 2.0f}), ""});
    Step(1);
    // The arm's pivot is at (0.2, 1), so the pointer is 3 to the right and 1 up: atan(1 / 3) =
    // 18.43 degrees. Hovering aims without firing.
    EXPECT_NEAR(player->angleMouse, 18.43f, 0.05f);
    Input::Enqueue({InputEventKind::Press, 0, target, ""});
    Step(25);  // half a second at 600 a minute
    EXPECT_EQ(cartridge.shots, 5);
    EXPECT_NEAR(player->angleMouse, 45.0f, 0.05f);
    Input::Enqueue({InputEventKind::Release, 0, target, ""});
    // 0.2 s would be time for two more rounds if the release had not ended the fire.
    Step(10);
    EXPECT_EQ(cartridge.shots, 5);
}

}  // namespace
}  // namespace dh::test
