#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/Door.h"
#include "modes/InteractionArea.h"
#include "modes/ManagerZombies.h"
#include "modes/ModesTypes.h"
#include "modes/ResultClearingRoom.h"
#include "modes/ResultNextCorridor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

class DoorTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterModesTypes();
    }
    static json DoorObject(const std::string& name, float x, json door) {
        door["type"] = "Door";
        json object = {{"name", name}, {"position", {x, -2.9, 0}}};
        object["components"] = json::array({json{{"type", "InteractionArea"}, {"radius", 1.4}}, door});
        object["children"] = json::array({json{{"name", "Mark"}, {"active", false}, {"components", json::array()}}});
        return object;
    }
    void LoadRoom(const std::vector<json>& extra) {
        json objects = json::array();
        objects.push_back({{"template", "player"}, {"name", "Player"}, {"position", {0, -2.9, 0}}});
        for (const json& o : extra) objects.push_back(o);
        const bool loaded = world->LoadSceneFromJson("corridor_test", {{"objects", objects}}, "corridor_test.json");
        for (const auto& m : log->Messages())
            if (!loaded) ADD_FAILURE() << m.text;
        ASSERT_TRUE(loaded);
        Step();
    }
    // Closed and opened again: only the save file is left.
    static void Restart() {
        PlayerPrefsFile::Save();
        TypeRegistry::Instance().ResetStatics();
        PlayerPrefsFile::Reset();
    }
    static Door& DoorNamed(const std::string& name) { return *GameObject::Find(name)->GetComponent<Door>(); }
};

TEST_F(DoorTest, TheLockListIsATextSearchForTheNameAndASemicolon) {
    Door::Lock("East");
    Door::Lock("East");
    EXPECT_EQ(PlayerPrefsFile::GetString(Door::keyBlocked), "East;");
    Door::ResetListBlocked();
    Door::Lock("AB");
    const struct {
        const char* door;
        bool locked;
    } cases[] = {{"AB", true}, {"A", false}, {"B", true}, {"East", false}};
    for (const auto& c : cases) EXPECT_EQ(Door::IsLocked(c.door), c.locked) << c.door;
}

