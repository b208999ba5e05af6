/*
 * Checks the cooldown ThrottleManager keeps for each key: a call with a free key runs its action
 * at once, and further calls with that key are dropped until the cooldown has passed or the key is
 * cancelled. The tests count runs in local variables or in a small component, and let game time
 * pass with Wait. The last group covers the manager object itself: how Instance finds or creates
 * it, and what happens on scene loads, duplicates and destruction.
 */
#include "publisher/services/ThrottleManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "publisher/services/PublisherServicesTypes.h"
#include "tests/support/WorldFixture.h"

namespace KorvelGame {
namespace {

class Counter : public dh::Behaviour {
public:
    int shows = 0;
    void ShowNative() { ++shows; }
    // Binds the string "ShowNative" to the method, which the form of Throttle that takes a
    // component and a method name needs to call it.
    static void Reflect(dh::TypeBuilder<Counter>& t) { t.Method("ShowNative", &Counter::ShowNative); }
};

class ThrottleManagerTest : public dh::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterPublisherServicesTypes();
        dh::TypeRegistry::Instance().Register<Counter, dh::Behaviour>("ThrottleCounter");
    }
    // Frames of 0.1 s until `seconds` of game time have passed.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
};

TEST_F(ThrottleManagerTest, SecondCallWithinCooldownIsDroppedAndRunsAgainAfterIt) {
    int runs = 0;
    auto action = [&] { ++runs; };
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle("ShowNative", action, 1.0f);
    // Wait turns this into 5 frames: 0.5 * 10 + 0.5 = 5.5, cut to 5. The added half keeps a
    // product that lands just below a whole number from losing a frame.
    Wait(0.5f);
    manager.Throttle("ShowNative", action, 1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(manager.IsThrottling("ShowNative"));
    // Game time is now 1.1 s, one frame past the 1 s cooldown.
    Wait(0.6f);
    EXPECT_FALSE(manager.IsThrottling("ShowNative"));
    EXPECT_EQ(manager.GetActiveThrottleCount(), 1) << "a cleared key stays present";
    manager.Throttle("ShowNative", action, 1.0f);
    EXPECT_EQ(runs, 2);
}

TEST_F(ThrottleManagerTest, KeysAreIndependent) {
    int a = 0, b = 0;
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle(
        "a", [&] { ++a; }, 1.0f);
    manager.Throttle(
        "b", [&] { ++b; }, 1.0f);
    // A repeat of "a" inside its cooldown: it is dropped although "b" was throttled in between, so
    // a stays 1.
    manager.Throttle(
        "a", [&] { ++a; }, 1.0f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(manager.GetActiveThrottleCount(), 2);
}

TEST_F(ThrottleManagerTest, NullActionStillMarksTheKey) {
    ThrottleManager& manager = ThrottleManager::Instance();
    // Other tests use a null action in the same way, to start a cooldown with nothing to run.
    manager.Throttle("k", nullptr, 1.0f);
    EXPECT_TRUE(manager.IsThrottling("k"));
}

TEST_F(ThrottleManagerTest, CooldownCountsGameTimeSoAPausedGameStaysThrottled) {
    int runs = 0;
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle(
        "ShowNative", [&] { ++runs; }, 0.2f);
    // With a scale of 0 the 30 frames below add no game time, so even 3 s, fifteen times the
    // cooldown, does not free the key.
    dh::Time::timeScale = 0.0f;
    Wait(3.0f);
    manager.Throttle(
        "ShowNative", [&] { ++runs; }, 0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(manager.IsThrottling("ShowNative"));
    // Once time runs again, 0.3 s is enough to pass the 0.2 s cooldown.
    dh::Time::timeScale = 1.0f;
    Wait(0.3f);
    manager.Throttle(
        "ShowNative", [&] { ++runs; }, 0.2f);
    EXPECT_EQ(runs, 2);
}

TEST_F(ThrottleManagerTest, CancelOfAMissingKeyDoesNothingAndLogsNothing) {
    ThrottleManager& manager = ThrottleManager::Instance();
    // Cleared after the manager exists, so that only messages from the cancel itself would be
    // found.
    log->Clear();
    manager.CancelThrottle("absent");
    EXPECT_TRUE(log->Messages().empty());
    EXPECT_EQ(manager.GetActiveThrottleCount(), 0);
}

TEST_F(ThrottleManagerTest, CancelRemovesTheKeyAndLogsIt) {
    int runs = 0;
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle(
        "ShowNative", [&] { ++runs; }, 5.0f);
    manager.CancelThrottle("ShowNative");
    EXPECT_TRUE(log->Contains("已取消节流函数: ShowNative"));
    EXPECT_EQ(manager.GetActiveThrottleCount(), 0);
    // No frame has run since the first call, so the 5 s cooldown cannot have ended; the second run
    // shows that the cancel freed the key.
    manager.Throttle(
        "ShowNative", [&] { ++runs; }, 5.0f);
    EXPECT_EQ(runs, 2);
}

TEST_F(ThrottleManagerTest, CancelAllClearsEveryKeyAndLogs) {
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle("a", nullptr, 5.0f);
    manager.Throttle("b", nullptr, 5.0f);
    manager.CancelAllThrottles();
    EXPECT_EQ(manager.GetActiveThrottleCount(), 0);
    EXPECT_TRUE(log->Contains("已取消所有节流函数"));
}

TEST_F(ThrottleManagerTest, ACancelledKeyThrottledAgainKeepsItsWholeNewCooldown) {
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle("k", nullptr, 1.0f);
    Wait(0.8f);
    manager.CancelThrottle("k");
    // Starts at 0.8 s and so lasts until 1.8 s, while the cancelled cooldown would have ended at
    // 1.0 s. The checks below fall at 1.3 s, between the two ends, and at 1.9 s, after both. A
    // clear left over from the first call must therefore not touch the new one.
    manager.Throttle("k", nullptr, 1.0f);
    Wait(0.5f);  // the first throttle's clear falls due here
    EXPECT_TRUE(manager.IsThrottling("k"));
    Wait(0.6f);
    EXPECT_FALSE(manager.IsThrottling("k"));
}

TEST_F(ThrottleManagerTest, AnActionThatThrottlesItsOwnKeyAgainIsDropped) {
    int runs = 0;
    ThrottleManager& manager = ThrottleManager::Instance();
    // A named std::function, because the lambda refers to itself through the captured variable.
    // The key has to be marked before the action runs; otherwise each run would start another and
    // the recursion would not end.
    std::function<void()> action = [&] {
        ++runs;
        manager.Throttle("k", action, 1.0f);
    };
    manager.Throttle("k", action, 1.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(ThrottleManagerTest, MethodFormUsesTheMethodNameAsKey) {
    auto* counter = dh::GameObject::Create("screen")->AddComponent<Counter>();
    ThrottleManager& manager = ThrottleManager::Instance();
    manager.Throttle(*counter, "ShowNative", 1.0f);
    manager.Throttle(*counter, "ShowNative", 1.0f);
    EXPECT_EQ(counter->shows, 1);
    // The key is the bare method name, with no part for the object or its class, so callers that
    // throttle equally named methods share one cooldown.
    EXPECT_TRUE(manager.IsThrottling("ShowNative"));
}

TEST_F(ThrottleManagerTest, InstanceCreatesOneObjectNamedAfterTheClassThatSurvivesSceneLoads) {
    ThrottleManager& first = ThrottleManager::Instance();
    EXPECT_EQ(&ThrottleManager::Instance(), &first);
    EXPECT_EQ(first.GetGameObject().Name(), "ThrottleManager");
    first.Throttle("k", nullptr, 5.0f);
    // The scene holds no objects, so a manager found afterwards with its key still throttled is
    // the one from before the load.
    ASSERT_TRUE(world->LoadSceneFromJson("empty", nlohmann::json{{"objects", nlohmann::json::array()}}, "empty.json"));
    Step();
    EXPECT_EQ(&ThrottleManager::Instance(), &first);
    EXPECT_TRUE(first.IsThrottling("k"));
}

TEST_F(ThrottleManagerTest, InstanceFindsAManagerPlacedInTheScene) {
    auto* placed = dh::GameObject::Create("placed")->AddComponent<ThrottleManager>();
    // Empties the world's record of the owner, so Instance has to find the placed manager without
    // it.
    dh::WorldState<ThrottleOwner>() = {};
    EXPECT_EQ(&ThrottleManager::Instance(), placed);
}

TEST_F(ThrottleManagerTest, ASecondManagerDestroysItsOwnObject) {
    ThrottleManager& first = ThrottleManager::Instance();
    dh::GameObject* second = dh::GameObject::Create("second");
    // A Ref turns false once its object is destroyed, which the plain pointer could not show.
    dh::Ref<dh::GameObject> secondRef(second);
    second->AddComponent<ThrottleManager>();
    Step();
    EXPECT_FALSE(secondRef) << "the duplicate's object is gone";
    EXPECT_EQ(&ThrottleManager::Instance(), &first);
}

TEST_F(ThrottleManagerTest, DestroyingTheManagerClearsItsKeysAndInstanceMakesANewOne) {
    ThrottleManager& first = ThrottleManager::Instance();
    first.Throttle("k", nullptr, 5.0f);
    dh::Destroy(&first.GetGameObject());
    Step();
    // From here on first refers to a destroyed object and must not be used. Comparing addresses
    // would prove nothing either, since the memory may be reused.
    ThrottleManager& next = ThrottleManager::Instance();
    EXPECT_EQ(next.GetActiveThrottleCount(), 0);
    EXPECT_FALSE(next.IsThrottling("k"));
}

}  // namespace
}  // namespace KorvelGame
