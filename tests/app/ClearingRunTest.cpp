#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/Door.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/transitions/ScreenApperance.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The figures of the run when each scene came in.
struct Moment {
    std::string scene;
    int scores;
    int kills;
    std::string selectedGroup;
};

// The room-clearing corridor from the main menu, played by a scripted input file.
class ClearingRunTest : public GameFixture {
protected:
    // Loads the main menu with `input` replaying and the run's figures noted at each scene.
    void PlayFromTheMainMenu(const std::string& input) {
        ASSERT_TRUE(replay.Load(input));
        replay.Attach();
        world->AddSceneLoadedListener([this](const std::string& name) {
            moments.push_back({name, SettingsStartGame::Scores(), SettingsStartGame::Kills(),
                               PlayerPrefsFile::GetString("selectedManagerRoom", "-")});
        });
        ASSERT_TRUE(world->LoadScene("main_menu"));
    }

    InputReplay replay;
    std::vector<Moment> moments;
};

TEST_F(ClearingRunTest, AClearedRoomLocksItsDoorAndADeathInTheNextEndsTheRun) {
    PlayFromTheMainMenu("tests/app/clearing_run.jsonl");
    if (HasFatalFailure()) return;
    float enteredAt = -1.0f;
    int framesInSecondRoom = 0;
    for (int f = 0; f < 60 * 120 && (scenes.size() < 5 || scenes.back() != "main_menu"); ++f) {
        world->Frame(1.0f / 60.0f);
        if (world->ActiveScene().Name() == "clearing_2" && ++framesInSecondRoom == 5)
            enteredAt = Player::OnStage()->GetTransform().Position().x;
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
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);
    PlayerPrefsFile::Reset();
    for (const char* key :
         {"clearing_numOfLives", "clearing_idGameLevel", "blockedDoors", "lastOpenDoor", "selectedManagerRoom"})
        EXPECT_FALSE(PlayerPrefsFile::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_scoresBest", -1), 1);
    const GameObject* result = GameObject::Find("Canvas/Menu/Результат/Frame/Kills");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetComponent<Text>()->text, "Убито: 2");
}

