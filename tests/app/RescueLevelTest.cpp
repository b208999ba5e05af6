/*
 * Plays the first rescue level frame by frame and checks its two outcomes: persons saved become
 * the score, and a person's death ends the level. SetUp loads the scene and finds its
 * GameSavingPeople; the tests then report saved persons to it directly or kill a person who walked
 * in, and follow the level back to the main menu.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/AlivePersonBehaviour.h"
#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"
#include "modes/GameSavingPeople.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/CameraGame.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The first rescue level as it ships: its controller counts the persons who got away and
// ends the level when one of them dies.
class RescueLevelTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(world->LoadScene("rescue_1"));
        Step(1, tick);
        rescue = FindObjectOfType<GameSavingPeople>();
        ASSERT_NE(rescue, nullptr);
    }
    // The time scale is global and a death slows it, so it is put back even when a test stops
    // halfway; otherwise later tests would run slowed.
    void TearDown() override {
        Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }
    // The first person the level sends in.
    ZombieInHome* WaitForAPerson() const {
        ZombieInHome* found = nullptr;
        // Gives up after 600 frames, ten seconds of play, and returns null, so callers must check
        // the result.
        for (int f = 0; f < 600 && !found; ++f) {
            world->Frame(tick);
            world->ForEachObject([&](GameObject& o) {
                auto* zombie = o.GetComponent<ZombieInHome>();
                // Persons are ZombieInHome objects too; only the type of their behaviour tells
                // them from zombies.
                if (!found && zombie && dynamic_cast<AlivePersonBehaviour*>(zombie->entityBehaviour.get()))
                    found = zombie;
            });
        }
        return found;
    }
    bool PlayUntil(const std::string& scene, int frames) const {
        for (int f = 0; f < frames && world->ActiveScene().Name() != scene; ++f) world->Frame(tick);
        return world->ActiveScene().Name() == scene;
    }

    GameSavingPeople* rescue = nullptr;
};

TEST_F(RescueLevelTest, PeopleSavedAreTheLevelsScore) {
    SettingsStartGame::GameMode() = "rescue";
    const int zombies = ManagerZombies::AliveSceneTotal();
    ASSERT_GT(zombies, 0);
    // Ten kills against three saved persons: different numbers show that the score comes from the
    // persons and not from the kills.
    ManagerZombies::Kills() = 10;
    for (int i = 0; i < 3; ++i) ZombieTargets::rescue->OnSavedPerson();
    // The persons' spawner counts them off as they leave; the score does not count them again.
    EXPECT_EQ(ManagerZombies::AliveSceneTotal(), zombies);
    EXPECT_EQ(TextOf("Canvas/Level/Zombies/Count"), "3");
    // Ends the level by hand: the result is stored at once, and the main menu follows within a few
    // frames.
    rescue->LoadScene();
    EXPECT_EQ(SettingsStartGame::ScoresBest(), 3);
    EXPECT_EQ(SettingsStartGame::Kills(), 10);
    EXPECT_TRUE(PlayUntil("main_menu", 5));
}

TEST_F(RescueLevelTest, TheFirstDeathClosesInSlowsTheGameAndEndsTheLevelThreeRealSecondsLater) {
    ZombieInHome* person = WaitForAPerson();
    ASSERT_NE(person, nullptr);
    person->Death();
    const Ref<Transform> first = rescue->deadPerson;
    ASSERT_EQ(first.Get(), &person->GetTransform());
    rescue->OnDeathPeople(*person);
    EXPECT_EQ(rescue->deadPerson, first) << "only the first death counts";

    // 100 ticks are about 1.7 real seconds: long enough for the camera to close in, too short for
    // the level to end.
    Step(100, tick);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.25f);
    EXPECT_FLOAT_EQ(rescue->gameCamera->cameraScene->orthographicSize, rescue->targetCameraSize);
    EXPECT_EQ(world->ActiveScene().Name(), "rescue_1");
    // Up to 100 more ticks bring the total to about 3.3 real seconds. At quarter speed that is
    // only about 0.8 seconds of game time, so a delay counted in game time would not be over.
    EXPECT_TRUE(PlayUntil("main_menu", 100));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace dh::test
