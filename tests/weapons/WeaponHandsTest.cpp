/*
 * Drives one weapon on the test rig frame by frame and checks its rate of fire, recoil, magazine,
 * reloads and delayed bullets. A test builds its weapon with MakeWeapon, which sets the fields
 * before it wakes, then plays the player through Press and Frame. The counting cartridge shows how
 * many shots came out, and the animator's current range shows which stage a reload is in. Frames
 * are 0.02 seconds long. Tests that build several weapons destroy the old one and step a frame in
 * between.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/weapons/WeaponRig.h"

namespace dh::test {
namespace {

class WeaponHandsTest : public WeaponRigFixture {};

TEST_F(WeaponHandsTest, RateOfFireGivesThePauseBetweenShots) {
    struct Case {
        int perMinute;
        float timeScale;
        float pause;
    };
    for (const Case c :
         {Case{750, 1.0f, 0.08f}, Case{600, 1.0f, 0.1f}, Case{70, 1.0f, 0.85714f}, Case{750, 0.5f, 0.04f}}) {
        // The scale is set before the weapon is built, because the pause is read right after: 60 /
        // 750 gives 0.08 seconds, and at half scale 0.04.
        Time::timeScale = c.timeScale;
        MakeWeapon([&](WeaponHands& w) { w.shotsInMinute = c.perMinute; });
        EXPECT_FLOAT_EQ(weapon->timePauseShot, c.pause) << c.perMinute << " at " << c.timeScale;
        Destroy(rig->GetComponent<WeaponHands>());
        Step(1);
    }
    Time::timeScale = 1.0f;
}

TEST_F(WeaponHandsTest, SustainedFireReachesFullRecoilInItsSteps) {
    // Eight over four steps is 2 per shot, and a decay of 10 per second over the 0.1 second pause
    // takes 1, so the step has to be 3.
    MakeWeapon([](WeaponHands& w) {
        w.automat = true;
        w.recoilSteps = 4;
        w.recoilMax = 8.0f;
        w.recoilDecrease = 10.0f;
        w.shotsInMinute = 600;
    });
    // Recoil decays by frame time between shots; the per-shot step makes up for it.
    EXPECT_FLOAT_EQ(weapon->recoilSpeed, 3.0f);
    for (int shots = 0; shots < 4;) {
        if (Frame(true)) ++shots;
        weapon->GetRecoil(0.02f);
    }
    // The decay call after the fourth shot has already taken 10 * 0.02 = 0.2 off the full 8.
    EXPECT_NEAR(weapon->recoil, 8.0f - 0.2f, 0.25f);
}

TEST_F(WeaponHandsTest, SemiAutomaticFiresOncePerPressAutomaticWhileHeld) {
    for (const bool automatic : {false, true}) {
        MakeWeapon([&](WeaponHands& w) {
            w.automat = automatic;
            w.shotsInMinute = 600;
            w.magazineMax = 100;
        });
        cartridge.shots.clear();
        // At 600 a minute the pause is 0.1 seconds, or 5 frames, so 50 frames leave room for ten
        // automatic shots; the semi-automatic gives one here and one at the second press.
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
    Frame(false);
    // Press sends the key without running a frame, so the reload has to start in the key event
    // itself.
    Press(true);
    EXPECT_TRUE(weapon->stateReload);
    EXPECT_EQ(animator->currentAnimation, "reload");
    EXPECT_FALSE(Frame(true)) << "no shot from an empty magazine";
    Frame(false);
    RunReload();
    EXPECT_EQ(weapon->Magazine(), 5);
    EXPECT_EQ(animator->currentAnimation, "shoot") << "rests on the shot range";
}

TEST_F(WeaponHandsTest, SingleShotWeaponReloadsAfterEveryShot) {
    MakeWeapon([](WeaponHands& w) { w.magazineMax = 1; });
    EXPECT_TRUE(Frame(true));
    EXPECT_TRUE(weapon->stateReload);
    EXPECT_EQ(animator->currentAnimation, "reload");
    // Letting go clears firing, so RunReload plays on with the trigger up and the Frame(true)
    // after it is a new pull.
    Frame(false);
    RunReload();
    EXPECT_EQ(weapon->Magazine(), 1);
    EXPECT_TRUE(Frame(true));
    EXPECT_TRUE(weapon->stateReload);
}

// A shotgun of eight rounds loading one at a time, stopped by the trigger.
class ShotgunReloadTest : public WeaponRigFixture {
protected:
    void MakeShotgun() {
        MakeWeapon([](WeaponHands& w) {
            w.magazineMax = 8;
            w.shotAnimations = {NameAnimationFire{"shoot", {}}};
            w.keyframe.addBullet = "load";
            w.keyframe.anotherBullet = "more";
            w.keyframe.completeBullet = "done";
            w.keyframe.bolt = "bolt";
        });
    }
    // Waits until the `n`-th round is being loaded.
    void LoadUntilRound(int n) {
        // For n = 3 this waits until two rounds are in; the two further frames bring the third
        // into hand. It steps the world directly, so no shot is asked for.
        for (int i = 0; i < 400 && weapon->Magazine() < n - 1; ++i) Step(1);
        Step(2);
    }
};

TEST_F(ShotgunReloadTest, TriggerStopsLoadingAfterAnyRound) {
    // The first round goes in with the "load" range, so "more" begins with round 2 from empty and
    // with round 3 when one is already there.
    for (const bool fromEmpty : {false, true}) {
        // From empty the trigger itself starts the reload; otherwise one round is left.
        for (int round = fromEmpty ? 2 : 3; round <= 8; ++round) {
            MakeShotgun();
            weapon->SetMagazine(fromEmpty ? 0 : 1);
            if (fromEmpty) Press(true);
            else ASSERT_TRUE(weapon->StartReload());
            ASSERT_TRUE(weapon->stateReload);
            Press(false);
            LoadUntilRound(round);
            ASSERT_EQ(animator->currentAnimation, "more") << round;
            Press(true);
            EXPECT_EQ(weapon->Magazine(), round) << "the round in hand goes in";
            // The ending depends on how the reload began: from an empty magazine the bolt is
            // worked, with a round left the loading just completes.
            EXPECT_EQ(animator->currentAnimation, fromEmpty ? "bolt" : "done") << round;
            Press(false);
            RunReload();
            EXPECT_FALSE(weapon->stateReload);
            EXPECT_EQ(weapon->Magazine(), round) << "no round after the stop";
            Destroy(weapon);
            Step(1);
        }
    }
}

TEST_F(ShotgunReloadTest, UninterruptedLoadingFillsTheMagazineThenWorksTheBolt) {
    MakeShotgun();
    weapon->SetMagazine(0);
    ASSERT_TRUE(weapon->StartReload());
    std::vector<std::string> ranges;
    for (int i = 0; i < 600 && weapon->stateReload; ++i) {
        // A range is recorded when it changes, so "more" playing round after round takes one
        // entry.
        if (ranges.empty() || ranges.back() != animator->currentAnimation) ranges.push_back(animator->currentAnimation);
        Step(1);
    }
    EXPECT_EQ(weapon->Magazine(), 8);
    ASSERT_GE(ranges.size(), 3u);
    EXPECT_EQ(ranges.front(), "load");
    EXPECT_EQ(ranges[1], "more");
    EXPECT_EQ(ranges.back(), "bolt") << "started from empty";
}

TEST_F(ShotgunReloadTest, ReloadOfAPartlyFullMagazineEndsWithCompletion) {
    MakeShotgun();
    weapon->SetMagazine(6);
    ASSERT_TRUE(weapon->StartReload());
    std::string last;
    for (int i = 0; i < 600 && weapon->stateReload; ++i) {
        // Read before the step, since the animator may have left the range once the reload is
        // over.
        last = animator->currentAnimation;
        Step(1);
    }
    EXPECT_EQ(weapon->Magazine(), 8);
    EXPECT_EQ(last, "done");
}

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
    // The delay of 0.1 seconds is 5 frames, so six leave one to spare.
    Step(6);
    EXPECT_EQ(cartridge.shots.size(), 1u);
    EXPECT_EQ(cartridge.awakened, 1);
    EXPECT_EQ(cartridge.started, 1);
}

}  // namespace
}  // namespace dh::test