TEST_F(DoorTest, APassedBlockingDoorStaysLockedAfterARestartAndShowsItsMark) {
    LoadRoom({DoorObject("East", 3,
                         {{"sceneName", "sandbox"},
                          {"blockDoor", true},
                          {"positionPlayerIsDoor", true},
                          {"markClearRoom", "East/Mark"}})});
    DoorNamed("East").OnActivationArea();  // no fade in this scene: the door opens at once
    Step();
    EXPECT_EQ(world->ActiveScene().Name(), "sandbox");

    Restart();
    EXPECT_TRUE(Door::IsLocked("East"));
    EXPECT_EQ(Door::lastDoor, "East");
    EXPECT_EQ(Door::lastScene, "corridor_test");
    Restart();
    LoadRoom({DoorObject("East", 3, {{"sceneName", "sandbox"}, {"blockDoor", true}, {"markClearRoom", "East/Mark"}})});
    Step();
    EXPECT_EQ(GameObject::Find("East"), nullptr);
    const GameObject* mark = GameObject::Find("East.Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveInHierarchy());
}

TEST_F(DoorTest, ThePlayerComesInAtTheDoorNamedByTheDoorHePassed) {
    Door::targetPosition = "West";
    LoadRoom(
        {DoorObject("West", 4.5f, {{"sceneName", "sandbox"}}), DoorObject("North", 8, {{"sceneName", "sandbox"}})});
    EXPECT_FLOAT_EQ(Player::onStage->GetTransform().Position().x, 4.5f);
    EXPECT_EQ(Door::targetPosition, "");
}

TEST_F(DoorTest, ADoorToAMissingRoomSaysSoAndKeepsThePlayerHere) {
    LoadRoom({DoorObject("Cellar", 2, {{"sceneName", "no_such_room"}, {"blockDoor", true}})});
    DoorNamed("Cellar").OnActivationArea();
    Step();
    EXPECT_EQ(world->ActiveScene().Name(), "corridor_test");
    EXPECT_TRUE(log->Contains("Door Cellar: no room scene 'no_such_room' to open from corridor_test"));
    EXPECT_FALSE(Door::IsLocked("Cellar"));
}

// The room exists but not the door to come in at: the player goes there and stands at its
// start, and the name waits for a door that has it.
TEST_F(DoorTest, ADoorToAMissingDoorStillLeadsToItsRoom) {
    LoadRoom({DoorObject("Hatch", 2, {{"sceneName", "sandbox"}, {"positionName", "Nowhere"}, {"blockDoor", true}})});
    DoorNamed("Hatch").OnActivationArea();
    Step();
    EXPECT_EQ(world->ActiveScene().Name(), "sandbox");
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Door Hatch"));
    EXPECT_TRUE(Door::IsLocked("Hatch"));
    EXPECT_EQ(Door::targetPosition, "Nowhere");
}

TEST_F(DoorTest, ALockedDoorIgnoresItsUseButton) {
    LoadRoom({DoorObject("East", 3, {{"sceneName", "sandbox"}})});
    Door::Lock("East");
    DoorNamed("East").OnActivationArea();
    Step();
    EXPECT_EQ(world->ActiveScene().Name(), "corridor_test");
}

// --- the room controller -----------------------------------------------------------

json Groups(int count) {
    json groups = {{"name", "Groups"}, {"children", json::array()}};
    for (int i = 0; i < count; ++i)
        groups["children"].push_back(
            {{"name", "Group " + std::to_string(i)},
             {"components",
              json::array(
                  {json{{"type", "ManagerZombies"}, {"total", 2}, {"timeStart", 1000}, {"zombies", json::array()}}})}});
    return groups;
}

json RoomController() {
    json room = {{"name", "Room"}, {"position", {20, -2.9, 0}}};
    room["components"] = json::array(
        {json{{"type", "InteractionArea"}, {"radius", 1.4}},
         json{{"type", "ResultClearingRoom"}, {"sceneGameOver", "sandbox"}, {"pause", 4}}});
    return room;
}

TEST_F(DoorTest, TheStoredGroupIndexWrapsRoundTheGroups) {
    const struct {
        const char* stored;
        const char* kept;
    } cases[] = {{"3", "Group 0"}, {"-1", "Group 2"}, {"1", "Group 1"}};
    for (const auto& c : cases) {
        PlayerPrefsFile::SetString(ResultClearingRoom::keySelectedManager, c.stored);
        LoadRoom({Groups(3), RoomController()});
        const ResultClearingRoom& room = *GameObject::Find("Room")->GetComponent<ResultClearingRoom>();
        EXPECT_EQ(room.testManager, c.kept) << c.stored;
        Step();
        EXPECT_EQ(GameObject::Find("Groups")->GetTransform().ChildCount(), 1) << c.stored;
        EXPECT_EQ(ManagerZombies::aliveSceneTotal, 2) << c.stored;  // only the kept group counts
    }
}

TEST_F(DoorTest, AClearRoomShowsItsExitsFreesThePlayerAndBooksAPointWhenLeft) {
    SettingsStartGame::gameMode = "clearing";
    PlayerPrefsFile::SetString(ResultClearingRoom::keySelectedManager, "0");
    LoadRoom({Groups(2), RoomController(), DoorObject("East", 3, {{"sceneName", "sandbox"}})});
    Step();
    PlayerMove& move = *Player::onStage->GetGameObject().GetComponent<PlayerMove>();
    EXPECT_EQ(GameObject::Find("East"), nullptr);  // hidden while zombies live
    EXPECT_EQ(move.modeMove, MoveModePlayer::AIM);

    ManagerZombies::aliveSceneTotal = 0;
    Step();
    EXPECT_NE(GameObject::Find("East"), nullptr);
    EXPECT_EQ(move.modeMove, MoveModePlayer::FREE);
    InteractionArea& exit = *GameObject::Find("Room")->GetComponent<InteractionArea>();
    EXPECT_EQ(exit.radius, 0.0f);
    Step(50 * 8);  // two seconds' wait, then four of growth
    EXPECT_FLOAT_EQ(exit.radius, 1.4f);

    const int scores = SettingsStartGame::scores;
    ASSERT_TRUE(world->LoadScene("sandbox"));
    EXPECT_EQ(SettingsStartGame::scores, scores + 1);
    EXPECT_EQ(PlayerPrefsFile::GetString(ResultClearingRoom::keySelectedManager), "1");
}

TEST_F(DoorTest, ADeathEndsTheRunUnlocksTheDoorsAndBooksNoClearRoom) {
    SettingsStartGame::gameMode = "clearing";
    SettingsStartGame::numLives = 3;
    Door::Lock("East");
    LoadRoom({Groups(1), RoomController()});
    ManagerZombies::aliveSceneTotal = 0;
    Step();
    ResultClearingRoom& room = *GameObject::Find("Room")->GetComponent<ResultClearingRoom>();
    ASSERT_TRUE(room.roomIsClear);
    room.OnDeathPlayer();
    EXPECT_EQ(SettingsStartGame::gameMode, SettingsStartGame::NONE);
    EXPECT_FALSE(Door::IsLocked("East"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey(ResultClearingRoom::keySelectedManager));
    Step(50 * 4 + 5);
    EXPECT_EQ(world->ActiveScene().Name(), "sandbox");
    EXPECT_FALSE(PlayerPrefsFile::HasKey(ResultClearingRoom::keySelectedManager));
}

TEST_F(DoorTest, TheCorridorsEndCountsTheCorridorAndOpensTheDoorsOnce) {
    SettingsStartGame::gameMode = "clearing";
    SettingsStartGame::currentCorridor = 2;
    Door::Lock("East");
    json end = {{"name", "End"}};
    end["components"] = json::array({json{{"type", "InteractionArea"}}, json{{"type", "ResultNextCorridor"}}});
    LoadRoom({end});
    ResultNextCorridor& corridorEnd = *GameObject::Find("End")->GetComponent<ResultNextCorridor>();
    corridorEnd.OnActivationArea();
    corridorEnd.OnActivationArea();
    EXPECT_EQ(SettingsStartGame::currentCorridor, 3);
    EXPECT_FALSE(Door::IsLocked("East"));
}

}  // namespace
}  // namespace dh::test
