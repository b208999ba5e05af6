/*
 * Checks that hinge, fixed and distance joints hold their bodies, and that they let go or attach
 * anew when changed at run time. The tests connect bodies through joint components, step the
 * world, and judge a joint by where the bodies end up, by its angle or by its anchor. A joint
 * without a connected body is pinned to the world. Gravity supplies the load in the tests that
 * need a joint to hold, limit or break.
 */
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace dh::test {
namespace {

class JointTest : public PhysicsFixture {
protected:
    // A plank 2 long pinned to the world at its left end; gravity swings it down.
    HingeJoint2D* Pendulum(bool useLimits) {
        Rigidbody2D* plank = DynamicBox("Plank", {1, 0}, {2, 0.2f});
        auto* hinge = plank->GetGameObject().AddComponent<HingeJoint2D>();
        // Anchors are in the body's own space: the centre at x 1 plus -1 puts the pin at the world
        // origin, the point the pendulum tests compare with.
        hinge->SetAnchor({-1, 0});
        hinge->SetLimits({-30, 30});
        hinge->SetUseLimits(useLimits);
        return hinge;
    }
};

TEST_F(JointTest, HingeLimitHoldsWithinItsRange) {
    HingeJoint2D* hinge = Pendulum(true);
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        // Half a degree of slack over the limit of 30; checking after every step also catches an
        // overshoot that later swings back.
        EXPECT_LE(std::fabs(hinge->JointAngle()), 30.5f);
        // The plank falls clockwise, so its rotation goes negative and the minimum is the furthest
        // swing.
        lowest = std::min(lowest, hinge->AttachedRigidbody()->Rotation());
    }
    EXPECT_NEAR(lowest, -30.0f, 1.0f);  // it swung to the limit
    // The pin stays where it was.
    EXPECT_NEAR(Vector2::Distance(hinge->WorldAnchor(), {0, 0}), 0.0f, 0.01f);
}

TEST_F(JointTest, HingeWithoutLimitsSwingsFreely) {
    HingeJoint2D* hinge = Pendulum(false);
    Run(1.0f);
    // The limits of -30 and 30 are set on this hinge too, so passing -60 proves that they are
    // ignored while switched off.
    EXPECT_LT(hinge->AttachedRigidbody()->Rotation(), -60.0f);
    EXPECT_NEAR(Vector2::Distance(hinge->WorldAnchor(), {0, 0}), 0.0f, 0.01f);
}

TEST_F(JointTest, LimitsChangedAtRunTimeHold) {
    HingeJoint2D* hinge = Pendulum(true);
    Run(1.0f);
    hinge->SetLimits({-80, -70});  // authored either way round
    // The same range with its ends swapped must have the same effect. The hinge was resting
    // against the old limit of 30 degrees, so it also has to be driven into the new range.
    hinge->SetLimits({-70, -80});
    Run(2.0f);
    // Box2D lets a limit give by up to 2 degrees under load.
    EXPECT_GE(hinge->JointAngle(), -82.5f);
    // The range of -80 to -70 widened by 2.5 on both sides.
    EXPECT_LE(hinge->JointAngle(), -67.5f);
}

TEST_F(JointTest, JointAngleIsTheConnectedBodysTurnAgainstTheOwn) {
    Rigidbody2D* upper = DynamicBox("Upper", {0, 0}, {1, 1});
    Rigidbody2D* lower = DynamicBox("Lower", {0, -1}, {1, 1});
    for (Rigidbody2D* b : {upper, lower}) b->SetGravityScale(0.0f);
    auto* hinge = upper->GetGameObject().AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(lower);
    // The lower edge of the upper box, where it meets the upper edge of the lower one.
    hinge->SetAnchor({0, -0.5f});
    Step();
    EXPECT_NEAR(hinge->ReferenceAngle(), 0.0f, 1e-4f);
    lower->SetAngularVelocity(45.0f);
    Step();
    EXPECT_GT(hinge->JointAngle(), 0.0f);
    // The order of the subtraction fixes the sign: turning the connected body counter-clockwise
    // makes the angle grow.
    EXPECT_NEAR(hinge->JointAngle(), lower->Rotation() - upper->Rotation(), 1e-3f);
}

TEST_F(JointTest, RemovingAJointLetsThePartsSeparate) {
    Rigidbody2D* anchor = DynamicBox("Shoulder", {0, 0}, {1, 1});
    anchor->SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D* arm = DynamicBox("Arm", {0, -1.5f}, {0.5f, 2});
    auto* joint = arm->GetGameObject().AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(anchor);
    Run(1.0f);
    EXPECT_NEAR(arm->GetTransform().Position().y, -1.5f, 0.01f);
    EXPECT_TRUE(joint->IsInEffect());
    Destroy(joint);
    Run(1.0f);
    // Free fall for a second covers about 4.9, taking the arm from -1.5 to around -6.5, so a joint
    // that still held would be plain to see.
    EXPECT_LT(arm->GetTransform().Position().y, -5.0f);
}

TEST_F(JointTest, DisabledJointHoldsNothingUntilEnabled) {
    Rigidbody2D* arm = DynamicBox("Arm", {0, 0}, {1, 1});
    auto* joint = arm->GetGameObject().AddComponent<DistanceJoint2D>();
    joint->SetConnectedAnchor({0, 2});
    joint->SetEnabled(false);
    Run(0.5f);
    EXPECT_LT(arm->GetTransform().Position().y, -0.5f);
    // Place and speed are both reset, because the arm has been falling; otherwise the joint would
    // take hold of a moving body well below its start.
    arm->GetTransform().SetPosition({0, 0});
    arm->SetVelocity({0, 0});
    joint->SetEnabled(true);
    Run(1.0f);
    // Hangs 2 below the world point, a rope at its full length.
    EXPECT_NEAR(arm->GetTransform().Position().y, 0.0f, 0.05f);
}

TEST_F(JointTest, ChangingTheConnectedBodyMovesThePartToTheNewOne) {
    Rigidbody2D* left = DynamicBox("Left", {-3, 0}, {1, 1});
    Rigidbody2D* right = DynamicBox("Right", {3, 0}, {1, 1});
    // Kinematic bodies are not moved by the pull of the hinge, so any shift seen belongs to the
    // limb.
    for (Rigidbody2D* b : {left, right}) b->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* limb = DynamicBox("Limb", {-3, -1}, {0.5f, 0.5f});
    auto* hinge = limb->GetGameObject().AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(left);
    Run(0.5f);
    EXPECT_NEAR(limb->GetTransform().Position().x, -3.0f, 0.05f);
    // Re-pinned to the right body at the same anchor, the limb is pulled over there.
    hinge->SetAutoConfigureConnectedAnchor(false);
    // In the right body's space this is the world point (3, -1), matching the limb's place one
    // below the left body.
    hinge->SetConnectedAnchor({0, -1});
    hinge->SetConnectedBody(right);
    Run(2.0f);
    EXPECT_NEAR(limb->GetTransform().Position().x, 3.0f, 0.1f);
}

TEST_F(JointTest, DestroyingTheConnectedBodyLeavesNoDanglingJoint) {
    Rigidbody2D* torso = DynamicBox("Torso", {0, 0}, {1, 1});
    torso->SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D* arm = DynamicBox("Arm", {0, -1}, {0.5f, 1});
    auto* hinge = arm->GetGameObject().AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(torso);
    hinge->SetAnchor({0, 0.5f});
    Step();
    ASSERT_TRUE(hinge->IsInEffect());
    const int bodies = PhysicsWorld::Get().BodyCount();
    Destroy(&torso->GetGameObject());
    Step();
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), bodies - 1);
    // With its body gone the hinge pins the arm to the world where it was.
    Run(1.0f);
    EXPECT_TRUE(hinge->IsInEffect());
    // The arm's centre at y -1 plus its local anchor of 0.5 gives -0.5, the spot where the torso
    // had held it.
    EXPECT_NEAR(Vector2::Distance(hinge->WorldAnchor(), {0, -0.5f}), 0.0f, 0.02f);
    Destroy(&arm->GetGameObject());
    Step(5);
    // The count equals the earlier one although the arm is gone, because the fixed body appeared
    // when the hinge was pinned to the world.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), bodies - 1);  // only the world's fixed body is left
}

TEST_F(JointTest, JointBreaksUnderTooMuchForce) {
    Rigidbody2D* hook = DynamicBox("Hook", {0, 0}, {0.2f, 0.2f});
    hook->SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D* weight = DynamicBox("Weight", {0, -1}, {0.5f, 0.5f});
    weight->SetMass(10.0f);
    auto* joint = weight->GetGameObject().AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(hook);
    joint->SetBreakForce(50.0f);  // the weight pulls with about 98
    Step(3);
    // Breaking removes the component from its object, so a pointer such as joint must not be used
    // after these steps.
    EXPECT_EQ(weight->GetComponent<FixedJoint2D>(), nullptr);
    Run(0.5f);
    // Held, the weight would still be at -1; half a second of falling takes it beyond -2.
    EXPECT_LT(weight->GetTransform().Position().y, -1.5f);
}

}  // namespace
}  // namespace dh::test
