/*
 * These tests strike the shipped barricade directly, without waiting for zombies, and check what
 * follows: the bar, the torn frames, the tilt, the sound, the player's controls and the health
 * carried through the run. Every test goes through `Load`, which fills `barricade`. The static
 * `CurrentHealth` is what passes from one level to the next, so a test that wants a worn or broken
 * wall sets it before loading.
 */
#include <gtest/gtest.h>

#include "animation/AnimatorSprite.h"
#include "characters/ZombieTargets.h"
#include "modes/ZombieBarricade.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "player/PlayerMove.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

const char* const playerControls[] = {"Player/Controls/Move Left", "Player/Controls/Move Right",
                                      "Player/Controls/Kick"};

// The first barricade level as it ships: the wall, its bar and the player held behind it.
class BarricadeWallTest : public GameFixture {
protected:
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void Load() {
        ASSERT_TRUE(world->LoadScene("barricade_1"));
        Step(1, 1.0f / 60.0f);
        barricade = Object("Barricade").GetComponent<ZombieBarricade>();
        ASSERT_NE(barricade, nullptr);
    }
    static GameObject& Indicator() { return Object("Barricade/Indicator"); }
    static AnimatorSprite& WallFrames() { return *Object("Barricade/Wall").GetComponent<AnimatorSprite>(); }
    static bool ControlsShown() {
        for (const char* path : playerControls)
            if (!Object(path).ActiveSelf()) return false;
        return true;
    }
    // Not the negation of `ControlsShown`: with one control of the three active, both return
    // false.
    static bool ControlsHidden() {
        for (const char* path : playerControls)
            if (Object(path).ActiveSelf()) return false;
        return true;
    }

    // Null until `Load`. The component goes away once a fallen wall has finished its work, so
    // after that look it up again instead of using this pointer.
    ZombieBarricade* barricade = nullptr;
};

TEST_F(BarricadeWallTest, AHitShowsTheBarTearsAndTiltsTheWallAndItWobblesBackInAQuarterSecond) {
    Load();
    EXPECT_EQ(ZombieTargets::barricade.Get(), barricade);
    EXPECT_TRUE(ControlsHidden()) << "the player holds behind the wall";
    EXPECT_FALSE(Indicator().ActiveSelf()) << "a whole wall shows no bar";
    // Taken before the strike, as the torn frame is judged against it.
    const int wholeFrame = WallFrames().CurrentFrame();

    barricade->OnStrikeZombie(40.0f);
    EXPECT_TRUE(Indicator().ActiveSelf());
    EXPECT_FLOAT_EQ(Object("Barricade/Indicator/Bar").GetTransform().LocalScale().x, 0.6f);
    EXPECT_GT(WallFrames().CurrentFrame(), wholeFrame) << "the wall shows a torn frame";
    // A strike of 40 on a wall of 100 leaves 0.6 for the bar and turns the wall by the lost 0.4 of
    // its full break angle.
    const float tilt = barricade->angleBreak * 0.4f;
    EXPECT_FLOAT_EQ(barricade->rotationWallEnd, tilt);
    // The wobble begins 1 to 2.5 beyond the resting tilt, so a range is checked rather than one
    // value.
    EXPECT_GE(barricade->rotationWallStart, tilt + 1.0f);
    EXPECT_LE(barricade->rotationWallStart, tilt + 2.5f);
    EXPECT_TRUE(Object("Barricade").GetComponent<AudioSource>()->IsPlaying()) << "the hit is heard";
    // A quarter second is 15 frames at this step; the sixteenth leaves room for rounding in the
    // summed time.
    Step(16, 1.0f / 60.0f);
    EXPECT_EQ(barricade->rotate, 0.0f);
    EXPECT_FLOAT_EQ(Object("Barricade/Wall").GetTransform().LocalRotation(), tilt);
}

