#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ZombieInHome.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/ZombieBarricade.h"
#include "modes/ZombiesAreaWave.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "run/StatisticsGame.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The first barricade level as it ships: its wave controller rides with the player and
// each wall he passes sends a stronger wave, up to the spawner's own figures (10 zombies,
// 4 on stage, 3 s apart, pace 0.9 to 1.3, four walls).
class BarricadeWavesTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    // `playerX` below zero leaves the player where the level puts him.
    void Load(float playerX = -1.0f) {
        ASSERT_TRUE(world->LoadScene("barricade_1"));
        if (playerX >= 0.0f) PlayerAt(playerX);
        Step(1, tick);
        waves = Object("Zombies").GetComponent<ZombiesAreaWave>();
        spawner = Object("Zombies").GetComponent<ManagerZombies>();
        ASSERT_NE(waves, nullptr);
        ASSERT_NE(spawner, nullptr);
    }
    // With the wall down the player can walk the whole level.
    void LoadWithTheWallDown() {
        ZombieBarricade::CurrentHealth() = 0.0f;
        Load();
    }
    static void PlayerAt(float x) {
        Transform& body = Object("Player").GetTransform();
        Vector3 at = body.Position();
        at.x = x;
        body.SetPosition(at);
    }
    static float PlayerX() { return Object("Player").GetTransform().Position().x; }
    static std::vector<ZombieInHome*> LivingZombies() {
        std::vector<ZombieInHome*> found;
        World::Current().ForEachObject([&](GameObject& o) {
            auto* zombie = o.GetComponent<ZombieInHome>();
            if (zombie && !zombie->isDead) found.push_back(zombie);
        });
        return found;
    }
    bool PlayUntil(const std::string& scene, int frames) const {
        for (int f = 0; f < frames && world->ActiveScene().Name() != scene; ++f) world->Frame(tick);
        return world->ActiveScene().Name() == scene;
    }

    ZombiesAreaWave* waves = nullptr;
    ManagerZombies* spawner = nullptr;
};

TEST_F(BarricadeWavesTest, NothingComesBeforeTheFirstWall) {
    Load(0.5f);
    EXPECT_EQ(waves->currentWall, 0);
    EXPECT_EQ(ManagerZombies::AliveSceneTotal(), 0);
    Step(120, tick);
    EXPECT_TRUE(LivingZombies().empty());
    EXPECT_EQ(spawner->limitOnStage, 0);
    EXPECT_EQ(spawner->numBreakLeg, -1);
}

TEST_F(BarricadeWavesTest, EachWallAddsAStrongerWaveUpToTheSpawnersOwnFigures) {
    LoadWithTheWallDown();
    // The player starts past the first two walls: one is crossed each tick.
    EXPECT_EQ(waves->currentWall, 1);
    EXPECT_EQ(spawner->total, 4);         // ceil(1 + 9/4)
    EXPECT_EQ(spawner->limitOnStage, 2);  // ceil(1 + 3/4)
    EXPECT_FLOAT_EQ(spawner->periodAdd, 2.25f);
    Step(1, tick);
    EXPECT_EQ(waves->currentWall, 2);
    EXPECT_EQ(spawner->limitOnStage, 3);
    EXPECT_FLOAT_EQ(spawner->scaleSpeedMove, 1.1f);
    for (float x : {7.0f, 9.0f}) {
        PlayerAt(x);
        Step(1, tick);
    }
    EXPECT_EQ(waves->currentWall, 4);
    EXPECT_EQ(spawner->limitOnStage, 4);
    EXPECT_FLOAT_EQ(spawner->periodAdd, 0.0f);
    EXPECT_FLOAT_EQ(spawner->scaleSpeedMove, 1.3f);
    EXPECT_GE(spawner->totalAlive(), 10);
}

TEST_F(BarricadeWavesTest, TheSpawnWaitShrinksOverTheWaveTime) {
    Load();
    Step(1, tick);  // the second wall
    EXPECT_NEAR(spawner->periodScale, 1.0f, 0.01f);
    Step(420, tick);  // half of the 14 s wave
    EXPECT_NEAR(spawner->periodScale, 0.5f, 0.01f);
    Step(450, tick);
    EXPECT_EQ(spawner->periodScale, 0.0f);
}

// The player walks on his own after the fall, so the ride is measured from where he is.
TEST_F(BarricadeWavesTest, ItFollowsThePlayerForwardOnly) {
    LoadWithTheWallDown();
    const float start = Object("Zombies").GetTransform().Position().x;
    const float from = PlayerX();
    PlayerAt(from + 3.0f);
    Step(1, tick);
    const float ahead = Object("Zombies").GetTransform().Position().x;
    EXPECT_NEAR(ahead, start + (PlayerX() - from), 1e-4f);
    EXPECT_GT(ahead, start + 2.5f);
    PlayerAt(from + 1.0f);
    Step(1, tick);
    EXPECT_FLOAT_EQ(Object("Zombies").GetTransform().Position().x, ahead);
}

TEST_F(BarricadeWavesTest, ZombiesStillAliveDoNotHoldBackTheFinish) {
    SettingsStartGame::GameMode() = "barricade";
    LoadWithTheWallDown();
    for (float x : {3.0f, 7.0f, 9.0f}) {
        PlayerAt(x);
        Step(1, tick);
    }
    ASSERT_EQ(waves->currentWall, 4);
    Step(60, tick);
    ASSERT_FALSE(LivingZombies().empty());
    EXPECT_EQ(world->ActiveScene().Name(), "barricade_1");
    PlayerAt(waves->finishWall + 0.5f);
    EXPECT_TRUE(PlayUntil("main_menu", 600));
    EXPECT_EQ(StatisticsGame::GetMaxLevel("barricade"), 1) << "won, not lost";
    // Every level of this mode ends its run.
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);
}

TEST_F(BarricadeWavesTest, AStandingBarricadeWithItsWaveBeatenWinsTheLevel) {
    SettingsStartGame::GameMode() = "barricade";
    Load();
    Step(200, tick);
    ASSERT_FALSE(LivingZombies().empty());
    for (int round = 0; round < 20 && world->ActiveScene().Name() == "barricade_1"; ++round) {
        for (ZombieInHome* zombie : LivingZombies()) zombie->Death();
        PlayUntil("main_menu", 200);
    }
    EXPECT_EQ(world->ActiveScene().Name(), "main_menu");
    EXPECT_GT(ZombieBarricade::CurrentHealth(), 0.0f) << "the wall held";
    EXPECT_EQ(StatisticsGame::GetMaxLevel("barricade"), 1) << "won, not lost";
}

}  // namespace
}  // namespace dh::test
