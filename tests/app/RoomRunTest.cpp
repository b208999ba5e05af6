#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/SettingsStartGame.h"
#include "online/Highscores.h"
#include "online/PlayerPrefs.h"
#include "online/SendHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "run/PlayerPrefsFile.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/ServiceDatabaseRows.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// A whole run of the room mode from the main menu, played by a scripted input file with a
// fixed seed against the local highscore service.
class RoomRunTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterAllTypes();
        Application::SetVersion("1.4");
        Application::SetSystemLanguage("English");
        Random::InitState(5);
        Screen::SetSize(1280, 720);
        Input::Install(*world);
        UiSystem::Install(*world);
        std::vector<std::string> args = {
            "--port", "0", "--data-dir", (dataDir / "service").string(), "--game-info", "tools/service/game-info.json"};
        std::string error;
        database = test::TestStoreDatabase(error);
        ASSERT_TRUE(error.empty()) << error;
        if (!database.empty()) args.insert(args.end(), {"--database", database});
        ASSERT_TRUE(service.Start(args, (dataDir / "service.log").string())) << service.Failure();
        const std::string url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/highscores";
        world->AddSceneLoadedListener([this, url](const std::string& name) {
            scenes.emplace_back(Time::frameCount, name);
            World::Current().ForEachObject(
                [&](GameObject& o) {
                    // An object may carry one list or form per mode.
                    for (auto* list : o.GetComponents<Highscores>()) list->URL = url;
                    for (auto* form : o.GetComponents<SendHighscores>()) form->URL = url;
                },
                true);
        });
    }
    void TearDown() override {
        WorldFixture::TearDown();
        service.Stop();
    }
    // The rows of the service's store, PostgreSQL or its SQLite file.
    std::vector<std::string> StoredRows(const char* sql) const {
        if (!database.empty()) return service::DatabaseRows(database, sql);
        return service::DatabaseRows(dataDir / "service" / "service.sqlite", sql);
    }
    service::ServiceProcess service;
    std::string database;
    std::vector<std::pair<int, std::string>> scenes;
};

// GCC 12 warns falsely on "text" + std::to_string(n) here; the pieces are appended instead.
std::string Cat(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out.append(p);
    return out;
}

// The figures of the run when each scene came in.
struct Moment {
    int frame;
    std::string scene;
    int corridor;
    int lives;
    int kills;
};

TEST_F(RoomRunTest, ClearedRoomThenThreeDeathsEndInTheResultAndTheSubmission) {
    // A returning player: his name is remembered from an earlier submission.
    PlayerPrefs::SetString("currentPlayerName", "Tester");
    InputReplay replay;
    ASSERT_TRUE(replay.Load("tests/app/room_run.jsonl"));
    replay.Attach();
    std::vector<Moment> moments;
    world->AddSceneLoadedListener([&](const std::string& name) {
        moments.push_back({Time::frameCount, name, SettingsStartGame::CurrentCorridor(), SettingsStartGame::NumLives(),
                           SettingsStartGame::Kills()});
    });
    ASSERT_TRUE(world->LoadScene("main_menu"));

    int savedCorridor = -1, savedLives = -1, savedKills = -1;
    for (int f = 0; f < replay.LastFrame() + 20; ++f) {
        world->Frame(1.0f / 60.0f);
        // Back on the start screen after the cleared room: the run is in the save file.
        if (savedCorridor < 0 && moments.size() >= 5 && moments[4].scene == "room_start") {
            PlayerPrefsFile::Reset();
            savedCorridor = PlayerPrefsFile::GetInt("room_idGameLevel", -1);
            savedLives = PlayerPrefsFile::GetInt("room_numOfLives", -1);
            savedKills = PlayerPrefsFile::GetInt("room_kills", -1);
        }
    }
    std::string log;
    for (const Moment& m : moments)
        log += Cat({std::to_string(m.frame), " ", m.scene, " corridor ", std::to_string(m.corridor), " lives ",
                    std::to_string(m.lives), "\n"});
    const std::vector<std::string> expected = {"main_menu",  "room_start", "room_level", "room_1",     "room_start",
                                               "room_level", "room_2",     "room_start", "room_level", "room_2",
                                               "room_start", "room_level", "room_2",     "main_menu"};
    ASSERT_EQ(moments.size(), expected.size()) << log;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(moments[i].scene, expected[i]) << log;

    // The cleared room: the next corridor with every life, its kills counted and saved.
    EXPECT_EQ(moments[4].corridor, 1) << log;
    EXPECT_EQ(moments[4].lives, 3) << log;
    EXPECT_GT(moments[4].kills, 0);
    EXPECT_EQ(savedCorridor, 1);
    EXPECT_EQ(savedLives, 3);
    EXPECT_EQ(savedKills, moments[4].kills);
    // Two deaths with lives left replay the corridor; the third ends the run.
    EXPECT_EQ(moments[7].lives, 2) << log;
    EXPECT_EQ(moments[7].corridor, 1) << log;
    EXPECT_EQ(moments[10].lives, 1) << log;
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);

    // The run's keys are gone from the save, the weapon store is reset with it; the best
    // score stays.
    PlayerPrefsFile::Reset();
    EXPECT_FALSE(PlayerPrefsFile::HasKey("room_numOfLives"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("room_idGameLevel"));
    const int best = PlayerPrefsFile::GetInt("room_scoresBest", -1);
    EXPECT_GT(best, 0);

    // The result screen shows the run; the submission sent from it reaches the service.
    GameObject* scores = GameObject::Find("Canvas/Menu/Результат/Frame/Scores");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->GetComponent<Text>()->text, Cat({"Очки: ", std::to_string(best)}));
    EXPECT_EQ(GameObject::Find("Canvas/Menu/Результат/Frame/Title")->GetComponent<Text>()->text, "Игра окончена");
    const auto rows = [this] { return StoredRows("SELECT game, name, scores, data FROM score"); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rows().empty() && std::chrono::steady_clock::now() < deadline) {
        world->Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto received = rows();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].substr(0, received[0].find("|", received[0].find("|") + 1)), "deadhall-room|Tester");
    EXPECT_NE(received[0].find(Cat({"|", std::to_string(best), "|"})), std::string::npos) << received[0];
    EXPECT_NE(received[0].find(Cat({"kills: ", std::to_string(SettingsStartGame::Kills())})), std::string::npos)
        << received[0];
    EXPECT_NE(received[0].find("corridor: 0/1"), std::string::npos) << received[0];
    EXPECT_NE(received[0].find(Cat({"money: ", std::to_string(SettingsStartGame::AllMoney())})), std::string::npos)
        << received[0];
}

