/*
 * Checks in which frame delayed calls, routines and phase hooks run, by stepping a world through
 * frames of a fixed length and reading what was recorded. Calls made with Invoke leave entries in
 * the static journal of Probe, which Pokes counts; routines run on a Waiter, whose fields show how
 * far they got. Delays and frame lengths are chosen together, so changing a step or a time scale
 * moves the frame in which a result is due. The last test needs no world and checks the seeding
 * and ranges of Random.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tests/platform/core/Probe.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class Waiter : public Behaviour {
public:
    std::vector<std::string> seen;
    // The length of seen tells which wait is pending: 1 for the game-time wait, 2 for the unscaled
    // one, 3 for the frame wait.
    Routine Sequence() {
        seen.push_back("begin");
        co_await WaitSeconds(0.1f);
        seen.push_back("game");
        co_await WaitSecondsUnscaled(0.1f);
        seen.push_back("unscaled");
        co_await NextFrame();
        seen.push_back("frame");
    }
    // The condition reads flag through this, so it must not be evaluated once the behaviour is
    // destroyed.
    Routine UntilFlag() {
        co_await WaitUntil([this] { return flag; });
        seen.push_back("flag");
    }
    bool flag = false;

    // Waits a frame from inside Update: the rest must run in the following frame.
    bool startFromUpdate = false;
    // Stays -1 until the routine has resumed.
    int resumedInFrame = -1;
    Routine OneFrameLater() {
        co_await NextFrame();
        resumedInFrame = Time::frameCount;
    }

protected:
    void Update() override {
        if (startFromUpdate) {
            // Reset before starting, so one request starts one routine and later frames add none.
            startFromUpdate = false;
            StartRoutine(OneFrameLater());
        }
    }
};

class TimedCallTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterProbe();
        TypeRegistry::Instance().Register<Waiter, Behaviour>("Waiter");
        probe = GameObject::Create("o")->AddComponent<Probe>();
        probe->label = "p";
        // The journal is static and outlives a test, so entries made before this point are
        // dropped.
        Probe::journal.clear();
    }
    // Matches label and method name together, so it depends on the label given in SetUp.
    int Pokes() const { return static_cast<int>(std::count(Probe::journal.begin(), Probe::journal.end(), "p.Poke")); }
    Probe* probe = nullptr;
};

TEST_F(TimedCallTest, InvokeRunsOnceAfterDelayInGameTime) {
    probe->Invoke("Poke", 0.1f);
    EXPECT_TRUE(probe->IsInvoking("Poke"));
    // Four frames reach 0.08 s, short of the 0.1 s delay; the fifth frame reaches it.
    Step(4, 0.02f);
    EXPECT_EQ(Pokes(), 0);
    Step(1, 0.02f);
    EXPECT_EQ(Pokes(), 1);
    EXPECT_FALSE(probe->IsInvoking("Poke"));
    Step(10, 0.02f);
    EXPECT_EQ(Pokes(), 1);
}

TEST_F(TimedCallTest, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    probe->InvokeRepeating("Poke", 0.1f, 0.2f);
    Step(25, 0.02f);  // 0.5 s: at 0.1, 0.3, 0.5
    EXPECT_EQ(Pokes(), 3);
    probe->CancelInvoke("Poke");
    EXPECT_FALSE(probe->IsInvoking("Poke"));
    // Runs on to 1.0 s, past 0.7 and 0.9, where the cancelled call would have come again.
    Step(25, 0.02f);
    EXPECT_EQ(Pokes(), 3);
}

TEST_F(TimedCallTest, TimeScaleZeroHoldsCallsAndUnknownMethodsAreReported) {
    Time::timeScale = 0.0f;
    probe->Invoke("Poke", 0.05f);
    // 0.2 s of unscaled time pass, four times the delay, while game time stands still; the three
    // frames further down add 0.06 s and bring the call.
    Step(10, 0.02f);
    EXPECT_EQ(Pokes(), 0);
    Time::timeScale = 1.0f;
    Step(3, 0.02f);
    EXPECT_EQ(Pokes(), 1);
    // The name is checked in the call itself: the error is logged before another frame runs, and
    // nothing stays pending.
    probe->Invoke("NoSuchMethod", 0.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Invoke: no method 'NoSuchMethod' on o"));
    EXPECT_FALSE(probe->IsInvoking("NoSuchMethod"));
}

TEST_F(TimedCallTest, CallsDieWithTheirBehaviour) {
    probe->Invoke("Poke", 0.05f);
    Destroy(&probe->GetGameObject());
    Step(10, 0.02f);
    // Reads the static journal, so the destroyed probe is not touched.
    EXPECT_EQ(Pokes(), 0);
}

TEST_F(TimedCallTest, RoutinesWaitGameUnscaledAndFrames) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Sequence());
    EXPECT_EQ(w->seen, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    Time::timeScale = 0.5f;
    Step(9, 0.02f);  // 0.09 game seconds
    EXPECT_EQ(w->seen.size(), 1u);
    Step(2, 0.02f);  // game time reaches 0.1 in frame 10, at 0.2 s unscaled
    ASSERT_EQ(w->seen.size(), 2u);
    // The unscaled wait begins in frame 10 at 0.2 s and is due at 0.3 s, in frame 15; these steps
    // end at frame 14.
    Step(3, 0.02f);
    EXPECT_EQ(w->seen.size(), 2u);
    Step(1, 0.02f);
    EXPECT_EQ(w->seen.back(), "unscaled");
    Step(1, 0.02f);
    EXPECT_EQ(w->seen.back(), "frame");
}

TEST_F(TimedCallTest, RoutinesStopWithInactiveObjectOrDestroyedBehaviour) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->UntilFlag());
    // Deactivation ends the routine for good: flag is true and the object active again before the
    // next frame, yet nothing resumes.
    w->GetGameObject().SetActive(false);
    w->flag = true;
    w->GetGameObject().SetActive(true);
    Step(2);
    EXPECT_TRUE(w->seen.empty()) << "deactivation stopped it";

    w->flag = false;
    w->StartRoutine(w->UntilFlag());
    Destroy(w);
    Step(1);
    // The behaviour is gone; the routine must not have touched it. Nothing to read but
    // the absence of a crash under the sanitizers, and a fresh one that does run:
    auto* w2 = GameObject::Create("w2")->AddComponent<Waiter>();
    w2->StartRoutine(w2->UntilFlag());
    w2->flag = true;
    Step(1);
    EXPECT_EQ(w2->seen, std::vector<std::string>{"flag"});
}

TEST_F(TimedCallTest, NextFrameFromUpdateWaitsForTheFollowingFrame) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->startFromUpdate = true;
    // Frame 1 runs Update, which starts the routine; resuming within that same frame would already
    // set resumedInFrame.
    Step(1);
    EXPECT_EQ(w->resumedInFrame, -1);
    Step(1);
    EXPECT_EQ(w->resumedInFrame, 2);
}

TEST_F(TimedCallTest, HooksMayAddAndRemoveHooksWhileTheyRun) {
    std::vector<std::string> ran;
    int second = 0;
    const int first = world->AddPhaseHook(FramePhase::Framework, [&] {
        ran.push_back("first");
        // Captured by reference, because the id is assigned only after this hook has been
        // registered.
        world->RemovePhaseHook(second);
        for (int i = 0; i < 20; ++i) world->AddPhaseHook(FramePhase::Draw, [&ran] { ran.push_back("added"); });
    });
    second = world->AddPhaseHook(FramePhase::Framework, [&] { ran.push_back("second"); });
    Step(1);
    EXPECT_EQ(ran.front(), "first");
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "second"), 0) << "removed before its turn";
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "added"), 20) << "hooks of a later phase run in this frame";
    world->RemovePhaseHook(first);
}

TEST(RandomTest, RangesAndSeeding) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Value());
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Value(), first[static_cast<std::size_t>(i)]);

    bool sawMin = false, sawMaxMinusOne = false;
    // The integer upper bound is excluded, so the values are 0 to 3, and 2000 draws are plenty to
    // meet both ends. The float range may touch its upper bound. The seed set above makes the
    // draws repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int r = Random::Range(0, 4);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4);
        sawMin |= r == 0;
        sawMaxMinusOne |= r == 3;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed integer range gives back its first argument, as the empty one does.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
}  // namespace dh::test
