/*
 * Checks the weapon's own rules for fire rate, recoil, trigger, magazine, reload and delayed shots
 * on a bare rig, with a cartridge that records the shots it receives. Each test configures a
 * weapon through MakeWeapon and then drives it with Frame, which reports whether a shot was made.
 * A frame lasts 0.02 s, so durations are written as frame counts. Where a test makes several
 * weapons in turn, it destroys the old one and steps a frame before making the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/weapons/WeaponRig.h"

namespace dh::test {
namespace {

class WeaponHandsTest : public WeaponRigFixture {};

// The pause is 60 seconds divided by the rate, times the time scale: 60 / 750 gives 0.08, and half
// speed makes that 0.04.
TEST_F(WeaponHandsTest, RateOfFireGivesThePauseBetweenShots) {
    struct Case {
        int perMinute;
        float timeScale;
        float pause;
    };
    for (const Case c :
         {Case{750, 1.0f, 0.08f}, Case{600, 1.0f, 0.1f}, Case{70, 1.0f, 0.85714f}, Case{750, 0.5f, 0.04f}}) {
        // Set before the weapon is made, because the pause is read straight after creation with no
        // frame in between.
        Time::timeScale = c.timeScale;
        MakeWeapon([&](WeaponHands& w) { w.shotsInMinute = c.perMinute; });
        EXPECT_FLOAT_EQ(weapon->timePauseShot, c.pause) << c.perMinute << " at " << c.timeScale;
        Destroy(rig->GetComponent<WeaponHands>());
        Step(1);
    }
    // The time scale is global and would otherwise leak into whatever runs next.
    Time::timeScale = 1.0f;
}

// The step of 3 is made of 8 / 4 = 2 for the climb plus 10 * 0.1 = 1 for what decays during the
// pause between two shots at 600 a minute.
TEST_F(WeaponHandsTest, SustainedFireReachesFullRecoilInItsSteps) {
    MakeWeapon([](WeaponHands& w) {
        w.automat = true;
        w.recoilSteps = 4;
        w.recoilMax = 8.0f;
        w.recoilDecrease = 10.0f;
        w.shotsInMinute = 600;
    });
    // Recoil decays by frame time between shots; the per-shot step makes up for it.
    EXPECT_FLOAT_EQ(weapon->recoilSpeed, 3.0f);
    // Counts shots and not frames, while recoil decays by 10 * 0.02 = 0.2 in each frame. The last
    // shot is followed by one such decay, hence the expected 8 - 0.2.
    for (int shots = 0; shots < 4;) {
        if (Frame(true)) ++shots;
        weapon->GetRecoil(0.02f);
    }
    EXPECT_NEAR(weapon->recoil, 8.0f - 0.2f, 0.25f);
}

TEST_F(WeaponHandsTest, SemiAutomaticFiresOncePerPressAutomaticWhileHeld) {
    for (const bool automatic : {false, true}) {
        MakeWeapon([&](WeaponHands& w) {
            w.automat = automatic;
            w.shotsInMinute = 600;
            // More rounds than either run can use, so no reload disturbs the count.
            w.magazineMax = 100;
        });
        // The cartridge is shared by both rounds of the loop, so shots of the first would be
        // counted in the second.
        cartridge.shots.clear();
        for (int i = 0; i < 50; ++i) Frame(true);  // one second held
        Frame(false);
        for (int i = 0; i < 5; ++i) Frame(true);
        Frame(false);
        if (automatic) EXPECT_GE(cartridge.shots.size(), 10u) << "ten a second while held";
        else EXPECT_EQ(cartridge.shots.size(), 2u) << "one per press";
        Destroy(weapon);
        Step(1);
    }
}

TEST_F(WeaponHandsTest, MagazineReadsFullClampsAndEndless) {
    MakeWeapon([](WeaponHands& w) { w.magazineMax = 8; });
    EXPECT_EQ(weapon->Magazine(), 8) << "a fresh weapon is full";
    weapon->SetMagazine(4000);
    EXPECT_EQ(weapon->Magazine(), 8) << "a damaged save cannot overfill it";
    weapon->SetMagazine(-3);
    EXPECT_EQ(weapon->Magazine(), 0);
    // Changing the limit to zero on a live weapon makes it endless at once, and the magazine then
    // reads a constant 1.
    weapon->magazineMax = 0;
    EXPECT_EQ(weapon->Magazine(), 1);
    weapon->automat = true;
    for (int i = 0; i < 200; ++i) Frame(true);
    EXPECT_EQ(weapon->Magazine(), 1) << "no magazine never runs empty";
    EXPECT_GE(cartridge.shots.size(), 20u);
}

TEST_F(WeaponHandsTest, EmptyTriggerStartsTheWholeMagazineReload) {
    MakeWeapon([](WeaponHands& w) {
        w.automat = true;
        w.magazineMax = 5;
        w.addBulletsReload = 5;
        w.shotAnimations = {NameAnimationFire{"shoot", {}}};
    });
    for (int i = 0; i < 100 && weapon->Magazine() > 0; ++i) Frame(true);
    EXPECT_EQ(cartridge.shots.size(), 5u);
    // The trigger is still held from the last shot; without this release the next press would not
    // be a new one.
    Frame(false);
    Press(true);
    EXPECT_TRUE(weapon->stateReload);
    EXPECT_EQ(animator->currentAnimation, "reload");
    EXPECT_FALSE(Frame(true)) << "no shot from an empty magazine";
    Frame(false);
    RunReload();
    EXPECT_EQ(weapon->Magazine(), 5);
    EXPECT_EQ(animator->currentAnimation, "shoot") << "rests on the shot range";
}

// One shot empties the magazine, so the reload starts in the frame of that shot, without a second
// pull.
TEST_F(WeaponHandsTest, SingleShotWeaponReloadsAfterEveryShot) {
    MakeWeapon([](WeaponHands& w) { w.magazineMax = 1; });
    EXPECT_TRUE(Frame(true));
    EXPECT_TRUE(weapon->stateReload);
    EXPECT_EQ(animator->currentAnimation, "reload");
    Frame(false);
    RunReload();
    EXPECT_EQ(weapon->Magazine(), 1);
    EXPECT_TRUE(Frame(true));
    EXPECT_TRUE(weapon->stateReload);
}

// A new weapon starts full, so the first refusal is for a full magazine and the second for an
// endless one.
TEST_F(WeaponHandsTest, FullOrEndlessMagazineDoesNotReload) {
    MakeWeapon([](WeaponHands& w) { w.magazineMax = 3; });
    EXPECT_FALSE(weapon->StartReload());
    weapon->magazineMax = 0;
    EXPECT_FALSE(weapon->StartReload());
}

TEST_F(WeaponHandsTest, DelayedBulletReachesTheCartridgeLater) {
    MakeWeapon([](WeaponHands& w) { w.delayBullet = 0.1f; });
    EXPECT_TRUE(Frame(true));
    EXPECT_TRUE(cartridge.shots.empty());
    // The delay of 0.1 s is five frames; the sixth leaves room for rounding. The pull itself
    // already counted as a shot, although the cartridge had received nothing yet.
    Step(6);
    EXPECT_EQ(cartridge.shots.size(), 1u);
    EXPECT_EQ(cartridge.awakened, 1);
    EXPECT_EQ(cartridge.started, 1);
}

}  // namespace
}  // namespace dh::test
