/*
 * Tests how an animator plays keyed clips: curves that pose nodes, events that call methods by
 * name, loops, cross-fades, and the name checks made when a machine is loaded. One helper builds
 * the clips from values simple enough to work out by hand, and the fixture puts four states on a
 * body with an arm. The tests advance the animator themselves, so poses and events follow from the
 * seconds given to Update. The load tests spoil a valid machine in one place and expect an error
 * that tells where and which name.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/AssetStore.h"
#include "platform/core/DataError.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// Hears the events of the clips.
class EventLog : public Behaviour {
public:
    // Clip events find their methods by the names registered here; an unregistered name makes the
    // loading of a machine fail.
    static void Reflect(TypeBuilder<EventLog>& t) {
        t.Method("Step", &EventLog::Step).Method("Say", &EventLog::Say).Method("Jump", &EventLog::Jump);
    }
    // The cast drops the decimals, so 2.0 is heard as "step 2;". The semicolon ends each call,
    // which lets one comparison check both order and count.
    void Step(float speed) { heard += "step " + std::to_string(static_cast<int>(speed)) + ";"; }
    void Say(const std::string& word) { heard += word + ";"; }
    // Changes the machine from inside an event.
    void Jump() {
        // Written before Play, which changes the state of the very animator whose Update is
        // calling this method. The animator must sit on the same object.
        heard += "jump;";
        GetComponent<Animator>()->Play("Стоять");
    }
    std::string heard;
};

// A clip of one second. The arm turns from 0 to 90 at 0.5 and back, and the animator's own object
// rises from y 1 to 3. The step event lies at 0.25 and the say event at 0.75. A height at time t
// is 1 + 2t, so 0.25 gives 1.5.
AnimatorStateData Swing(const char* name, bool loop) {
    AnimatorStateData s;
    s.name = name;
    s.tag = "move";
    s.length = 1.0f;
    s.loop = loop;
    AnimatorCurveData arm;
    arm.path = "Arm";
    arm.property = "rotation";
    arm.keys = {{0.0f, 0.0f}, {0.5f, 90.0f}, {1.0f, 0.0f}};
    AnimatorCurveData lift;
    lift.path = "";
    lift.property = "y";
    lift.keys = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    s.curves = {arm, lift};
    AnimatorEventData step;
    step.time = 0.25f;
    step.function = "Step";
    step.floatParameter = 2.0f;
    AnimatorEventData say;
    say.time = 0.75f;
    say.function = "Say";
    say.stringParameter = "hello";
    s.events = {step, say};
    return s;
}

class AnimatorClipTest : public WorldFixture {
protected:
    void SetUp() override {
        // The types are registered before the world is set up and before any component or clip
        // refers to them by name.
        RegisterAnimTypes();
        TypeRegistry::Instance().Register<EventLog, Behaviour>("EventLog");
        WorldFixture::SetUp();
        auto machine = std::make_unique<AnimatorController>();
        AnimatorStateData idle = Swing("Стоять", true);
        // Only the arm curve is kept, so standing leaves the height alone. Its two equal keys hold
        // 40 at any time, which makes blends easy to predict.
        idle.curves.resize(1);
        idle.curves[0].keys = {{0.0f, 40.0f}, {1.0f, 40.0f}};
        idle.events.clear();
        // The first state is the one that plays when a test does not call Play.
        machine->states = {Swing("Идти", true), Swing("Удар", false), idle};
        AnimatorStateData jumper = Swing("Прыжок", true);
        AnimatorEventData jump;
        jump.time = 0.1f;
        jump.function = "Jump";
        jumper.events = {jump};
        machine->states.push_back(jumper);
        // The store owns the machine from here on; the raw pointer only serves to hand it to
        // animators.
        controller = static_cast<AnimatorController*>(AssetStore::Add("data/swing", std::move(machine)));
        GameObject* body = GameObject::Create("Body");
        // The arm has to exist before SetController, which looks up the nodes named by the curves
        // and reports missing ones.
        arm = &GameObject::Create("Arm", &body->GetTransform())->GetTransform();
        events = body->AddComponent<EventLog>();
        animator = body->AddComponent<Animator>();
        // Keeps the world's own frames from moving the clock, so only the Update calls of the
        // tests count.
        animator->manualUpdate = true;
        animator->SetController(controller);
    }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
    EventLog* events = nullptr;
    Transform* arm = nullptr;
};

TEST_F(AnimatorClipTest, CurvesPoseTheNodesTheyName) {
    // At 0.5 the arm is on its middle key, and the height is half way between 1 and 3.
    animator->Update(0.5f);
    EXPECT_NEAR(arm->LocalRotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(animator->GetTransform().LocalPosition().y, 2.0f, 1e-3f);
    animator->Update(0.75f);  // looped to 0.25
    EXPECT_NEAR(animator->GetTransform().LocalPosition().y, 1.5f, 1e-3f);
}

TEST_F(AnimatorClipTest, EventsCallMethodsByNameOncePerPassOfTheClock) {
    animator->Update(0.2f);
    EXPECT_EQ(events->heard, "");
    // The clock goes from 0.2 to 0.8 and passes both events, at 0.25 and at 0.75.
    animator->Update(0.6f);
    EXPECT_EQ(events->heard, "step 2;hello;");
    animator->Update(1.0f);  // one full loop passes both again
    EXPECT_EQ(events->heard, "step 2;hello;step 2;hello;");
}

TEST_F(AnimatorClipTest, AFramePassingManyLoopsCallsEachEventOnceAndKeepsAFiniteClock) {
    // 1000 seconds are a thousand loops in one call. Above 2^24, about 1.7e7, a float holds no
    // fractions, so 3.0e7 would lose the place within the loop. 3.4e38 is close to the largest
    // float, and adding it twice would give infinity.
    for (const float seconds : {1000.0f, 3.0e7f, 1.0e30f, 3.4e38f}) {
        SCOPED_TRACE(seconds);
        animator->Play("Идти");
        events->heard.clear();
        animator->Update(seconds);
        ASSERT_EQ(events->heard, "step 2;hello;");
        animator->Update(seconds);  // from a clock far from 0, or one that would overflow
        // Where the clock stands after the huge first step is left open, so the second may call
        // the events once more or not at all. A single event or several rounds would be wrong.
        EXPECT_TRUE(events->heard == "step 2;hello;" || events->heard == "step 2;hello;step 2;hello;") << events->heard;
        EXPECT_TRUE(std::isfinite(animator->GetCurrentAnimatorStateInfo().normalizedTime));
        EXPECT_TRUE(std::isfinite(arm->LocalRotation()));
    }
}

TEST_F(AnimatorClipTest, AStateThatDoesNotLoopCallsItsEventsOnceAndHoldsItsLastPose) {
    animator->Play("Удар");
    // Three times the length of the clip, yet the clock stops at the end: the events run once, and
    // the last keys, arm 0 and height 3, stay.
    animator->Update(3.0f);
    EXPECT_EQ(events->heard, "step 2;hello;");
    EXPECT_NEAR(arm->LocalRotation(), 0.0f, 1e-3f);
    EXPECT_NEAR(animator->GetTransform().LocalPosition().y, 3.0f, 1e-3f);
}

TEST_F(AnimatorClipTest, AnEventThatChangesTheMachineEndsTheAdvance) {
    animator->Play("Прыжок");
    // The advance passes 0.1, where the event calls Play while Update is still running. The state
    // set there must still stand when Update returns.
    animator->Update(0.9f);
    EXPECT_EQ(events->heard, "jump;") << "the jump's later events of this advance do not run";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Стоять"));
}

TEST_F(AnimatorClipTest, ACrossFadeBlendsTheTwoPoses) {
    animator->Play("Удар", 0, 1.0f);      // the strike's last pose: arm at 0
    animator->CrossFade("Стоять", 1.0f);  // standing holds the arm at 40
    // Half of the fade has passed, so both poses weigh the same: 0.5 * 0 + 0.5 * 40 = 20.
    animator->Update(0.5f);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(arm->LocalRotation(), 20.0f, 1e-3f) << "half way";
    // 0.5 + 0.6 is beyond the fade's length of 1, so the transition ends and standing holds the
    // arm alone.
    animator->Update(0.6f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(arm->LocalRotation(), 40.0f, 1e-3f);
}

TEST_F(AnimatorClipTest, AMissingNodeIsReportedWithTheMachineAndThePath) {
    GameObject* other = GameObject::Create("Other");
    auto* lone = other->AddComponent<Animator>();
    // This object has no child, and the error comes with the assignment itself, before any Update.
    lone->SetController(controller);
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "Animator Other: state \"Идти\" of data/swing animates a missing node 'Arm'"));
}

// One way to spoil a valid machine. `spoil` is a plain function pointer, so its lambdas cannot
// capture anything. `what` becomes part of the test's name and has to be unique and made of
// letters and digits.
struct BadMachine {
    const char* what;
    void (*spoil)(AnimatorController&);
    const char* message;
};

// Builds on the clip fixture because its SetUp registers EventLog; the clip's own events need
// those method names to be known.
class AnimatorControllerLoadTest : public AnimatorClipTest, public ::testing::WithParamInterface<BadMachine> {};

TEST_P(AnimatorControllerLoadTest, ANameThatIsNotThereFailsTheLoadWithFileAssetAndName) {
    AnimatorController machine;
    // A machine whose names all resolve, so the one that `spoil` changes is the only possible
    // cause of the error.
    machine.parameters = {{"speedMove", AnimatorParameterType::Float, 1.0f, false}};
    machine.states = {Swing("Идти", true)};
    GetParam().spoil(machine);
    LoadContext ctx("assets/data/zombies/controller_walker.json");
    ctx.objectPath = "data/zombies/controller_walker";
    try {
        machine.Loaded(ctx);
        // Reached only when no error was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "loaded";
    } catch (const DataError& e) {
        const std::string text = e.what();
        // The slash at the end matters: the error must go on from the asset to a place inside it.
        EXPECT_NE(text.find("assets/data/zombies/controller_walker.json: data/zombies/controller_walker/"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, AnimatorControllerLoadTest,
    ::testing::Values(
        BadMachine{"transition",
                   [](AnimatorController& m) {
                       // The start state exists, so only the target can be reported.
                       m.transitions = {{"Идти", "Бежать", {}, false, 1.0f, 0.0f}};
                   },
                   "unknown state 'Бежать'"},
        BadMachine{
            "condition",
            [](AnimatorController& m) {
                // The machine has "speedMove" but not "speed": names must match in full, and a
                // common beginning is not enough.
                m.transitions = {{"", "Идти", {{"speed", AnimatorConditionMode::Greater, 1.0f}}, false, 1.0f, 0.0f}};
            },
            "unknown parameter 'speed'"},
        BadMachine{"speed", [](AnimatorController& m) { m.states[0].speedParameter = "pace"; },
                   "unknown parameter 'pace'"},
        BadMachine{"event", [](AnimatorController& m) { m.states[0].events[0].function = "StrtMove"; },
                   "unknown method 'StrtMove'"},
        BadMachine{"property", [](AnimatorController& m) { m.states[0].curves[0].property = "angle"; },
                   "unknown property 'angle'"},
        BadMachine{"default", [](AnimatorController& m) { m.defaultState = "Лежать"; }, "unknown state 'Лежать'"}),
    [](const ::testing::TestParamInfo<BadMachine>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace dh::test
