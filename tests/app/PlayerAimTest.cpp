/*
 * Drives the shipped player's aim, weapon selection and trigger by direct calls and checks the
 * angles, the weapon in his hands and the magazine. Touches are placed in world space and turned
 * into screen positions, so a case can be stated as an angle and a distance. The choice of weapons
 * is taken when the player loads, so a test with its own store fills RunSeams::weaponStore before
 * Load. It empties the seam at the end, because the store is a local object.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/PointerEventData.h"
#include "run/RunSeams.h"
#include "tests/app/ShippedPlayerFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The shipped player aiming and switching the weapons he carries.
class PlayerAimTest : public ShippedPlayerFixture {
protected:
    static PointerEventData TouchOn(Vector2 world) {
        PointerEventData touch;
        touch.position = ScreenOf(world);
        return touch;
    }
    // Sets the aim at once; the arm and the head turn in the next frame.
    void AimAt(float degrees) {
        const PointerEventData touch = TouchOn(AimPoint(degrees, 3.0f));
        player->AimToPoint(&touch);
    }
};

TEST_F(PlayerAimTest, TouchesAimWithinFortyFiveDegrees) {
    Load();
    struct Case {
        float touch;
        float aim;
    };
    // 60 is cut to 45 and -80 to -45, while 30 and -20 lie inside the range and pass unchanged.
    for (const Case c : {Case{60, 45}, Case{30, 30}, Case{-20, -20}, Case{-80, -45}}) {
        AimAt(c.touch);
        EXPECT_NEAR(player->angleMouse, c.aim, 0.05f) << c.touch;
        // The limit applies to the angle alone; the distance stays that of the touch.
        EXPECT_NEAR(player->distToAim, 3.0f, 0.01f) << c.touch;
    }
    // The last touch left the aim at -45, so the 45 below shows that a null touch sets a new angle
    // and does not keep the old one.
    player->AimToPoint(nullptr);
    EXPECT_FLOAT_EQ(player->angleMouse, 45.0f) << "without a touch the aim goes up";
}

TEST_F(PlayerAimTest, FacingLeftMirrorsTheAim) {
    Load();
    const Vector2 right = AimPoint(20.0f, 3.0f);
    const float x = Object("Player").GetTransform().Position().x;
    Object("Player").GetTransform().SetLocalScale({-1, 1});
    // Reflects the point across the player's x. With the player at 1 and the point at 4, the touch
    // goes to -2, three units to the other side.
    const PointerEventData touch = TouchOn({2.0f * x - right.x, right.y});
    player->AimToPoint(&touch);
    // The angle is measured from the way he faces, so the mirrored touch gives 20 again and not
    // 160.
    EXPECT_NEAR(player->angleMouse, 20.0f, 0.05f);
}

TEST_F(PlayerAimTest, ArmAndHalfwayTheHeadFollowTheAimEachFrame) {
    Load();
    AimAt(20.0f);
    Step(1, frame);
    EXPECT_NEAR(Arm().LocalRotation(), 20.0f, 0.05f);
    const float headUp = player->head->LocalRotation();
    AimAt(-10.0f);
    Step(1, frame);
    EXPECT_NEAR(Arm().LocalRotation(), -10.0f, 0.05f);
    // The arm went from 20 to -10, a turn of 30, so the head turns 15. Comparing two readings
    // leaves the head's resting angle out of it.
    EXPECT_NEAR(headUp - player->head->LocalRotation(), 15.0f, 0.05f) << "the head turns half as far";
}

TEST_F(PlayerAimTest, FirstSelectionRaisesNothingLaterSwitchesRaiseTheWeapon) {
    Load();
    GameObject& area = Object("Player/Controls/Aim Area");
    WeaponHands* main = player->mainWeapon.Get();
    WeaponHands* backup = player->backupWeapon.Get();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(player->CurrentWeapon(), main);
    EXPECT_FALSE(player->IsSwitchingWeapon()) << "the first selection in a scene does not play the raise";
    EXPECT_TRUE(area.ActiveSelf());
    EXPECT_FALSE(backup->GetGameObject().ActiveSelf());

    player->SwitchWeapon();
    EXPECT_EQ(player->CurrentWeapon(), backup);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());
    EXPECT_TRUE(player->IsSwitchingWeapon());
    EXPECT_FALSE(area.ActiveSelf()) << "no aiming while the weapon comes up";
    Step(1, frame);
    EXPECT_LT(Arm().LocalRotation(), 0.0f) << "it starts from below";
    // The raise has to run to its end before the aim area comes back.
    ASSERT_TRUE(RunSwitch());
    EXPECT_TRUE(area.ActiveSelf());
    EXPECT_TRUE(backup->IsEnabled());
    player->SwitchWeapon();
    EXPECT_EQ(player->CurrentWeapon(), main) << "switching goes back to the main weapon";
}

// The store's choice as an old save may hold it.
struct StoreChoice final : IRunWeaponStore {
    // An empty backup means that none is carried.
    std::string main, backup;
    std::string MainWeapon() const override { return main; }
    std::string BackupWeapon() const override { return backup; }
};

TEST_F(PlayerAimTest, StoreChoiceIsTakenAndAnUnknownIdFallsBackWithAWarning) {
    StoreChoice store;
    // Filled once for all cases: the seam refers to this object, so each Load sees the ids set
    // just before it.
    RunSeams::weaponStore.Fill(&store);
    struct Case {
        const char* main;
        const char* backup;
        const char* expectMain;
        const char* expectBackup;
        bool warns;
    };
    // The template's own main weapon is the pistol.
    for (const Case c : {Case{"ak12", "", "ak12", "", false}, Case{"shotgun", "rpg", "shotgun", "rpg", false},
                         Case{"flamer2019", "axe", "pistol", "axe", true}}) {
        store.main = c.main;
        store.backup = c.backup;
        // Cleared for each case, so a warning from an earlier one cannot be counted.
        log->Clear();
        Load();
        ASSERT_TRUE(player->mainWeapon);
        EXPECT_EQ(player->mainWeapon->ID, c.expectMain) << c.main;
        EXPECT_EQ(player->backupWeapon ? player->backupWeapon->ID : "", c.expectBackup) << c.main;
        EXPECT_EQ(player->CurrentWeapon(), player->mainWeapon.Get());
        EXPECT_EQ(log->Contains("flamer2019"), c.warns);
        // The player of this case has to go before the next Load brings one with the new choice.
        LeaveAndForget();
    }
    // The store dies with this function, so the seam must not keep its address.
    RunSeams::weaponStore.Fill(nullptr);
}

TEST_F(PlayerAimTest, WithoutBackupSwitchingKeepsTheMainWeapon) {
    StoreChoice store;
    // The backup is left empty, so there is nothing to switch to.
    store.main = "ak12";
    RunSeams::weaponStore.Fill(&store);
    Load();
    EXPECT_FALSE(Object("Player/Controls/Backup Weapon").ActiveSelf()) << "no button for a backup not carried";
    player->SwitchWeapon();
    Step(1, frame);
    ASSERT_NE(player->CurrentWeapon(), nullptr);
    EXPECT_EQ(player->CurrentWeapon()->ID, "ak12");
    EXPECT_TRUE(player->CurrentWeapon()->GetGameObject().ActiveSelf()) << "the main weapon stays in the hands";
    RunSeams::weaponStore.Fill(nullptr);
}

TEST_F(PlayerAimTest, HeldTriggerFiresTheAutomaticUntilReleased) {
    Load();
    // The backup of the default pair is the automatic, as the check of automat confirms.
    player->SwitchWeapon();
    ASSERT_TRUE(RunSwitch());
    WeaponHands& rifle = Held();
    ASSERT_TRUE(rifle.automat) << rifle.ID;
    const int full = rifle.Magazine();
    const int perSecond = rifle.shotsInMinute / 60;
    // The magazine must outlast the second of fire, or running dry would hide the rate.
    ASSERT_GT(full, perSecond);
    player->TriggerShot(true);
    Step(60, frame);
    // One round of leeway for a shot that falls on either edge of the second.
    EXPECT_NEAR(full - rifle.Magazine(), perSecond, 1) << "a second of fire at its rate";
    player->TriggerShot(false);
    const int left = rifle.Magazine();
    Step(10, frame);
    EXPECT_EQ(rifle.Magazine(), left) << "the release stops it";
}

}  // namespace
}  // namespace dh::test
