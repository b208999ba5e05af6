/*
 * Tests the components that loosen or push a limb of a small ragdoll: DestroyJoint tears one body
 * from another, DestroyBodyJoints frees a body from its joints, and ImpulsePhysicBody just pushes.
 * A component is set up on the zombie and activated with the area, then physics is stepped before
 * hinges and distances are checked, since a removal shows only after a step. The last test builds
 * its ragdoll from JSON and fires through AreaDamage instead.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "gore/splicing/ImpulsePhysicBody.h"
#include "platform/physics/Physics2D.h"
#include "tests/gore/SplicingFixture.h"

namespace dh::test {
namespace {

class SplicingJointsTest : public SplicingFixture {
protected:
    // Prepares a tear of the arm from the torso without firing it, so a test can step the world or
    // add hinges first.
    DestroyJoint* Tear(int impulse, float torque) {
        auto* tear = zombie->AddComponent<DestroyJoint>();
        tear->body.Reset(arm);
        tear->connectedBody.Reset(torso);
        tear->impulse = impulse;
        tear->torque = torque;
        tear->onActivationListener = ComponentListener<DestroyJoint>::Of(*owner, &SplicingOwner::OnJoint);
        return tear;
    }
};

TEST_F(SplicingJointsTest, TornHingeLetsTheLimbFallAway) {
    DestroyJoint* tear = Tear(40, 5.0f);
    const Ref<DestroyJoint> fired(tear);
    Step();
    tear->Activation(*area);
    // The hinge that was found can be read right after the hit, before a step has removed it.
    EXPECT_EQ(tear->anchoredJoint.Get(), armHinge);
    EXPECT_EQ(owner->heard, std::vector<std::string>{"joint"});
    Step(50);
    EXPECT_EQ(arm->GetGameObject().GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_FALSE(fired);  // fired once and removed itself
    // The arm starts at y = 1, so this asks for a fall of more than 3 units.
    EXPECT_LT(arm->Position().y, -2.0f);
    EXPECT_GT(ArmGap(), 2.0f);
}

TEST_F(SplicingJointsTest, TearWithoutPushKeepsTheHingeAndTheLimbHangs) {
    DestroyJoint* tear = Tear(0, 0.0f);
    Step();
    tear->Activation(*area);
    Step(50);
    // With neither impulse nor torque the hinge outlives the hit, though the listener still hears
    // of it.
    EXPECT_EQ(arm->GetGameObject().GetComponent<HingeJoint2D>(), armHinge);
    EXPECT_LT(ArmGap(), 0.05f);
    EXPECT_EQ(owner->heard, std::vector<std::string>{"joint"});
}

TEST_F(SplicingJointsTest, TearRemovesTheSecondHingeFromTheOtherSide) {
    // Held from both sides: the first hinge is the push point, the torso's one goes.
    Hinge(*torso, *arm, {0.5f, 0});
    DestroyJoint* tear = Tear(40, 0.0f);
    Step();
    tear->Activation(*area);
    Step(50);
    // Both hinges pin the same point, world (0.5, 1), so one left on either object would hold the
    // arm and keep ArmGap near 0.
    EXPECT_EQ(torso->GetGameObject().GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_EQ(arm->GetGameObject().GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_GT(ArmGap(), 2.0f);
}

TEST_F(SplicingJointsTest, FreedBodyLosesEveryJointItHoldsOrIsHeldBy) {
    // A hand hangs from the arm; freeing the arm drops the hand too.
    Rigidbody2D* hand = Body("Hand", {1.75f, 1}, {0.5f, 0.25f});
    // The anchor is at world x 1.75 - 0.25 = 1.5, the arm's outer end. This joint belongs to the
    // hand, so freeing the arm must also find joints that merely connect to it.
    Hinge(*hand, *arm, {-0.25f, 0});
    auto* free = zombie->AddComponent<DestroyBodyJoints>();
    free->body.Reset(arm);
    free->impulse = 30;
    free->onActivationListener = ComponentListener<DestroyBodyJoints>::Of(*owner, &SplicingOwner::OnBodyJoints);
    const Ref<DestroyBodyJoints> fired(free);
    Step();
    free->Activation(*area);
    // The arm's own hinge is the one remembered, not the hand's that points at the arm.
    EXPECT_EQ(free->hingleJoint.Get(), armHinge);
    EXPECT_EQ(owner->heard, std::vector<std::string>{"free Arm"});
    Step(50);
    EXPECT_EQ(arm->GetGameObject().GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_EQ(hand->GetGameObject().GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_FALSE(fired);
    EXPECT_GT(ArmGap(), 2.0f);
}

TEST_F(SplicingJointsTest, FreeingWithoutPushStillRemovesTheHinge) {
    auto* free = zombie->AddComponent<DestroyBodyJoints>();
    free->body.Reset(arm);
    Step();
    free->Activation(*area);
    Step(50);
    // Unlike DestroyJoint, this component removes the hinge even when the impulse is zero.
    EXPECT_EQ(arm->GetGameObject().GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_GT(ArmGap(), 2.0f);
}

TEST_F(SplicingJointsTest, ImpulseDrivesThePartAwayFromTheAreaCentre) {
    torso->SetKinematic(false);
    // Gravity and the hinge would both add to the velocity checked below.
    Physics2D::SetGravity({0, 0});
    armHinge->SetEnabled(false);
    auto* push = zombie->AddComponent<ImpulsePhysicBody>();
    push->body.Reset(arm);
    push->impulse = 100;
    // The area's centre at (0, 1) is level with the arm at (1, 1), so the push has no vertical
    // part.
    area->position = {0, 1};
    Step();
    // The area sits at the zombie's origin, left of the arm: the arm goes right.
    push->Activation(*area);
    // The joint components remove themselves after firing; if this one did, the Ref would be false
    // after the steps.
    const Ref<ImpulsePhysicBody> stays(push);
    Step(10);
    EXPECT_GT(arm->Velocity().x, 1.0f);
    EXPECT_NEAR(arm->Velocity().y, 0.0f, 0.2f);
    EXPECT_TRUE(stays);  // ready for the next hit
}

// Built on GoreFixture rather than the splicing fixture, because the scene brings its own ragdoll.
TEST_F(GoreFixture, SplicingTypesLoadFromSceneDataAndTearTheLimbThere) {
    using nlohmann::json;
    // Components name other objects by path, and the torso refers to Ragdoll/Arm before the arm
    // appears in the array, so such paths can't be resolved while the torso is being read.
    // json::array is spelled out because nlohmann::json takes a braced list of pairs that start
    // with a string for an object.
    const json scene = {
        {"objects",
         json::array({{
             {"name", "Ragdoll"},
             {"children",
              json::array({
                  {{"name", "Torso"},
                   {"position", {0, 1, 0}},
                   {"components",
                    json::array({
                        {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                        {{"type", "BoxCollider2D"}, {"size", {1, 2}}},
                        {{"type", "AreaDamage"}, {"areaName", "shoulder"}, {"listComps", {"Ragdoll/Torso"}}},
                        {{"type", "DestroyJoint"},
                         {"body", "Ragdoll/Arm"},
                         {"connectedBody", "Ragdoll/Torso"},
                         {"impulse", 30},
                         {"torque", 2.5}},
                    })}},
                  {{"name", "Arm"},
                   {"position", {1, 1, 0}},
                   {"components",
                    json::array({
                        {{"type", "Rigidbody2D"}},
                        {{"type", "BoxCollider2D"}, {"size", {1, 0.25}}},
                        {{"type", "HingeJoint2D"}, {"connectedBody", "Ragdoll/Torso"}, {"anchor", {-0.5, 0}}},
                    })}},
              })},
         }})}};
    ASSERT_TRUE(world->LoadSceneFromJson("ragdoll", scene, "ragdoll.json"));
    GameObject* torso = GameObject::Find("Ragdoll/Torso");
    GameObject* arm = GameObject::Find("Ragdoll/Arm");
    ASSERT_NE(torso, nullptr);
    ASSERT_NE(arm, nullptr);
    auto* tear = torso->GetComponent<DestroyJoint>();
    ASSERT_NE(tear, nullptr);
    EXPECT_EQ(tear->impulse, 30);
    EXPECT_EQ(tear->body.Get(), arm->GetComponent<Rigidbody2D>());
    Step();
    // The area's listComps holds the torso's path, and that is how the hit reaches the
    // DestroyJoint on the same object.
    torso->GetComponent<AreaDamage>()->Activation();
    Step(30);
    EXPECT_EQ(arm->GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_EQ(torso->GetComponent<DestroyJoint>(), nullptr);
    EXPECT_LT(arm->GetComponent<Rigidbody2D>()->Position().y, -0.5f);
}

}  // namespace
}  // namespace dh::test