TEST_F(BarricadeWallTest, AFallenWallFreesTheZombiesAndGivesThePlayerHisControlsBack) {
    Load();
    auto* walker = Object("Player").GetComponent<PlayerMove>();
    ASSERT_NE(walker, nullptr);
    const float wallX = barricade->GetTransform().Position().x;
    // Copied now because the component is gone by the time the walk back has ended.
    const float backX = barricade->targetPositionX;
    EXPECT_LT(walker->rightWall, wallX) << "the wall stops him";

    // More than the whole health of 100, so the zero below also shows that the remainder does not
    // go down to -50.
    barricade->OnStrikeZombie(150.0f);
    EXPECT_EQ(ZombieBarricade::CurrentHealth(), 0.0f);
    EXPECT_FALSE(ZombieTargets::barricade);
    EXPECT_EQ(ZombieBarricade::OnStage(), nullptr);
    EXPECT_GT(walker->rightWall, wallX) << "the way past the wall is open";
    EXPECT_FALSE(Indicator().ActiveSelf()) << "a fallen wall shows no bar";
    // Waits up to 10 seconds for the player's walk back and stops as soon as the controls appear.
    for (int frame = 0; frame < 600 && !ControlsShown(); ++frame) Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(ControlsShown());
    EXPECT_LE(Object("Player").GetTransform().Position().x, backX + 0.05f) << "walked back behind the wall";
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(Object("Barricade").GetComponent<ZombieBarricade>(), nullptr) << "the wall's work is done";
}

TEST_F(BarricadeWallTest, TheRunsHealthIsRoundedHalvesToEven) {
    Load();
    ASSERT_FLOAT_EQ(barricade->health, 100.0f);
    barricade->OnStrikeZombie(62.5f);
    EXPECT_FLOAT_EQ(barricade->health, 37.5f);
    // The wall keeps the exact 37.5 while the run gets it rounded: 37.5 lies between 37 and 38 and
    // goes to the even 38. The next strike counts from 37.5, giving 36.5 and so 36; rounding
    // halves up, or counting from 38, would give 37.
    EXPECT_FLOAT_EQ(ZombieBarricade::CurrentHealth(), 38.0f);
    barricade->OnStrikeZombie(1.0f);
    EXPECT_FLOAT_EQ(ZombieBarricade::CurrentHealth(), 36.0f);
}

TEST_F(BarricadeWallTest, NoDamageChangesNothing) {
    Load();
    const float rotation = Object("Barricade/Wall").GetTransform().LocalRotation();
    const int frame = WallFrames().CurrentFrame();
    barricade->OnStrikeZombie(0.0f);
    EXPECT_FALSE(Indicator().ActiveSelf());
    EXPECT_EQ(barricade->rotate, 0.0f);
    // Gives a wobble or a change of frame time to show itself before the comparison.
    Step(5, 1.0f / 60.0f);
    EXPECT_EQ(Object("Barricade/Wall").GetTransform().LocalRotation(), rotation);
    EXPECT_EQ(WallFrames().CurrentFrame(), frame);
    EXPECT_FALSE(Object("Barricade").GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(BarricadeWallTest, HealthCarriedInOutsideTheRangeIsClamped) {
    // A negative value gives a whole wall, not a broken one; zero is the value that means broken,
    // as the last test shows.
    const struct { float carried, kept; } cases[] = {{140.0f, 100.0f}, {-1.0f, 100.0f}, {55.0f, 55.0f}};
    for (const auto& c : cases) {
        ZombieBarricade::CurrentHealth() = c.carried;
        Load();
        EXPECT_FLOAT_EQ(barricade->health, c.kept) << c.carried;
        EXPECT_FLOAT_EQ(ZombieBarricade::CurrentHealth(), c.kept) << c.carried;
    }
}

TEST_F(BarricadeWallTest, AWallDamagedEarlierInTheRunStandsTornWithItsBarShown) {
    ZombieBarricade::CurrentHealth() = 55.0f;
    Load();
    EXPECT_FLOAT_EQ(barricade->health, 55.0f);
    EXPECT_TRUE(Indicator().ActiveSelf());
    // Frames count from 1 and the last one equals `TotalFrames`, so these two bounds mean neither
    // whole nor fallen.
    EXPECT_GT(WallFrames().CurrentFrame(), 1) << "the wall shows a torn frame from the start";
    EXPECT_LT(WallFrames().CurrentFrame(), WallFrames().TotalFrames()) << "but still stands";
    EXPECT_TRUE(ControlsHidden());
}

TEST_F(BarricadeWallTest, AWallBrokenEarlierInTheRunLiesFallenAtOnceAndSilently) {
    ZombieBarricade::CurrentHealth() = 0.0f;
    Load();
    EXPECT_FALSE(ZombieTargets::barricade);
    // A wall that was already down has no audio source at all, so there is nothing to ask whether
    // it is playing.
    EXPECT_EQ(Object("Barricade").GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(WallFrames().CurrentFrame(), WallFrames().TotalFrames()) << "the wall lies on its last frame";
    // Half a second is enough here, for the controls come back without the long wait allowed after
    // a fall in play.
    Step(30, 1.0f / 60.0f);
    EXPECT_TRUE(ControlsShown());
}

}  // namespace
}  // namespace dh::test
