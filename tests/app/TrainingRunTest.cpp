/*
 * Plays training sessions through the setup, level and result scenes and checks what passes
 * between them. The choices travel from the saved preferences to the setup screen's controls, on
 * into TrainingManager::Settings, and from there into the level's ManagerZombies and
 * Player::GodMode. One test replays a recorded input file from the main menu to the result; the
 * others load a scene directly and work its controls. Preferences, settings, time scale and audio
 * pause are global, so the tests set or restore them explicitly where a leftover value would
 * matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/TrainingManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// A training session from the main menu, played by a scripted input file with a fixed seed.
class TrainingRunTest : public GameFixture {
protected:
    // A missing object yields a marker text, so the comparison fails with the path in its message.
    // An object that is found must carry a Text.
    static std::string TextAt(const char* path) {
        const GameObject* object = GameObject::Find(path);
        return object ? object->GetComponent<Text>()->text : "<missing " + std::string(path) + ">";
    }
};

// Starting values are ones the checks reject: -1 for the scales and the limit, true for god mode.
// A sample that was never taken therefore fails its check.
TEST_F(TrainingRunTest, SetupThenLevelThenDeathShowTheResultAndLeaveTheRunAlone) {
    // A room run is under way in the save; training must not touch it.
    PlayerPrefsFile::SetInt("room_numOfLives", 2);
    PlayerPrefsFile::SetInt("room_idGameLevel", 4);
    PlayerPrefsFile::SetInt("room_scores", 1234);
    PlayerPrefsFile::Save();

    InputReplay replay;
    // The path is relative, so the test has to run from the directory that contains tests/app.
    ASSERT_TRUE(replay.Load("tests/app/training_run.jsonl"));
    replay.Attach();
    ASSERT_TRUE(world->LoadScene("main_menu"));

    float scaleWithStoreOpen = -1.0f, scaleAfterStore = -1.0f;
    int limitInLevel = -1;
    bool godModeInLevel = true;
    // At most 5400 frames, which is 90 seconds of play at 60 a second. The empty check must come
    // first, since back() on an empty list is undefined.
    for (int f = 0; f < 60 * 90 && (scenes.empty() || scenes.back() != "training_result"); ++f) {
        world->Frame(1.0f / 60.0f);
        if (world->ActiveScene().Name() != "training") continue;
        // Taken once, on the first frame seen in the level; after that limitInLevel is no longer
        // negative.
        if (limitInLevel < 0) {
            const GameObject* spawner = GameObject::Find("Zombies");
            limitInLevel = spawner->GetComponent<ManagerZombies>()->limitOnStage;
            godModeInLevel = Player::GodMode();
        }
        // Frames are counted from the start of this loop, not from the level's start, so these two
        // numbers belong to the input file's timing. If its store visit moves, they must move with
        // it.
        if (f == 230) scaleWithStoreOpen = Time::timeScale;
        if (f == 260) scaleAfterStore = Time::timeScale;
    }
    const std::vector<std::string> expected = {"main_menu", "training_start", "training", "training_result"};
    ASSERT_EQ(scenes, expected);
    for (int f = 0; f < 5; ++f) world->Frame(1.0f / 60.0f);

    // The setup carried over: the limit slider stood at a fraction and counts whole zombies.
    EXPECT_EQ(TrainingManager::Settings().limitOnStage, 3);
    EXPECT_EQ(limitInLevel, 3);
    EXPECT_FALSE(godModeInLevel);
    EXPECT_GT(TrainingManager::Settings().periodAdd, 0.0f);
    // The store stopped the game while it was open and gave the time back when closed.
    EXPECT_EQ(scaleWithStoreOpen, 0.0f);
    EXPECT_EQ(scaleAfterStore, 1.0f);

    // The result shows the session.
    EXPECT_GT(ManagerZombies::Kills(), 0);
    EXPECT_EQ(TextAt("Canvas/Menu/Result/Frame/Kills"), "Убито: " + std::to_string(ManagerZombies::Kills()));
    EXPECT_NE(TextAt("Canvas/Menu/Result/Frame/Scores"), "Очки: ");
    EXPECT_NE(TextAt("Canvas/Menu/Result/Frame/Time"), "Время: ");

    // The choices are saved for next time; the run is as it was.
    EXPECT_EQ(SettingsStartGame::GameMode(), SettingsStartGame::NONE);
    // Reset comes before the reads so that they show what was saved. Each fallback differs from
    // the expected value, so a missing key fails too.
    PlayerPrefsFile::Reset();
    EXPECT_EQ(PlayerPrefsFile::GetInt(TrainingManager::keyLimitOnStage, -1), 3);
    EXPECT_FALSE(PlayerPrefsFile::GetBool(TrainingManager::keyGodMode, true));
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives", -1), 2);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_idGameLevel", -1), 4);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_scores", -1), 1234);
}

// Objects of the loaded training scenes.
template <class T>
T& At(const char* path) {
    // Looked up anew on each call, so after a LoadScene the caller gets the new scene's object.
    GameObject* object = GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
}

// Counts the crowd icons switched on by their own flag, from 0 to 5; one that is not found counts
// as not shown.
int IconsShown() {
    int shown = 0;
    for (const char* name : {"Zombie", "Zombie1", "Zombie2", "Zombie3", "Zombie4"}) {
        const GameObject* icon = GameObject::Find(std::string("Canvas/Setup/Crowd/") + name);
        if (icon && icon->ActiveSelf()) ++shown;
    }
    return shown;
}

TEST_F(TrainingRunTest, TheSetupScreenReadsTheSavedChoicesAndFallsBackOnBadOnes) {
    const struct {
        const char* limit;
        const char* period;
        const char* god;
        float limitShown;
        float periodShown;
        bool godShown;
    } cases[] = {
        {nullptr, nullptr, nullptr, 1.0f, 0.0f, false},  // first use
        {"4", "2.5", "true", 4.0f, 2.5f, true},
        {"four", "fast", "perhaps", 1.0f, 0.0f, false},  // a damaged save
    };
    for (const auto& c : cases) {
        PlayerPrefsFile::DeleteAll();
        // The three texts of a case are either all null or all set, so testing the limit is
        // enough.
        if (c.limit) {
            PlayerPrefsFile::SetString(TrainingManager::keyLimitOnStage, c.limit);
            PlayerPrefsFile::SetString(TrainingManager::keyPeriodAdd, c.period);
            PlayerPrefsFile::SetString(TrainingManager::keyGodMode, c.god);
        }
        // Settings outlive a scene load. Without this, the damaged save could show the 4 and 2.5
        // of the case before it.
        TrainingManager::Settings() = {};
        ASSERT_TRUE(world->LoadScene("training_start"));
        Step();
        EXPECT_EQ(At<Slider>("Canvas/Setup/Limit").Value(), c.limitShown) << c.limit;
        EXPECT_EQ(At<Slider>("Canvas/Setup/Period").Value(), c.periodShown) << c.period;
        EXPECT_EQ(At<Toggle>("Canvas/Setup/God Mode").IsOn(), c.godShown) << c.god;
        EXPECT_EQ(IconsShown(), static_cast<int>(c.limitShown)) << c.limit;
        // God mode is applied by the level, not by the setup screen. The second case ends with it
        // on, so in the third this also shows that it was switched off again.
        EXPECT_FALSE(Player::GodMode());

        // The level starts with what the screen showed.
        ASSERT_TRUE(world->LoadScene("training"));
        Step();
        EXPECT_EQ(At<ManagerZombies>("Zombies").limitOnStage, static_cast<int>(c.limitShown)) << c.limit;
        EXPECT_EQ(At<ManagerZombies>("Zombies").periodAdd, c.periodShown) << c.period;
        EXPECT_EQ(Player::GodMode(), c.godShown) << c.god;
    }
}

TEST_F(TrainingRunTest, AFractionalLimitShowsAndStoresWholeZombies) {
    ASSERT_TRUE(world->LoadScene("training_start"));
    Step();
    // 3.7 is cut down, not rounded: three icons, a limit of 3 and a stored 3, where rounding would
    // give 4.
    At<Slider>("Canvas/Setup/Limit").SetValue(3.7f);
    EXPECT_EQ(IconsShown(), 3);
    At<Button>("Canvas/Setup/Start").Press();
    Step();
    ASSERT_EQ(world->ActiveScene().Name(), "training");
    EXPECT_EQ(TrainingManager::Settings().limitOnStage, 3);
    PlayerPrefsFile::Reset();
    EXPECT_EQ(PlayerPrefsFile::GetInt(TrainingManager::keyLimitOnStage, -1), 3);
}

TEST_F(TrainingRunTest, TheStorePausesOnlyARunningGame) {
    ASSERT_TRUE(world->LoadScene("training"));
    Step();
    Button& open = At<Button>("Canvas/Level/Weapons");
    Button* close = nullptr;  // the store starts hidden
    // Walks the objects with inactive ones included, because the close button sits in the hidden
    // store.
    world->ForEachObject(
        [&](GameObject& o) {
            if (o.Path() == "Canvas/Weapon Store/Close") close = o.GetComponent<Button>();
        },
        true);
    ASSERT_NE(close, nullptr);

    // No Step follows the presses, so the pause and its end must take effect within the press
    // itself.
    open.Press();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());
    close->Press();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(AudioListener::Pause());

    // Already paused: the store leaves the pause as it found it, both ways.
    Time::timeScale = 0.0f;
    // With time and sound already stopped, closing must not set them running, which it would if it
    // simply wrote 1 and false.
    AudioListener::Pause() = true;
    open.Press();
    close->Press();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());
    Time::timeScale = 1.0f;
    AudioListener::Pause() = false;
}

}  // namespace
}  // namespace dh::test
