/*
 * Drives the room mode in a loaded scene and checks what it does to its spawners and to the run:
 * extra zombies by corridor, the shrinking spawn wait, clearing a room, dying and losing focus.
 * Scene tests first set the run with StartRun, then load the spawners and the room, and then let
 * time pass with Step, at 0.02 seconds a step. The run's figures and the remembered zombies are
 * static, so they can still be read after the room has handed over to the next scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/ZombiesInRoom.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "tests/modes/SpawnFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

class ZombiesInRoomTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        // Keeps only the name of the last scene loaded, which is how the tests see where the room
        // sent the player.
        world->AddSceneLoadedListener([this](const std::string& name) { loaded = name; });
    }
    // A run of the room mode at `corridor` with `lives`.
    static void StartRun(int corridor, int lives) {
        SettingsStartGame::GameMode() = "room";
        SettingsStartGame::CurrentCorridor() = corridor;
        SettingsStartGame::NumLives() = lives;
    }
    // Needs a scene with a "Room" object: the result of Find is dereferenced unchecked, so call
    // Load first.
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
    // A bare player on stage who has earned `scores` and `money` (at least 2) by one hit on a
    // limb, worth twice the bullet's scale in money and the scale in score.
    static Player& PlayerOnStage(float scores, float money) {
        auto* player = GameObject::Create("Player")->AddComponent<Player>();
        const GameObject* limb = GameObject::Create("Limb");
        const float bulletScale = money / 2.0f;
        // For 33.2 money the bullet scale is 16.6, and the last factor, 120.4 / 16.6, brings the
        // score back to 120.4.
        player->AddScoresHits(*limb, bulletScale, 1e6f, scores / bulletScale);
        return *player;
    }
    static json RoomData() { return {{"sceneReplay", "sandbox"}, {"sceneGameOver", "missing_game_over"}}; }

    std::string loaded;
};

TEST_F(ZombiesInRoomTest, RememberedZombiesAsText) {
    const struct {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {{"", {}}, {"3,5", {3, 5}}, {"7", {7}}, {"3,,5", {3}}, {"3,", {3}}, {"2,x9,4", {2, 0, 4}}};
    for (const auto& c : cases) {
        ZombiesInRoom::setCurrentNum(c.text);
        EXPECT_EQ(ZombiesInRoom::LeftTotal(), c.numbers) << c.text;
    }
    ZombiesInRoom::LeftTotal() = {3, 5};
    EXPECT_EQ(ZombiesInRoom::currentNum(), "3,5");
}

TEST_F(ZombiesInRoomTest, TheFirstRoomOfARunRestoresTheZombiesLeftAtTheLastDeath) {
    StartRun(0, 3);
    ZombiesInRoom::LeftTotal() = {3, 5};
    json room = RoomData();
    // With this flag on, the spawner totals 10 and 20 from the scene data give way to the
    // remembered 3 and 5, matched by position.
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
    // The extra limit of 15 comes on top of each spawner's own 3. Only the sum, 21, is checked,
    // not how the 15 are split.
    EXPECT_EQ(Spawner(0).limitOnStage + Spawner(1).limitOnStage, 3 + 3 + 15);
    // The settings have moved away from the scene data: periodAdd from 4 to 0, timeStart from 1 to
    // 2, and scaleSpeedMove from 1 to its maximum of 1.5.
    EXPECT_EQ(Spawner(0).periodAdd, 0.0f);
    EXPECT_EQ(Spawner(0).timeStart, 2.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 1.5f);
    // b = 2: each spawner's share of the 65 extra zombies counts twice, halves to even.
    EXPECT_EQ(Spawner(0).total, 10 + 32);
    EXPECT_EQ(Spawner(1).total, 30 + 98);
}

TEST_F(ZombiesInRoomTest, AClearedRoomGoesToTheNextCorridorWithTheRoomsFigures) {
    StartRun(2, 3);
    json room = RoomData();
    room["roomMax"] = 1000;  // no extra zombies
    Load({SpawnerData(1, 0.1f)}, room);
    PlayerOnStage(120.4f, 33.2f);
    // Two seconds are enough for the single zombie, whose spawner starts at 1, to be on stage
    // before it is killed.
    Step(100);
    ASSERT_EQ(Spawned().size(), 1u);
    Spawned()[0]->Die();
    Step(60 * 50);  // the check, five seconds of title delay and three of title
    EXPECT_EQ(loaded, "sandbox");
    EXPECT_EQ(SettingsStartGame::CurrentCorridor(), 3);
    EXPECT_EQ(SettingsStartGame::Kills(), 1);
    EXPECT_EQ(SettingsStartGame::Scores(), 120);
    // Money is rounded up, 33.2 to 34, while the score of 120.4 becomes 120.
    EXPECT_EQ(SettingsStartGame::AllMoney(), 34);
    EXPECT_EQ(ZombiesInRoom::currentNum(), "");
}

TEST_F(ZombiesInRoomTest, DeathWithLivesLeftReplaysAndRemembersTheZombies) {
    StartRun(4, 2);
    json room = RoomData();
    room["saveZombiesNum"] = true;
    Load({SpawnerData(6), SpawnerData(4)}, room);
    Player& player = PlayerOnStage(500.0f, 10.0f);
    Step(10);
    // Read before the death, so that the remembered text can be compared with the zombies left at
    // that moment.
    const int left0 = Spawner(0).totalAlive();
    const int left1 = Spawner(1).totalAlive();
    player.Death();
    // The replay comes between 3 and 4.2 seconds after the death: 150 steps are too few, 60 more
    // are enough.
    Step(150);
    EXPECT_NE(loaded, "sandbox");
    Step(60);
    EXPECT_EQ(loaded, "sandbox");
    EXPECT_EQ(SettingsStartGame::NumLives(), 1);
    EXPECT_EQ(SettingsStartGame::GameMode(), "room");
    EXPECT_EQ(SettingsStartGame::CurrentCorridor(), 4);
    EXPECT_EQ(SettingsStartGame::Scores(), 0);  // the room's score is lost
    // Unlike the score, the money earned in the lost room is kept.
    EXPECT_EQ(SettingsStartGame::AllMoney(), 10);
    EXPECT_EQ(ZombiesInRoom::currentNum(), std::to_string(left0) + "," + std::to_string(left1));
}

TEST_F(ZombiesInRoomTest, TheSpawnWaitShrinksWithTimeAndWithTheWayTravelled) {
    StartRun(0, 3);
    json room = RoomData();
    room["timeCrowd"] = 10;
    room["wallRoom"] = 4;
    Load({SpawnerData(50)}, room);
    Step(250);  // 5 s
    // Half of timeCrowd has passed: 1 - 5 / 10 = 0.5.
    EXPECT_NEAR(Spawner(0).periodScale, 0.5f, 0.01f);
    GameObject::Find("Room")->GetTransform().Translate({3, 0});
    Step(1);
    // Three of the four units to wallRoom are covered: 1 - 3 / 4 = 0.25. The two shares are not
    // multiplied, which would give about 0.125.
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
    EXPECT_EQ(SettingsStartGame::NumLives(), 2);
    // Both messages can arrive for one absence, so the second must not take another life.
    room.SendMessage("OnApplicationPause", true);
    EXPECT_EQ(SettingsStartGame::NumLives(), 2);
    room.SendMessage("OnApplicationFocus", true);
    EXPECT_EQ(SettingsStartGame::NumLives(), 3);
    EXPECT_FALSE(SettingsStartGame::PauseGame());
}

}  // namespace
}  // namespace dh::test
