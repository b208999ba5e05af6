#include <gtest/gtest.h>

#include <functional>

#include "modes/ManagerZombies.h"
#include "modes/ZombiesInRoom.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "run/LevelPlayer.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "tests/modes/SpawnFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// The player of the level, as the room sees him.
struct PlayerDouble final : ILevelPlayer {
    bool dead = false;
    float scores = 0.0f;
    float money = 0.0f;
    std::function<void()> deathListener;
    bool OnStage() const override { return true; }
    bool IsDead() const override { return dead; }
    void SetDeathListener(std::function<void()> listener) override { deathListener = std::move(listener); }
    float Scores() const override { return scores; }
    float MoneyHits() const override { return money; }
    void Die() override {
        dead = true;
        deathListener();
    }
};

class ZombiesInRoomTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        LevelPlayer::seam.Fill(&player);
        world->AddSceneLoadedListener([this](const std::string& name) { loaded = name; });
    }
    void TearDown() override {
        LevelPlayer::seam.Fill(nullptr);
        SpawnFixture::TearDown();
    }
    // A run of the room mode at `corridor` with `lives`.
    static void StartRun(int corridor, int lives) {
        SettingsStartGame::gameMode = "room";
        SettingsStartGame::currentCorridor = corridor;
        SettingsStartGame::numLives = lives;
    }
    ZombiesInRoom& Room() const { return *GameObject::Find("Room")->GetComponent<ZombiesInRoom>(); }
    static json SpawnerData(int total, float periodAdd = 4.0f) {
        return {{"total", total},
                {"periodAdd", periodAdd},
                {"timeStart", 1},
                {"limitOnStage", 3},
                {"scaleSpeedMove", 1},
                {"scaleSpeedMoveMax", 1.5},
                {"zombies", json::array({Row("Walker", 1)})}};
    }
    static json RoomData() { return {{"sceneReplay", "sandbox"}, {"sceneGameOver", "missing_game_over"}}; }

    PlayerDouble player;
    std::string loaded;
};

TEST_F(ZombiesInRoomTest, RememberedZombiesAsText) {
    const struct {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {{"", {}}, {"3,5", {3, 5}}, {"7", {7}}, {"3,,5", {3}}, {"3,", {3}}, {"2,x9,4", {2, 0, 4}}};
    for (const auto& c : cases) {
        ZombiesInRoom::setCurrentNum(c.text);
        EXPECT_EQ(ZombiesInRoom::leftTotal, c.numbers) << c.text;
    }
    ZombiesInRoom::leftTotal = {3, 5};
    EXPECT_EQ(ZombiesInRoom::currentNum(), "3,5");
}

TEST_F(ZombiesInRoomTest, TheFirstRoomOfARunRestoresTheZombiesLeftAtTheLastDeath) {
    StartRun(0, 3);
    ZombiesInRoom::leftTotal = {3, 5};
    json room = RoomData();
    room["saveZombiesNum"] = true;
    Load({SpawnerData(10), SpawnerData(20)}, room);
    EXPECT_EQ(Spawner(0).total, 3);
    EXPECT_EQ(Spawner(1).total, 5);
}

TEST_F(ZombiesInRoomTest, RoomThirtyIsBeyondFullStrength) {
    StartRun(30, 3);
    Load({SpawnerData(10), SpawnerData(30)}, RoomData());
    EXPECT_EQ(Room().zombiesMax, 65);
    EXPECT_TRUE(log->Contains("ZombiesInRoom.limitOnStage:15"));
    EXPECT_EQ(Spawner(0).limitOnStage + Spawner(1).limitOnStage, 3 + 3 + 15);
    EXPECT_EQ(Spawner(0).periodAdd, 0.0f);
    EXPECT_EQ(Spawner(0).timeStart, 2.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 1.5f);
    // b = 2: each spawner's share of the 65 extra zombies counts twice, halves to even.
    EXPECT_EQ(Spawner(0).total, 10 + 32);
    EXPECT_EQ(Spawner(1).total, 30 + 98);
}

TEST_F(ZombiesInRoomTest, AClearedRoomGoesToTheNextCorridorWithTheRoomsFigures) {
    StartRun(2, 3);
    player.scores = 120.4f;
    player.money = 33.2f;
    json room = RoomData();
    room["roomMax"] = 1000;  // no extra zombies
    Load({SpawnerData(1, 0.1f)}, room);
    Step(100);
    ASSERT_EQ(Spawned().size(), 1u);
    Spawned()[0]->Die();
    Step(60 * 50);  // the check, five seconds of title delay and three of title
    EXPECT_EQ(loaded, "sandbox");
    EXPECT_EQ(SettingsStartGame::currentCorridor, 3);
    EXPECT_EQ(SettingsStartGame::kills, 1);
    EXPECT_EQ(SettingsStartGame::scores, 120);
    EXPECT_EQ(SettingsStartGame::allMoney, 34);
    EXPECT_EQ(ZombiesInRoom::currentNum(), "");
}

TEST_F(ZombiesInRoomTest, DeathWithLivesLeftReplaysAndRemembersTheZombies) {
    StartRun(4, 2);
    player.scores = 500.0f;
    player.money = 10.0f;
    json room = RoomData();
    room["saveZombiesNum"] = true;
    Load({SpawnerData(6), SpawnerData(4)}, room);
    Step(10);
    const int left0 = Spawner(0).totalAlive();
    const int left1 = Spawner(1).totalAlive();
    player.Die();
    Step(150);
    EXPECT_NE(loaded, "sandbox");
    Step(60);
    EXPECT_EQ(loaded, "sandbox");
    EXPECT_EQ(SettingsStartGame::numLives, 1);
    EXPECT_EQ(SettingsStartGame::gameMode, "room");
    EXPECT_EQ(SettingsStartGame::currentCorridor, 4);
    EXPECT_EQ(SettingsStartGame::scores, 0);  // the room's score is lost
    EXPECT_EQ(SettingsStartGame::allMoney, 10);
    EXPECT_EQ(ZombiesInRoom::currentNum(), std::to_string(left0) + "," + std::to_string(left1));
}

TEST_F(ZombiesInRoomTest, TheSpawnWaitShrinksWithTimeAndWithTheWayTravelled) {
    StartRun(0, 3);
    json room = RoomData();
    room["timeCrowd"] = 10;
    room["wallRoom"] = 4;
    Load({SpawnerData(50)}, room);
    Step(250);  // 5 s
    EXPECT_NEAR(Spawner(0).periodScale, 0.5f, 0.01f);
    GameObject::Find("Room")->GetTransform().Translate({3, 0});
    Step(1);
    EXPECT_NEAR(Spawner(0).periodScale, 0.25f, 0.01f);
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

TEST_F(ZombiesInRoomTest, LosingFocusOrGoingToTheBackgroundHoldsALifeUntilThePlayerIsBack) {
    StartRun(1, 3);
    Load({SpawnerData(6)}, RoomData());
    GameObject& room = *GameObject::Find("Room");
    room.SendMessage("OnApplicationFocus", false);
    EXPECT_EQ(SettingsStartGame::numLives, 2);
    room.SendMessage("OnApplicationPause", true);
    EXPECT_EQ(SettingsStartGame::numLives, 2);
    room.SendMessage("OnApplicationFocus", true);
    EXPECT_EQ(SettingsStartGame::numLives, 3);
    EXPECT_FALSE(SettingsStartGame::pauseGame);
}

}  // namespace
}  // namespace dh::test
