#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "modes/ManagerZombies.h"
#include "modes/ZombiesCrowd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "tests/modes/SpawnFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// A crowd level: a player the controller rides with and one slow spawner.
class CrowdTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        const json spawner = {{"type", "ManagerZombies"}, {"total", 50}, {"limitOnStage", 0}, {"periodAdd", 3},
                              {"scaleSpeedMove", 1}, {"scaleSpeedMoveMax", 2}, {"zombies", json::array({Row("Walker", 1)})}};
        const json crowd = {{"type", "ZombiesCrowd"}, {"playerContainer", "Player"}, {"timeCrowd", 10}, {"wallRoom", 4},
                            {"sceneComplete", "sandbox"}};
        const json scene = {{"objects", json::array({
            {{"name", "Templates"}, {"active", false},
             {"children", json::array({{{"name", "Walker"}, {"components", json::array({{{"type", "SpawnedZombieDouble"}}})}}})}},
            {{"name", "Player"}},
            {{"name", "Room"}, {"components", json::array({spawner, crowd})}}})}};
        ASSERT_TRUE(world->LoadSceneFromJson("crowd", scene, "crowd.json"));
        Step();
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        SpawnFixture::TearDown();
    }
    static ZombiesCrowd& Crowd() { return *GameObject::Find("Player/Room")->GetComponent<ZombiesCrowd>(); }
};

TEST_F(CrowdTest, TimeRunningOutBringsTheCrowdToFullStrength) {
    Step(250, 0.02f);
    EXPECT_NEAR(Spawner(0).periodScale, 0.5f, 0.03f);
    EXPECT_NEAR(Spawner(0).scaleSpeedMove, 1.5f, 0.03f);
    Step(300, 0.02f);
    EXPECT_EQ(Spawner(0).periodScale, 0.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 2.0f);
}

TEST_F(CrowdTest, WalkingTheWholeRoomGivesFullPressureAtOnce) {
    GameObject::Find("Player")->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    Step(20, 0.02f);
    EXPECT_EQ(Crowd().scaleTimer, 0.0f);
    EXPECT_EQ(Spawner(0).periodScale, 0.0f);
    EXPECT_FLOAT_EQ(Spawner(0).scaleSpeedMove, 2.0f);
}

TEST_F(CrowdTest, APausedGameHoldsTheCrowdsClock) {
    Step(50, 0.02f);
    const float clock = Crowd().currentTimerCrowd;
    const float period = Spawner(0).periodScale;
    Time::timeScale = 0.0f;
    Step(200, 0.02f);
    EXPECT_EQ(Crowd().currentTimerCrowd, clock);
    EXPECT_EQ(Spawner(0).periodScale, period);
}

}  // namespace
}  // namespace dh::test