// The five rooms cleared one after another and the last door passed: the corridor is
// booked, the doors open again, and the start screen offers the next corridor.
TEST_F(ClearingRunTest, TheWholeCorridorIsPlayedThroughItsLastDoor) {
    PlayFromTheMainMenu("tests/app/clearing_corridor_run.jsonl");
    if (HasFatalFailure()) return;
    for (int f = 0; f < replay.LastFrame() + 300 && scenes.size() < 8; ++f) world->Frame(1.0f / 60.0f);
    for (int f = 0; f < 30; ++f) world->Frame(1.0f / 60.0f);
    const std::vector<std::string> expected = {"main_menu",  "clearing_start", "clearing_1", "clearing_2",
                                               "clearing_3", "clearing_4",     "clearing_5", "clearing_start"};
    ASSERT_EQ(scenes, expected);
    // Every room booked its point as it was left, each with its kills.
    for (size_t room = 1; room <= 5; ++room) {
        EXPECT_EQ(moments[room + 2].scores, static_cast<int>(room)) << scenes[room + 2];
        EXPECT_GT(moments[room + 2].kills, moments[room + 1].kills) << scenes[room + 2];
    }
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Door "));

    // The save: the next corridor with every life, the doors open, the run's figures kept.
    PlayerPrefsFile::Reset();
    EXPECT_EQ(SettingsStartGame::GameMode(), "clearing");
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_idGameLevel", -1), 1);
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_numOfLives", -1), 3);
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_scores", -1), 5);
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_scoresBest", -1), 5);
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_kills", -1), SettingsStartGame::Kills());
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.clearing", -1), 1);
    // The hits of every room paid, though the player leaves each scene before its room.
    const int money = PlayerPrefsFile::GetInt("clearing_allMoney", -1);
    EXPECT_GT(money, 0);
    EXPECT_EQ(SettingsStartGame::AllMoney(), money);
    // And the store's balance that the start screen shows is the one in the file.
    const int balance = StoreWeapons::Money();
    EXPECT_GT(balance, 0);
    EXPECT_EQ(PlayerPrefsFile::GetInt(StoreWeapons::Id() + "money", -1), balance);
    for (const char* key : {"blockedDoors", "lastOpenDoor", "lastSceenDoor"})
        EXPECT_FALSE(PlayerPrefsFile::HasKey(key)) << key;
    // The start screen shows it.
    EXPECT_EQ(TextOf("Canvas/Start Screen/Level"), "1");
    EXPECT_EQ(TextOf("Canvas/Start Screen/Scores"), "5");
    EXPECT_EQ(TextOf("Canvas/Start Screen/Best"), "5");
    EXPECT_EQ(TextOf("Canvas/Start Screen/Lives"), "3");
    EXPECT_EQ(TextOf("Canvas/Start Screen/Money"), "$" + std::to_string(money));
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

// The way back to the start screen from either end of the corridor names a door (the last
// one passed) that the start screen does not have: the player still gets there.
TEST_F(ClearingRunTest, TheDoorsBackToTheStartScreenLeadThereAfterTheRoomsWerePassed) {
    const struct {
        const char* room;
        const char* door;
        int passed;  // exits passed before, the last one remembered as the player's door
    } cases[] = {{"clearing_5", "Exit 5", 4}, {"clearing_1", "Entry 1", 1}};
    for (const auto& c : cases) {
        // As the save holds it after those doors: the lock list and the last door.
        PlayerPrefsFile::DeleteAll();
        TypeRegistry::Instance().ResetStatics();
        for (int exit = 1; exit <= c.passed; ++exit) Door::Lock("Exit " + std::to_string(exit));
        PlayerPrefsFile::SetString(Door::keyLastDoor, "Exit " + std::to_string(c.passed));
        PlayerPrefsFile::SetString(Door::keyLastScene, "clearing_" + std::to_string(c.passed));
        PlayerPrefsFile::Save();
        TypeRegistry::Instance().ResetStatics();
        PlayerPrefsFile::Reset();
        scenes.clear();
        ASSERT_TRUE(world->LoadScene(c.room));
        Step(5, 1.0f / 60.0f);
        Object(c.door).GetComponent<Door>()->OnActivationArea();
        for (int f = 0; f < 180 && scenes.size() < 2; ++f) world->Frame(1.0f / 60.0f);
        EXPECT_EQ(scenes.back(), "clearing_start") << c.door;
        EXPECT_FALSE(log->Contains(LogLevel::Error, "Door " + std::string(c.door))) << c.door;
    }
}

// A door that cannot lead anywhere opens the fade again and gives the player back his legs.
TEST_F(ClearingRunTest, ARefusedDoorLeavesTheRoomPlayable) {
    ASSERT_TRUE(world->LoadScene("clearing_5"));
    Step(5, 1.0f / 60.0f);
    Door& door = *Object("Exit 5").GetComponent<Door>();
    door.sceneName = "no_such_room";
    door.OnActivationArea();
    ASSERT_NE(ScreenApperance::Main().Get(), nullptr);
    GameObject& fade = ScreenApperance::Main()->GetGameObject();
    for (int f = 0; f < 240; ++f) world->Frame(1.0f / 60.0f);
    EXPECT_EQ(world->ActiveScene().Name(), "clearing_5");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Door Exit 5: no room scene 'no_such_room'"));
    EXPECT_FALSE(fade.ActiveInHierarchy());
    EXPECT_LE(fade.GetComponent<Image>()->color.a, 0.0f);
    Player& player = *Player::OnStage();
    EXPECT_TRUE(player.IsEnabled());
    EXPECT_TRUE(player.GetGameObject().GetComponent<PlayerMove>()->IsEnabled());
}

}  // namespace
}  // namespace dh::test
