/*
 * Tests two level controllers in small worlds built from JSON. The crowd tests let time pass or
 * move the player, then read the resulting pressure from the spawner, whose period scale falls to
 * 0 while its speed scale climbs to its maximum. The rescue tests report saved and dead persons to
 * the controller and watch which scene is loaded next. Both fixtures work on static game state, so
 * each puts the time scale back to 1 before its base fixture tears down.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "characters/ZombieTargets.h"
#include "modes/GameSavingPeople.h"
#include "modes/ManagerZombies.h"
#include "modes/ZombiesCrowd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "run/SettingsStartGame.h"
#include "tests/modes/SpawnFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// A crowd level: a player the controller rides with and one slow spawner.
class CrowdTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        const json spawner = {{"type", "ManagerZombies"},
                              {"total", 50},
                              {"limitOnStage", 0},
                              {"periodAdd", 3},
                              {"scaleSpeedMove", 1},
                              {"scaleSpeedMoveMax", 2},
                              {"zombies", json::array({Row("Walker", 1)})}};
        // The tests lean on two of these numbers: ten seconds of play, or the player standing at x
        // 4, each bring full pressure.
        const json crowd = {{"type", "ZombiesCrowd"},
                            {"playerContainer", "Player"},
                            {"timeCrowd", 10},
                            {"wallRoom", 4},
                            {"sceneComplete", "sandbox"}};
        const json scene = {
            {"objects",
             json::array(
                 {{{"name", "Templates"},
                   {"active", false},
                   {"children", json::array({{{"name", "Walker"},
                                              {"components", json::array({{{"type", "SpawnedZombieDouble"}}})}}})}},
                  {{"name", "Player"}},
                  {{"name", "Room"}, {"components", json::array({spawner, crowd})}}})}};
        ASSERT_TRUE(world->LoadSceneFromJson("crowd", scene, "crowd.json"));
        Step();
    }
    void TearDown() override {
        // The time scale is static, so the 0 set by the pause test must not stay behind for later
        // tests.
        Time::timeScale = 1.0f;
        SpawnFixture::TearDown();
    }
    // The scene lists Room beside Player, yet the lookup goes through Player: after the step in
    // SetUp the controller's object hangs under the player.
    static ZombiesCrowd& Crowd() { return *GameObject::Find("Player/Room")->GetComponent<ZombiesCrowd>(); }
};

// 250 steps of 0.02 s make 5 of the 10 seconds, so the period scale is halfway from 1 to 0 and the
// speed halfway from 1 to 2. Another 6 seconds overrun the limit, and both values must stop
// exactly at their ends.
TEST_F(CrowdTest, TimeRunningOutBringsTheCrowdToFullStrength) {
    Step(250, 0.02f);
    EXPECT_NEAR(Spawner(0).periodScale, 0.5f, 0.03f);
    EXPECT_NEAR(Spawner(0).scaleSpeedMove, 1.5f, 0.03f);
    Step(300, 0.02f);
    EXPECT_EQ(Spawner(0).periodScale, 0.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 2.0f);
}

// Only 0.4 s pass here, far too little for the clock, so the full pressure can come only from the
// player's position.
TEST_F(CrowdTest, WalkingTheWholeRoomGivesFullPressureAtOnce) {
    GameObject::Find("Player")->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    Step(20, 0.02f);
    EXPECT_EQ(Crowd().pressure.scaleTimer, 0.0f);
    EXPECT_EQ(Spawner(0).periodScale, 0.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 2.0f);
}

TEST_F(CrowdTest, APausedGameHoldsTheCrowdsClock) {
    Step(50, 0.02f);
    const float clock = Crowd().pressure.currentTimerCrowd;
    const float period = Spawner(0).periodScale;
    Time::timeScale = 0.0f;
    Step(200, 0.02f);
    // Exact equality is meant: with a time scale of 0 not even a small amount may be added over
    // the 200 steps.
    EXPECT_EQ(Crowd().pressure.currentTimerCrowd, clock);
    EXPECT_EQ(Spawner(0).periodScale, period);
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

// A rescue level whose persons are told about through the rescue interface.
class RescueTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        const json rescue = {{"type", "GameSavingPeople"}, {"sceneComplete", "sandbox"}};
        const json scene = {{"objects", json::array({{{"name", "Person"}},
                                                     {{"name", "Room"}, {"components", json::array({rescue})}}})}};
        ASSERT_TRUE(world->LoadSceneFromJson("rescue", scene, "rescue.json"));
        // Added after the rescue scene is loaded, so `loaded` stays empty until the controller
        // asks for the next scene.
        world->AddSceneLoadedListener([this](const std::string& name) { loaded = name; });
        Step();
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        SpawnFixture::TearDown();
    }
    static GameSavingPeople& Rescue() { return *GameObject::Find("Room")->GetComponent<GameSavingPeople>(); }
    std::string loaded;
};

TEST_F(RescueTest, PeopleSavedAreTheLevelsScore) {
    SettingsStartGame::gameMode = "rescue";
    ManagerZombies::aliveSceneTotal = 5;
    ManagerZombies::kills = 10;
    for (int i = 0; i < 3; ++i) ZombieTargets::rescue->OnSavedPerson();
    // The persons' spawner counts them off as they leave; the score does not count them again.
    EXPECT_EQ(ManagerZombies::aliveSceneTotal, 5);
    Rescue().LoadScene();
    EXPECT_EQ(SettingsStartGame::scoresBest, 3);
    EXPECT_EQ(SettingsStartGame::kills, 10);
    Step();
    EXPECT_EQ(loaded, "sandbox");
}

// Both waits are in real time: 100 steps are about 1.7 s, and 300 steps are 5 s. At the slowed
// rate of 0.25 those 5 s would count as only 1.25 s, so a delay measured in game time would not
// have run out.
TEST_F(RescueTest, TheFirstDeathSlowsTheGameAndEndsTheLevelThreeRealSecondsLater) {
    // The controller only takes the body's transform; a plain component stands in for it.
    auto& person = reinterpret_cast<ZombieInHome&>(*GameObject::Find("Person")->GetComponent<Transform>());
    Rescue().OnDeathPeople(person);
    const Ref<Transform> first = Rescue().deadPerson;
    Rescue().OnDeathPeople(person);
    EXPECT_EQ(Rescue().deadPerson, first);
    Step(100, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.25f);
    EXPECT_EQ(loaded, "");
    Step(200, 1.0f / 60.0f);
    EXPECT_EQ(loaded, "sandbox");
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace dh::test