// The other modes' runs end in the same result screen: each is sent under its own game and
// listed with its own best players.
TEST_F(RoomRunTest, EveryModesResultIsSentUnderItsOwnGameAndListed) {
    const struct {
        const char* start;
        const char* mode;
        const char* list;
    } runs[] = {{"barricade_start", "barricade", "Best Barricade"},
                {"crowd_start", "crowd", "Best Crowd"},
                {"rescue_start", "rescue", "Best Rescue"},
                {"clearing_start", "clearing", "Best Clearing"}};
    PlayerPrefs::SetString("currentPlayerName", "Tester");
    const std::string frame = "Canvas/Menu/Результат/Frame";
    for (const auto& run : runs) {
        SCOPED_TRACE(run.mode);
        ASSERT_TRUE(world->LoadScene(run.start));
        for (int f = 0; f < 3; ++f) world->Frame(1.0f / 60.0f);
        ASSERT_EQ(SettingsStartGame::GameMode(), run.mode);
        // The run ends as a level of the mode ends it.
        SettingsStartGame::ResultGame(7, 140.0f, 30);
        SettingsStartGame::GameOver(false);
        ASSERT_TRUE(world->LoadScene("main_menu"));
        for (int f = 0; f < 5; ++f) world->Frame(1.0f / 60.0f);
        GameObject* send = GameObject::Find(frame + "/Form/Fill/Send");
        ASSERT_NE(send, nullptr);
        ASSERT_TRUE(send->ActiveInHierarchy());
        auto* button = send->GetComponent<Button>();
        ASSERT_TRUE(button->IsInteractable()) << "the remembered name and the score make the form ready";
        button->Press();

        const std::string query = Cat({"SELECT name, scores FROM score WHERE game = 'deadhall-", run.mode, "'"});
        const auto rows = [&] { return StoredRows(query.c_str()); };
        const auto listed = [&] {
            const GameObject* name = GameObject::Find(frame + "/" + run.list + "/List/Row/Name");
            return name && name->ActiveInHierarchy() && name->GetComponent<Text>()->text == "Tester";
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((rows().empty() || !listed()) && std::chrono::steady_clock::now() < deadline) {
            world->Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(rows(), std::vector<std::string>{"Tester|" + std::to_string(Highscores::Scores())});
        // Found only once shown: the lists wait hidden.
        const GameObject* best = GameObject::Find(frame + "/" + run.list);
        ASSERT_NE(best, nullptr) << "the mode's own list opens after the submission";
        EXPECT_TRUE(best->ActiveInHierarchy());
        EXPECT_TRUE(listed()) << "the player is in his mode's list";
        EXPECT_EQ(GameObject::Find(frame + "/Best"), nullptr) << "the rooms' list stays shut";
    }
}

// The game closed at some screen of the run and started again: the start screen finds the
// run as the save file last held it.
TEST_F(RoomRunTest, TheRunSurvivesARestartAtAnyScreen) {
    const struct {
        int frame;
        const char* screen;
        int corridor;
        int lives;
    } stops[] = {{30, "room_start", 0, 3},
                 {1000, "room_1", 0, 3},
                 {3200, "room_start", 1, 3},
                 {4000, "room_2", 1, 3},
                 {4800, "room_start", 1, 2}};
    for (const auto& stop : stops) {
        PlayerPrefsFile::DeleteAll();
        PlayerPrefsFile::Save();
        TypeRegistry::Instance().ResetStatics();
        world = std::make_unique<World>();
        Input::Install(*world);
        UiSystem::Install(*world);
        InputReplay replay;
        ASSERT_TRUE(replay.Load("tests/app/room_run.jsonl"));
        const int source = replay.Attach();
        ASSERT_TRUE(world->LoadScene("main_menu"));
        for (int f = 0; f < stop.frame; ++f) world->Frame(1.0f / 60.0f);
        ASSERT_EQ(world->ActiveScene().Name(), stop.screen) << stop.frame;
        Input::RemoveSource(source);

        // Closed and opened again: nothing but the files on disk are left.
        world.reset();
        TypeRegistry::Instance().ResetStatics();
        world = std::make_unique<World>();
        ASSERT_TRUE(world->LoadScene("room_start"));
        world->Frame(1.0f / 60.0f);
        EXPECT_EQ(SettingsStartGame::GameMode(), "room") << stop.frame;
        EXPECT_EQ(SettingsStartGame::CurrentCorridor(), stop.corridor) << stop.frame;
        EXPECT_EQ(SettingsStartGame::NumLives(), stop.lives) << stop.frame;
    }
}

}  // namespace
}  // namespace dh::test
