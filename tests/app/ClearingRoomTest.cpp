#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "modes/Door.h"
#include "modes/InteractionArea.h"
#include "modes/ManagerZombies.h"
#include "modes/ResultClearingRoom.h"
#include "modes/ResultNextCorridor.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "run/PlayerPrefsFile.h"
#include "tests/app/GameFixture.h"
#include "tests/support/ShippedAssetsCopy.h"

namespace dh::test {
namespace {

// The first room of the corridor as it ships: an entry back to the start screen, and the
// exit to the next room that carries the room's controller and its two spawner groups.
class ClearingRoomTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    void Load(const std::string& scene = "clearing_1") {
        ASSERT_TRUE(world->LoadScene(scene));
        Step(2, tick);
    }
    // Frames until `scene` is on, through the door's fade.
    bool PlayUntil(const std::string& scene) {
        for (int f = 0; f < 300 && world->ActiveScene().Name() != scene; ++f) world->Frame(tick);
        return world->ActiveScene().Name() == scene;
    }
    // Closed and opened again: only the save file is left.
    static void Restart() {
        PlayerPrefsFile::Save();
        TypeRegistry::Instance().ResetStatics();
        PlayerPrefsFile::Reset();
    }
    static Door& DoorNamed(const std::string& name) { return *Object(name).GetComponent<Door>(); }
    static ResultClearingRoom& Room() { return *Object("Exit 1").GetComponent<ResultClearingRoom>(); }
};

TEST_F(ClearingRoomTest, APassedExitStaysLockedAfterARestartAndIsRememberedAsTheLastDoor) {
    Load();
    DoorNamed("Exit 1").OnActivationArea();
    ASSERT_TRUE(PlayUntil("clearing_2"));
    Restart();
    EXPECT_TRUE(Door::IsLocked("Exit 1"));
    EXPECT_FALSE(Door::IsLocked("Entry 1")) << "only a blocking door locks";
    EXPECT_EQ(Door::LastDoor(), "Exit 1");
    EXPECT_EQ(Door::LastScene(), "clearing_1");
}

TEST_F(ClearingRoomTest, ThePlayerComesInAtTheDoorNamedByTheDoorHePassed) {
    const struct {
        const char* door;
        float x;
    } cases[] = {{"Entry 1", 1.2f}, {"Exit 1", 9.4f}};
    for (const auto& c : cases) {
        Door::TargetPosition() = c.door;
        Load();
        EXPECT_FLOAT_EQ(Player::OnStage()->GetTransform().Position().x, c.x) << c.door;
        EXPECT_EQ(Door::TargetPosition(), "") << c.door;
    }
}

// A refused door keeps the player here and locks nothing.
TEST_F(ClearingRoomTest, AnExitToAMissingRoomSaysSoAndStaysOpen) {
    Load();
    Door& exit = DoorNamed("Exit 1");
    exit.sceneName = "no_such_room";
    exit.OnActivationArea();
    EXPECT_FALSE(PlayUntil("no_such_room"));
    EXPECT_EQ(world->ActiveScene().Name(), "clearing_1");
    EXPECT_TRUE(log->Contains("Door Exit 1: no room scene 'no_such_room' to open from clearing_1"));
    EXPECT_FALSE(Door::IsLocked("Exit 1"));
}

// The room exists but not the door to come in at: the player goes there and stands at its
// start, and the name waits for a door that has it.
TEST_F(ClearingRoomTest, AnExitToAMissingDoorStillLeadsToItsRoom) {
    Load();
    DoorNamed("Exit 1").positionName = "Nowhere";
    DoorNamed("Exit 1").OnActivationArea();
    ASSERT_TRUE(PlayUntil("clearing_2"));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Door Exit 1"));
    EXPECT_TRUE(Door::IsLocked("Exit 1"));
    EXPECT_EQ(Door::TargetPosition(), "Nowhere");
}

TEST_F(ClearingRoomTest, ALockedDoorIgnoresItsUseButton) {
    Load();
    Door::Lock("Entry 1");
    DoorNamed("Entry 1").OnActivationArea();
    EXPECT_FALSE(PlayUntil("clearing_start"));
    EXPECT_EQ(world->ActiveScene().Name(), "clearing_1");
}

// The shipped room with a third group, a copy of its second: with two groups a wrong wrap
// of a negative index still lands on the right one.
TEST_F(ClearingRoomTest, TheStoredGroupIndexWrapsRoundTheGroups) {
    const ShippedAssetsCopy assets(dataDir / "assets");
    assets.Change("scenes/clearing_1.json", [](nlohmann::json& scene) {
        for (nlohmann::json& object : scene["objects"]) {
            if (object["name"] != "Groups") continue;
            nlohmann::json third = object["children"].back();
            third["name"] = "Group C";
            third["components"][0]["total"] = 4;
            object["children"].push_back(third);
        }
    });
    const struct {
        const char* stored;
        const char* kept;
        int zombies;
    } cases[] = {
        {"0", "Group A", 2}, {"1", "Group B", 3}, {"3", "Group A", 2}, {"-1", "Group C", 4}, {"-2", "Group B", 3}};
    for (const auto& c : cases) {
        PlayerPrefsFile::SetString(ResultClearingRoom::keySelectedManager, c.stored);
        Load();
        EXPECT_EQ(Room().testManager, c.kept) << c.stored;
        EXPECT_EQ(Object("Groups").GetTransform().ChildCount(), 1) << c.stored;
        EXPECT_EQ(ManagerZombies::AliveSceneTotal(), c.zombies) << c.stored;  // only the kept group counts
    }
}

TEST_F(ClearingRoomTest, AClearRoomShowsItsExitsFreesThePlayerAndBooksAPointWhenLeft) {
    SettingsStartGame::GameMode() = "clearing";
    PlayerPrefsFile::SetString(ResultClearingRoom::keySelectedManager, "0");
    Load();
    PlayerMove& move = *Player::OnStage()->GetGameObject().GetComponent<PlayerMove>();
    EXPECT_EQ(GameObject::Find("Entry 1"), nullptr);  // hidden while zombies live
    EXPECT_EQ(move.modeMove, MoveModePlayer::AIM);
    InteractionArea& exit = *Object("Exit 1").GetComponent<InteractionArea>();
    EXPECT_FALSE(exit.IsEnabled());

    ManagerZombies::AliveSceneTotal() = 0;
    Step(1, tick);
    EXPECT_NE(GameObject::Find("Entry 1"), nullptr);
    EXPECT_EQ(move.modeMove, MoveModePlayer::FREE);
    EXPECT_TRUE(exit.IsEnabled());
    EXPECT_EQ(exit.radius, 0.0f);
    Step(60 * 7, tick);  // up to two seconds' wait, then four of growth
    EXPECT_FLOAT_EQ(exit.radius, 1.4f);

    const int scores = SettingsStartGame::Scores();
    ASSERT_TRUE(world->LoadScene("clearing_2"));
    EXPECT_EQ(SettingsStartGame::Scores(), scores + 1);
    EXPECT_EQ(PlayerPrefsFile::GetString(ResultClearingRoom::keySelectedManager), "1");
}

TEST_F(ClearingRoomTest, ADeathEndsTheRunUnlocksTheDoorsAndBooksNoClearRoom) {
    SettingsStartGame::GameMode() = "clearing";
    SettingsStartGame::NumLives() = 3;
    Door::Lock("Exit 2");
    Load();
    ManagerZombies::AliveSceneTotal() = 0;
    Step(1, tick);
    ASSERT_TRUE(Room().roomIsClear);
    Room().OnDeathPlayer();
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);
    EXPECT_FALSE(Door::IsLocked("Exit 2"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey(ResultClearingRoom::keySelectedManager));
    EXPECT_TRUE(PlayUntil("main_menu"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey(ResultClearingRoom::keySelectedManager));
}

// The last room's exit ends the corridor.
TEST_F(ClearingRoomTest, TheCorridorsEndCountsTheCorridorAndOpensTheDoorsOnce) {
    SettingsStartGame::GameMode() = "clearing";
    SettingsStartGame::CurrentCorridor() = 2;
    Door::Lock("Exit 1");
    Load("clearing_5");
    ResultNextCorridor& corridorEnd = *Object("Exit 5").GetComponent<ResultNextCorridor>();
    corridorEnd.OnActivationArea();
    corridorEnd.OnActivationArea();
    EXPECT_EQ(SettingsStartGame::CurrentCorridor(), 3);
    EXPECT_FALSE(Door::IsLocked("Exit 1"));
}

}  // namespace
}  // namespace dh::test
