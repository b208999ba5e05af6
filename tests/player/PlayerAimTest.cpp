/*
 * Checks how the player turns a touch into an aim angle and how it selects, raises and fires its
 * weapons. A test first calls MakePlayer, which builds the rig and wakes the player, then steps
 * frames and reads the player, the arm and the weapons. Touch points are worked out in world units
 * around the arm pivot and turned into screen pixels by the rig's camera, so the expected angles
 * follow from plain geometry. One test puts its own weapon store into the run's seam to drive the
 * starting choice.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "player/TouchButton.h"
#include "run/RunSeams.h"
#include "tests/player/PlayerRig.h"

namespace dh::test {
namespace {

class PlayerAimTest : public PlayerRig {
protected:
    // A touch at `degrees` from the muzzle line, 3 units away.
    PointerEventData TouchAt(float degrees) const {
        // The centre (0.2, 1) is the arm pivot of a player facing right. At 30 degrees the point
        // is (0.2 + 2.598, 1 + 1.5) = (2.798, 2.5).
        const float r = degrees * Mathf::Deg2Rad;
        PointerEventData touch;
        touch.position = ScreenOf({0.2f + 3.0f * std::cos(r), 1.0f + 3.0f * std::sin(r)});
        return touch;
    }
};

TEST_F(PlayerAimTest, TouchesAimWithinFortyFiveDegrees) {
    MakePlayer();
    Step(1);
    struct Case {
        float touch;
        float aim;
    };
    // 60 and -80 lie outside the range and come back as 45 and -45, while 30 and -20 pass through.
    // The distance stays 3 in all four cases, so limiting the angle does not change it.
    for (const Case c : {Case{60, 45}, Case{30, 30}, Case{-20, -20}, Case{-80, -45}}) {
        const PointerEventData touch = TouchAt(c.touch);
        player->AimToPoint(&touch);
        EXPECT_NEAR(player->angleMouse, c.aim, 0.05f) << c.touch;
        EXPECT_NEAR(player->distToAim, 3.0f, 0.01f);
    }
    // The last case left the angle at -45, so 45 here cannot be a leftover.
    player->AimToPoint(nullptr);
    EXPECT_FLOAT_EQ(player->angleMouse, 45.0f) << "without a touch the aim goes up";
}

TEST_F(PlayerAimTest, FacingLeftMirrorsTheAim) {
    MakePlayer();
    Step(1);
    // A scale of -1 on x mirrors the rig about its origin: the arm pivot moves to (-0.2, 1) and
    // forward now points left.
    root->GetTransform().SetLocalScale({-1, 1});
    PointerEventData touch;
    // 3 units ahead of the mirrored pivot and 1 above it, so the angle is atan2(1, 3) = 18.43
    // degrees, positive because it is measured from the facing direction.
    touch.position = ScreenOf({-0.2f - 3.0f, 1.0f + 1.0f});
    player->AimToPoint(&touch);
    EXPECT_NEAR(player->angleMouse, std::atan2(1.0f, 3.0f) * Mathf::Rad2Deg, 0.05f);
}

TEST_F(PlayerAimTest, ArmHeadAndWeaponFollowTheAimEachFrame) {
    MakePlayer();
    Step(1);
    const PointerEventData touch = TouchAt(20.0f);
    player->AimToPoint(&touch);
    Step(1);
    // The pose is read after a frame has run since the aim was set. The arm takes the full 20
    // degrees and the head half of them.
    EXPECT_NEAR(arm->LocalRotation(), 20.0f, 0.05f);
    EXPECT_NEAR(player->head->LocalRotation(), 10.0f, 0.05f);
}

TEST_F(PlayerAimTest, FirstSelectionRaisesNothingLaterSwitchesRaiseTheWeapon) {
    GameObject area("Aim Area");
    auto* aimArea = area.AddComponent<TouchButton>();
    // Set through the callback because that runs before the root is activated, so the player
    // already has the button when it wakes.
    MakePlayer([&](Player& p) { p.buttonAimShot = aimArea; });
    Step(1);
    EXPECT_EQ(player->currentWeapon.Get(), rifle);
    EXPECT_FALSE(player->IsSwitchingWeapon()) << "the first selection in a scene does not play the raise";
    EXPECT_TRUE(area.ActiveSelf());
    EXPECT_FALSE(pistol->GetGameObject().ActiveSelf());

    player->SwitchWeapon();
    EXPECT_EQ(player->currentWeapon.Get(), pistol);
    EXPECT_FALSE(rifle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(player->IsSwitchingWeapon());
    EXPECT_FALSE(area.ActiveSelf()) << "no aiming while the weapon comes up";
    Step(1);
    EXPECT_LT(arm->LocalRotation(), 0.0f) << "it starts from below";
    // |(-80 - 8) / 360| = 0.244 s of real time.
    Step(13);
    // 14 frames of 0.02 s have passed since the switch, 0.28 s in all, which is beyond the 0.244 s
    // raise; 12 frames would give 0.24 s and stop short.
    EXPECT_FALSE(player->IsSwitchingWeapon());
    EXPECT_TRUE(area.ActiveSelf());
    EXPECT_TRUE(pistol->IsEnabled());
    player->SwitchWeapon();
    EXPECT_EQ(player->currentWeapon.Get(), rifle) << "switching goes back to the main weapon";
}

TEST_F(PlayerAimTest, WithoutBackupSwitchingKeepsTheMainWeapon) {
    MakePlayer([](Player& p) { p.backupWeapon = nullptr; });
    // The weapon left out is freed at the end of the frame, so it is watched through a weak reference.
    const Ref<WeaponHands> leftOut = pistol;
    Step(1);
    EXPECT_FALSE(leftOut) << "weapons not carried are removed";
    player->SwitchWeapon();
    Step(1);
    EXPECT_EQ(player->currentWeapon.Get(), rifle);
    EXPECT_TRUE(rifle->GetGameObject().ActiveSelf()) << "the main weapon stays in the hands";
}

// The store's choice as an old save may hold it.
struct StoreChoice final : IRunWeaponStore {
    std::string main, backup;
    int Balance() const override { return 0; }
    void SetBalance(int) override {}
    std::string MainWeapon() const override { return main; }
    std::string BackupWeapon() const override { return backup; }
    void Reset() override {}
};

TEST_F(PlayerAimTest, StoreChoiceIsTakenAndAnUnknownIdFallsBackWithAWarning) {
    StoreChoice store;
    RunSeams::weaponStore.Fill(&store);
    struct Case {
        const char* main;
        const char* backup;
        const char* expectMain;
        bool warns;
    };
    for (const Case c : {Case{"pistol", "", "pistol", false}, Case{"flamer2019", "pistol", "rifle", true}}) {
        store.main = c.main;
        store.backup = c.backup;
        // Cleared for each case, so the check below sees only the messages of this player.
        log->Clear();
        MakePlayer();
        Step(1);
        ASSERT_TRUE(player->mainWeapon);
        EXPECT_EQ(player->mainWeapon->ID, c.expectMain) << c.main;
        EXPECT_EQ(player->currentWeapon.Get(), player->mainWeapon.Get());
        EXPECT_EQ(log->Contains("flamer2019"), c.warns);
        // Destruction is completed by the next frame, and the player's statics outlive the object,
        // so both are dealt with before the next case builds its player.
        world->Destroy(root);
        Step(1);
        Player::ResetStatics();
    }
    // The seam still points at the local store, which ends with this test.
    RunSeams::weaponStore.Fill(nullptr);
}

TEST_F(PlayerAimTest, HeldTriggerFiresTheAutomaticUntilReleased) {
    MakePlayer();
    Step(15);  // past the first raise
    player->TriggerShot(true);
    Step(50);  // one second at 600 a minute, 10 rounds
    // 600 rounds a minute is one every 0.1 s, or every 5 frames of 0.02 s, so 50 frames fire 10
    // rounds, exactly the rifle's magazine.
    EXPECT_EQ(cartridge.shots, 10);
    EXPECT_EQ(rifle->Magazine(), 0);
    player->TriggerShot(false);
    Step(5);
    EXPECT_EQ(cartridge.shots, 10);
}

}  // namespace
}  // namespace dh::test
