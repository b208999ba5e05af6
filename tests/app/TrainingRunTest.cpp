#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/ManagerZombies.h"
#include "modes/TrainingManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// A training session from the main menu, played by a scripted input file with a fixed seed.
class TrainingRunTest : public WorldFixture {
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
        world->AddSceneLoadedListener([this](const std::string& name) { scenes.push_back(name); });
    }
    static std::string TextAt(const char* path) {
        const GameObject* object = GameObject::Find(path);
        return object ? object->GetComponent<Text>()->text : "<missing " + std::string(path) + ">";
    }
    std::vector<std::string> scenes;
};

TEST_F(TrainingRunTest, SetupThenLevelThenDeathShowTheResultAndLeaveTheRunAlone) {
    // A room run is under way in the save; training must not touch it.
    PlayerPrefsFile::SetInt("room_numOfLives", 2);
    PlayerPrefsFile::SetInt("room_idGameLevel", 4);
    PlayerPrefsFile::SetInt("room_scores", 1234);
    PlayerPrefsFile::Save();

    InputReplay replay;
    ASSERT_TRUE(replay.Load("tests/app/training_run.jsonl"));
    replay.Attach();
    ASSERT_TRUE(world->LoadScene("main_menu"));

    float scaleWithStoreOpen = -1.0f, scaleAfterStore = -1.0f;
    int limitInLevel = -1;
    bool godModeInLevel = true;
    for (int f = 0; f < 60 * 90 && (scenes.empty() || scenes.back() != "training_result"); ++f) {
        world->Frame(1.0f / 60.0f);
        if (world->ActiveScene().Name() != "training") continue;
        if (limitInLevel < 0) {
            const GameObject* spawner = GameObject::Find("Zombies");
            limitInLevel = spawner->GetComponent<ManagerZombies>()->limitOnStage;
            godModeInLevel = Player::godMode;
        }
        if (f == 230) scaleWithStoreOpen = Time::timeScale;
        if (f == 260) scaleAfterStore = Time::timeScale;
    }
    const std::vector<std::string> expected = {"main_menu", "training_start", "training", "training_result"};
    ASSERT_EQ(scenes, expected);
    for (int f = 0; f < 5; ++f) world->Frame(1.0f / 60.0f);

    // The setup carried over: the limit slider stood at a fraction and counts whole zombies.
    EXPECT_EQ(TrainingManager::settings.limitOnStage, 3);
    EXPECT_EQ(limitInLevel, 3);
    EXPECT_FALSE(godModeInLevel);
    EXPECT_GT(TrainingManager::settings.periodAdd, 0.0f);
    // The store stopped the game while it was open and gave the time back when closed.
    EXPECT_EQ(scaleWithStoreOpen, 0.0f);
    EXPECT_EQ(scaleAfterStore, 1.0f);

    // The result shows the session.
    EXPECT_GT(ManagerZombies::kills, 0);
    EXPECT_EQ(TextAt("Canvas/Menu/Result/Frame/Kills"), "Убито: " + std::to_string(ManagerZombies::kills));
    EXPECT_NE(TextAt("Canvas/Menu/Result/Frame/Scores"), "Очки: ");
    EXPECT_NE(TextAt("Canvas/Menu/Result/Frame/Time"), "Время: ");

    // The choices are saved for next time; the run is as it was.
    EXPECT_EQ(SettingsStartGame::gameMode, SettingsStartGame::NONE);
    PlayerPrefsFile::Reset();
    EXPECT_EQ(PlayerPrefsFile::GetInt(TrainingManager::keyLimitOnStage, -1), 3);
    EXPECT_FALSE(PlayerPrefsFile::GetBool(TrainingManager::keyGodMode, true));
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives", -1), 2);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_idGameLevel", -1), 4);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_scores", -1), 1234);
}

}  // namespace
}  // namespace dh::test
