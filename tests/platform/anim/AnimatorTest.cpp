/*
 * Checks the state machine itself, without poses or events: which state it starts in, how
 * parameters and exit times move it on, and how Play, CrossFade and a change of controller act.
 * The tests share a small zombie machine and set parameters, advance the clock by hand and read
 * back the state. A condition has an effect only at the next Update, so the order of those calls
 * matters.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

AnimatorCondition When(const char* parameter, AnimatorConditionMode mode, float threshold = 0.0f) {
    return AnimatorCondition{parameter, mode, threshold};
}

// Without curves or events, so the animated object needs no child nodes and no methods to be
// called.
AnimatorStateData State(const char* name, const char* tag, float length, const char* speedParameter, bool loop) {
    AnimatorStateData s;
    s.name = name;
    s.tag = tag;
    s.length = length;
    s.speedParameter = speedParameter;
    s.loop = loop;
    return s;
}

// "Стоит" (idle) -> "Бег" (move) while speedMove > 0.5; any state -> "Удар" on "attack";
// "Удар" back to "Стоит" once it has played through.
std::unique_ptr<AnimatorController> Zombie() {
    auto c = std::make_unique<AnimatorController>();
    c->parameters = {{"speedMove", AnimatorParameterType::Float, 0.0f, false},
                     {"move", AnimatorParameterType::Bool, 0.0f, false},
                     {"attack", AnimatorParameterType::Trigger, 0.0f, false}};
    c->states = {State("Стоит", "idle", 1.0f, "", true), State("Бег", "move", 0.5f, "speedMove", true),
                 State("Удар", "attack", 0.25f, "", false)};
    // The last three values are whether the exit time counts, that time in clip lengths, and the
    // fade. The first two transitions switch at once when their condition holds; the way back from
    // "Удар" waits for one full pass and then fades.
    c->transitions = {{"Стоит", "Бег", {When("speedMove", AnimatorConditionMode::Greater, 0.5f)}, false, 1.0f, 0.0f},
                      {"", "Удар", {When("attack", AnimatorConditionMode::If)}, false, 1.0f, 0.0f},
                      {"Удар", "Стоит", {}, true, 1.0f, 0.1f}};
    return c;
}

class AnimatorTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAnimTypes();
        WorldFixture::SetUp();
        // The store owns the machine and the animator only refers to it.
        controller = static_cast<AnimatorController*>(AssetStore::Add("data/zombie", Zombie()));
        GameObject* o = GameObject::Create("zombie");
        animator = o->AddComponent<Animator>();
        animator->SetController(controller);
        animator->manualUpdate = true;
    }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndAnswersByNameAndTag) {
    // No default state is set, so the first in the list, "Стоит", is current before any update.
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Стоит"));
    // The name is also accepted with the layer in front.
    EXPECT_TRUE(info.IsName("Base Layer.Стоит"));
    EXPECT_TRUE(info.IsTag("idle"));
    EXPECT_FALSE(info.IsTag("move"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Стоит"));
    EXPECT_NE(Animator::StringToHash("Бег"), Animator::StringToHash("Удар"));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    // Below the threshold of 0.5, so the update leaves the state as it is.
    animator->SetFloat("speedMove", 0.4f);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Стоит"));
    animator->SetFloat("speedMove", 2.0f);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("move"));
    // 0.125 s at speed 2 over a length of 0.5 s gives 0.5. The update that made the switch added
    // nothing to the new state's clock, or the result would be higher.
    animator->Update(0.125f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f) << "speed parameter doubles the pace";

    animator->SetTrigger("attack");
    // Transitions are checked even when no time passes.
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Удар"));
    // 0.2 of 0.25 s is 0.8 of the clip, still short of the exit time. The next 0.1 brings the
    // total to 0.3 s and starts the fade.
    animator->Update(0.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Удар")) << "the trigger was used up";
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInTransition()) << "exit time passed: fading back";
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Стоит"));
    animator->SetFloat("speedMove", 0.0f);  // or it would run on at once
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Стоит"));
}

TEST_F(AnimatorTest, PlayCrossFadeAndUnknownStates) {
    // The last argument is a share of the clip, not seconds.
    animator->Play("Бег", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    // This parameter sets the pace of "Бег"; at its default of 0 the state's clock would stand
    // still.
    animator->SetFloat("speedMove", 1.0f);
    animator->CrossFade("Удар", 0.2f);  // 0.2 of Бег's 0.5 s
    EXPECT_TRUE(animator->IsInTransition());
    // The fade lasts 0.2 * 0.5 = 0.1 s, so 0.05 leaves it half done and 0.11 in all completes it.
    animator->Update(0.05f);
    EXPECT_TRUE(animator->IsInTransition());
    animator->Update(0.06f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Удар"));
    // An unknown name is only warned about, and the current state goes on.
    animator->Play("Летит");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Animator: no state \"Летит\" on zombie"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Удар"));
}

TEST_F(AnimatorTest, ControllerSwapResetsParametersAndState) {
    animator->SetBool("move", true);
    animator->Play("Бег");
    auto legs = std::make_unique<AnimatorController>();
    // The new machine has a parameter of the same name, which must start from its own default and
    // not take over the true set above.
    legs->parameters = {{"move", AnimatorParameterType::Bool, 0.0f, false}};
    legs->states = {State("Ползёт", "move", 1.0f, "", true)};
    animator->SetController(static_cast<AnimatorController*>(AssetStore::Add("data/legs", std::move(legs))));
    EXPECT_FALSE(animator->GetBool("move"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Ползёт"));
    // Setting an unknown parameter is ignored, and reading it gives 0.
    animator->SetFloat("speedMove", 3.0f);
    EXPECT_EQ(animator->GetFloat("speedMove"), 0.0f) << "the new machine has no such parameter";
}

TEST_F(AnimatorTest, RunsWithTheFrameUnlessUpdatedByHand) {
    // 0.1 s of frames pass, but the manual animator does not move.
    Step(5, 0.02f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    animator->manualUpdate = false;
    animator->speed = 2.0f;
    Step(5, 0.02f);
    // 5 * 0.02 s at speed 2 is 0.2 of the one-second state.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace dh::test
