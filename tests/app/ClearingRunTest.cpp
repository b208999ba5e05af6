#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/Door.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The room-clearing corridor from the main menu, played by a scripted input file.
class ClearingRunTest : public GameFixture {};

// The figures of the run when each scene came in.
struct Moment {
    std::string scene;
    int scores;
    int kills;
    std::string selectedGroup;
};

TEST_F(ClearingRunTest, AClearedRoomLocksItsDoorAndADeathInTheNextEndsTheRun) {
    InputReplay replay;
    ASSERT_TRUE(replay.Load("tests/app/clearing_run.jsonl"));
    replay.Attach();
    std::vector<Moment> moments;
    world->AddSceneLoadedListener([&](const std::string& name) {
        moments.push_back({name, SettingsStartGame::scores, SettingsStartGame::kills,
                           PlayerPrefsFile::GetString("selectedManagerRoom", "-")});
    });
    ASSERT_TRUE(world->LoadScene("main_menu"));
    float enteredAt = -1.0f;
    int framesInSecondRoom = 0;
    for (int f = 0; f < 60 * 120 && (scenes.size() < 5 || scenes.back() != "main_menu"); ++f) {
        world->Frame(1.0f / 60.0f);
        if (world->ActiveScene().Name() == "clearing_2" && ++framesInSecondRoom == 5)
            enteredAt = Player::onStage->GetTransform().Position().x;
    }
    for (int f = 0; f < 5; ++f) world->Frame(1.0f / 60.0f);
    const std::vector<std::string> expected = {"main_menu", "clearing_start", "clearing_1", "clearing_2", "main_menu"};
    ASSERT_EQ(scenes, expected);

    // The first room was cleared: one point booked, its kills counted, the next room takes
    // the next spawner group, and the player came in at the door he was sent to.
    EXPECT_EQ(moments[3].scores, 1);
    EXPECT_EQ(moments[3].kills, 2);
    EXPECT_NE(moments[3].selectedGroup, "-");
    EXPECT_FLOAT_EQ(enteredAt, 1.2f);  // the entry door of the second room

    // The death ended the run whatever the lives: its keys and the door locks are gone.
    EXPECT_EQ(SettingsStartGame::gameMode, SettingsStartGame::NONE);
    PlayerPrefsFile::Reset();
    for (const char* key :
         {"clearing_numOfLives", "clearing_idGameLevel", "blockedDoors", "lastOpenDoor", "selectedManagerRoom"})
        EXPECT_FALSE(PlayerPrefsFile::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_scoresBest", -1), 1);
    const GameObject* result = GameObject::Find("Canvas/Menu/Результат/Frame/Kills");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetComponent<Text>()->text, "Убито: 2");
}

// Closed in the second room and opened again: the passed door of the first is still locked,
// its cleared mark stands in its place.
TEST_F(ClearingRunTest, APassedDoorStaysLockedAfterARestart) {
    InputReplay replay;
    ASSERT_TRUE(replay.Load("tests/app/clearing_run.jsonl"));
    const int source = replay.Attach();
    ASSERT_TRUE(world->LoadScene("main_menu"));
    for (int f = 0; f < 1000 && world->ActiveScene().Name() != "clearing_2"; ++f) world->Frame(1.0f / 60.0f);
    ASSERT_EQ(world->ActiveScene().Name(), "clearing_2");
    Input::RemoveSource(source);

    world.reset();
    TypeRegistry::Instance().ResetStatics();
    world = std::make_unique<World>();
    ASSERT_TRUE(world->LoadScene("clearing_1"));
    world->Frame(1.0f / 60.0f);
    world->Frame(1.0f / 60.0f);
    EXPECT_TRUE(Door::IsLocked("Exit 1"));
    EXPECT_EQ(GameObject::Find("Exit 1"), nullptr);
    const GameObject* mark = GameObject::Find("Exit 1.Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveInHierarchy());
}

// Every door of the corridor leads to a room that has the door it names.
TEST_F(ClearingRunTest, EveryDoorOfTheCorridorLeadsSomewhere) {
    struct Link {
        std::string from, door, scene, arrival;
    };
    std::vector<Link> links;
    for (int room = 1; room <= 5; ++room) {
        const std::string scene = "clearing_" + std::to_string(room);
        ASSERT_TRUE(world->LoadScene(scene));
        world->ForEachObject(
            [&](GameObject& o) {
                if (const Door* door = o.GetComponent<Door>())
                    links.push_back({scene, o.Name(), door->sceneName, door->positionName});
            },
            true);
    }
    ASSERT_EQ(links.size(), 10u);
    for (const Link& link : links) {
        ASSERT_TRUE(world->LoadScene(link.scene)) << link.from << " " << link.door;
        if (link.arrival.empty()) continue;
        bool found = false;
        world->ForEachObject([&](GameObject& o) { found = found || o.Name() == link.arrival; }, true);
        EXPECT_TRUE(found) << link.from << " " << link.door << " -> " << link.scene << " " << link.arrival;
    }
}

}  // namespace
}  // namespace dh::test
