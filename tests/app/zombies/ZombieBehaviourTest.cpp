/*
 * Checks how a zombie chooses its next move from its distance to the target and its current
 * animation state, and how broken zombie data is reported on load. The behaviour tests place one
 * zombie with Near, force an animation state and call OnUpdate by hand, so one decision is
 * examined without a whole world step moving things in between. The loading tests go through the
 * scene loader, the asset store or a characteristic built in code, and compare the resulting error
 * text. State names are the Cyrillic strings of the animator controllers and must match them
 * exactly.
 */
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "characters/ZombieBehaviour.h"
#include "characters/ZombieCharacteristic.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/AssetStore.h"
#include "platform/core/DataError.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Time.h"
#include "tests/app/zombies/ZombieFixture.h"

namespace dh::test {
namespace {

class ZombieBehaviourTest : public ZombieFixture {
protected:
    // One zombie of `kind` at `dx` to the right of the target, on its line.
    ZombieInHome* Near(const std::string& kind, float dx) {
        // Load must come first: it builds the scene, runs one step and sets `target`, which the
        // lines below read.
        Load({{kind, {0, 0}}});
        ZombieInHome* zombie = Zombie(0);
        const Vector3 at = target->GetTransform().Position();
        // The offset is taken from the target's actual place. With the target at x = -30, a dx of
        // 2.9 puts the zombie at -27.1.
        zombie->GetTransform().SetPosition({at.x + dx, at.y, 0});
        return zombie;
    }
    static AnimatorStateInfo State(const ZombieInHome& z) { return z.animator->GetCurrentAnimatorStateInfo(); }
    // Signed distance along x, positive while the zombie is to the right of the target.
    float Distance(const ZombieInHome& z) const {
        return z.GetTransform().Position().x - target->GetTransform().Position().x;
    }
};

TEST_F(ZombieBehaviourTest, ARunnerStrikesOnTheRunOnlyOnce) {
    ZombieInHome* runner = Near("runner", 2.9f);
    // The strike on the run is chosen from the running state, so that state is forced before the
    // update.
    runner->animator->Play("Бег");
    runner->entityBehaviour->OnUpdate();
    EXPECT_TRUE(State(*runner).IsName("УдарРазбег"));
    // The runner is put back at the same 2.9 and into the same state, so the strike already used
    // is what makes the second update differ from the first.
    runner->GetTransform().SetPosition(target->GetTransform().Position() + Vector3{2.9f, 0, 0});
    runner->animator->Play("Бег");
    runner->entityBehaviour->OnUpdate();
    EXPECT_TRUE(State(*runner).IsName("Бег")) << "the running strike is spent";
}

TEST_F(ZombieBehaviourTest, AWalkerThatComesTooCloseIsHeldAtArmsLength) {
    ZombieInHome* walker = Near("walker", 1.0f);
    // The zombie stands to the right of the target, so a negative speed means it is approaching.
    // Being held back is tested against that direction.
    ASSERT_LT(walker->speedMove, 0.0f) << "walking left";
    walker->entityBehaviour->OnUpdate();
    // One update moves the zombie out from 1.0 to 1.75 and does not merely stop it where it was.
    EXPECT_FLOAT_EQ(Distance(*walker), 1.75f);
}

TEST_F(ZombieBehaviourTest, AtExactlyThreeAFinishedStrikeStrikesAgainAndJustBeyondItWalks) {
    struct Case {
        float dx;
        bool strikesAgain;
    };
    // The limit of 3 is inclusive. From -30 the first case lands on exactly -27, so rounding does
    // not blur the boundary, while 3.01 is just outside.
    for (const Case c : {Case{3.0f, true}, Case{3.01f, false}}) {
        ZombieInHome* walker = Near("walker", c.dx);
        // With zero speed, walking cannot carry the zombie off the distance under test.
        walker->StartMove(0.0f);
        // A normalized time of 1.0 means the strike has played to its end, which is when the next
        // action is chosen.
        walker->animator->Play("Удар", 0, 1.0f);
        walker->entityBehaviour->OnUpdate();
        if (c.strikesAgain) {
            EXPECT_TRUE(State(*walker).IsName("Удар"));
            // The name alone would also match the old strike standing at its end, at 1.0. A time
            // below 0.5 shows that it was started again.
            EXPECT_LT(State(*walker).normalizedTime, 0.5f) << "from the start";
        } else {
            EXPECT_TRUE(walker->animator->IsInTransition());
            EXPECT_TRUE(walker->animator->GetNextAnimatorStateInfo().IsName("Идти"));
        }
        // Each case needs a fresh world, since Load builds a whole scene. The pair stays balanced
        // with the framework's own calls: the last SetUp here is matched by the TearDown that runs
        // after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(ZombieBehaviourTest, AKickedZombieCannotBeKickedAgainUntilHalfItsStateHasPassed) {
    ZombieInHome* walker = Near("walker", 2.0f);
    const float half = State(*walker).length * 0.5f;
    EXPECT_TRUE(walker->entityBehaviour->OnPlayerStrike(""));
    EXPECT_FALSE(walker->entityBehaviour->OnPlayerStrike(""));
    // Converts seconds to steps of 0.02 s. A half of 0.51 s gives 25 after truncation, and the two
    // extra steps carry the time past the limit.
    Step(static_cast<int>(half / 0.02f) + 2);
    // The zombie may have moved during those steps, so it is put back within reach. Otherwise a
    // refusal could come from distance and not from the waiting time.
    walker->GetTransform().SetPosition(target->GetTransform().Position() + Vector3{2.0f, 0, 0});
    EXPECT_TRUE(walker->entityBehaviour->OnPlayerStrike(""));
}

TEST_F(ZombieBehaviourTest, BreakingTheLegsTwiceSwitchesTheMachineOnce) {
    ZombieInHome* walker = Near("walker", 6.0f);
    walker->SwitchBreakLeg("Ползти");
    ASSERT_EQ(walker->animator->controller.Get(), walker->controllerBreakLegs.Get());
    EXPECT_EQ(walker->modeMove, ZombieInHome::ModeMove::StandBreakLeg);
    // Another state is forced so that a second switch would show: entering the crawling state
    // again would replace this one.
    walker->animator->Play("Удар");
    walker->SwitchBreakLeg("Ползти");
    EXPECT_TRUE(State(*walker).IsName("Удар")) << "the second break changes nothing";
    EXPECT_TRUE(walker->IsStand()) << "a crawler counts as standing";
}

TEST_F(ZombieBehaviourTest, AZombieTemplateWithoutAPartItNamesIsALoadErrorWithThePathAndTheName) {
    // The object has no children, so the path in 'body' cannot be resolved. The outer array is
    // spelled out because nested braces alone could be read by the JSON library as an object.
    const nlohmann::json objects = nlohmann::json::array(
        {{{"name", "Broken"},
          {"components",
           {{{"type", "ZombieInHome"}, {"body", "Broken/Тело"}, {"rigidbodies", {"Broken/Ragdoll/ГоловаBody"}}}}}}});
    EXPECT_FALSE(world->LoadSceneFromJson("broken", {{"objects", objects}}, "broken.json"));
    // The message has to lead to the spot: the file, the object, the field and then the path that
    // was not found.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "broken.json: Broken: field 'body': no object 'Broken/Тело'"))
        << [this] { return log->Messages().empty() ? std::string() : log->Messages().front().text; }();
}

TEST_F(ZombieBehaviourTest, AKindThatStartsInAStateItsMachineLacksFailsToLoad) {
    ZombieCharacteristic kind;
    kind.animatorController = AssetStore::Load<AnimatorController>("data/zombies/controller_walker");
    ASSERT_TRUE(kind.animatorController);
    // The first state exists in the walker's machine and the second does not, so the check must go
    // through the list and name the entry that failed.
    kind.animationStart = {"Идти", "Летать"};
    LoadContext ctx("assets/data/zombies/walker.json");
    ctx.objectPath = "data/zombies/walker";
    try {
        // Loaded is called by hand with a made-up context, whose file and object path become the
        // front of the message.
        kind.Loaded(ctx);
        FAIL() << "loaded";
    } catch (const DataError& e) {
        EXPECT_STREQ(
            e.what(),
            "assets/data/zombies/walker.json: data/zombies/walker: unknown state 'Летать' in 'animationStart'");
    }
}

TEST_F(ZombieBehaviourTest, EveryShippedKindLoadsAndStartsInAStateOfItsMachine) {
    for (const char* kind : {"walker", "runner", "brute", "crawler", "person"}) {
        const auto* k = AssetStore::Load<ZombieCharacteristic>(std::string("data/zombies/") + kind);
        ASSERT_NE(k, nullptr) << kind;
        ASSERT_TRUE(k->animatorController) << kind;
        // FindState gives an index, and a negative one means that the machine has no such state.
        for (const std::string& state : k->animationStart)
            EXPECT_GE(k->animatorController->FindState(state), 0) << kind;
    }
    EXPECT_FALSE(log->Contains(LogLevel::Error, "")) << log->Messages().front().text;
}

}  // namespace
}  // namespace dh::test
