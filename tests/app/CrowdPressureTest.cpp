/*
 * Measures how a level's crowd pressure drives its first zombie spawner. The pressure turns
 * elapsed time or the player's advance into scaleTimer, which falls from 1 to 0; the spawner's
 * periodScale follows it down while its scaleSpeedMove climbs to the maximum. SetUp finds both
 * objects in the loaded scene, and each test then moves the clock, the player or the time scale
 * and runs fixed frames.
 */
#include <gtest/gtest.h>

#include "modes/GameSavingPeople.h"
#include "modes/ManagerZombies.h"
#include "modes/ZombiesCrowd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The first crowd and rescue levels as they ship: the crowd comes faster as time runs out
// and as the player pushes into the room.
class CrowdPressureTest : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(world->LoadScene(GetParam()));
        Step(1, 1.0f / 60.0f);
        // Either level type may own the pressure, so both are tried. The pointer leads into a
        // component of the loaded scene and must not be used after another scene load.
        if (auto* crowd = FindObjectOfType<ZombiesCrowd>()) pressure = &crowd->pressure;
        if (auto* rescue = FindObjectOfType<GameSavingPeople>()) pressure = &rescue->pressure;
        ASSERT_NE(pressure, nullptr);
        ASSERT_FALSE(pressure->managerZombies.empty());
        spawner = pressure->managerZombies.front().Get();
        ASSERT_NE(spawner, nullptr);
        ASSERT_LT(pressure->startMinSpeed.front(), spawner->scaleSpeedMoveMax) << "the pace has room to grow";
    }
    void TearDown() override {
        // The time scale is static, so the zero left by the pause test would otherwise freeze the
        // tests that follow.
        Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Current().Frame(1.0f / 60.0f);
    }
    static Transform& PlayerTransform() { return Object("Player").GetTransform(); }

    CrowdPressure* pressure = nullptr;
    ManagerZombies* spawner = nullptr;
};

TEST_P(CrowdPressureTest, TimePassingRaisesThePaceInProportion) {
    const float slowest = pressure->startMinSpeed.front();
    Frames(600);  // ten seconds
    // If timeCrowd were 100 seconds, ten seconds would leave 0.9, and the speed would have covered
    // a tenth of the way from slowest to its maximum.
    const float left = 1.0f - 10.0f / pressure->timeCrowd;
    EXPECT_NEAR(pressure->scaleTimer, left, 0.01f);
    EXPECT_NEAR(spawner->periodScale, left, 0.01f);
    EXPECT_NEAR(spawner->scaleSpeedMove, slowest + (spawner->scaleSpeedMoveMax - slowest) * (1.0f - left), 0.01f);
}

// The clock is set on to just before its end rather than played through the whole level.
TEST_P(CrowdPressureTest, TimeRunningOutBringsTheCrowdToFullStrength) {
    pressure->currentTimerCrowd = pressure->timeCrowd - 0.5f;
    pressure->markDistTimer = pressure->currentTimerCrowd;
    // Two seconds are played with half a second left, so the exact zeros below also show that the
    // scale stops at 0 and doesn't go negative.
    Frames(120);
    EXPECT_EQ(pressure->scaleTimer, 0.0f);
    EXPECT_EQ(spawner->periodScale, 0.0f);
    EXPECT_FLOAT_EQ(spawner->scaleSpeedMove, spawner->scaleSpeedMoveMax);
}

TEST_P(CrowdPressureTest, WalkingTheWholeRoomGivesFullPressureAtOnce) {
    Vector3 at = PlayerTransform().Position();
    at.x += pressure->wallRoom + 0.5f;  // past the float error of exactly wallRoom
    PlayerTransform().SetPosition(at);
    // A third of a second is too short for the clock alone to bring the scale to zero.
    Frames(20);
    EXPECT_EQ(pressure->scaleTimer, 0.0f);
    EXPECT_EQ(spawner->periodScale, 0.0f);
    EXPECT_FLOAT_EQ(spawner->scaleSpeedMove, spawner->scaleSpeedMoveMax);
}

TEST_P(CrowdPressureTest, APausedGameHoldsTheCrowdsClock) {
    // A second of play first moves the clock off its starting value, so holding still is told
    // apart from never having started.
    Frames(60);
    const float clock = pressure->currentTimerCrowd;
    const float period = spawner->periodScale;
    Time::timeScale = 0.0f;
    Frames(200);
    EXPECT_EQ(pressure->currentTimerCrowd, clock);
    EXPECT_EQ(spawner->periodScale, period);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CrowdPressureTest, ::testing::Values("crowd_1", "rescue_1"));

}  // namespace
}  // namespace dh::test
