/*
 * Checks rigid bodies and box colliders by stepping a world and comparing the result with motion
 * worked out by hand, then by moving, switching off and destroying them. State flows both ways: a
 * step writes each simulated body's pose to its object's transform, and a transform changed by the
 * test is taken over by the body. Run() advances by seconds in fixed steps of 0.02 s and Step() by
 * frames. Overlap queries, raycasts and the body count show what the physics world holds at that
 * moment.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace dh::test {
namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, BodyFallsUnderGravityAndItsTransformFollows) {
    Rigidbody2D* body = DynamicBox("Crate", {0, 10}, {1, 1});
    Run(1.0f);
    // 50 semi-implicit Euler steps of 0.02 s: 10 - 9.81 * 0.02^2 * (50 * 51 / 2).
    EXPECT_NEAR(body->GetTransform().Position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
    // 50 steps of 0.02 s make one second, so the speed equals the gravity.
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, body->Position().y);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().x, 0.0f);
}

TEST_F(BodyTest, BodyComesToRestOnStaticGround) {
    StaticBox("Floor", {0, -0.5f}, {20, 1});
    Rigidbody2D* body = DynamicBox("Crate", {0, 3}, {1, 1});
    Run(3.0f);
    // The floor is centred at -0.5 and 1 high, so its top is at 0 and a crate of height 1 rests
    // with its centre at 0.5. The tolerance allows for the small overlap or gap a contact solver
    // leaves.
    EXPECT_NEAR(body->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyTest, KinematicAndNotSimulatedBodiesIgnoreGravity) {
    Rigidbody2D* kinematic = DynamicBox("Kinematic", {0, 5}, {1, 1});
    // Three separate ways to escape gravity: kinematic, not simulated, and a gravity scale of
    // zero.
    kinematic->SetKinematic(true);
    Rigidbody2D* off = DynamicBox("Off", {3, 5}, {1, 1});
    off->SetSimulated(false);
    Rigidbody2D* light = DynamicBox("Light", {6, 5}, {1, 1});
    light->SetGravityScale(0.0f);
    Run(1.0f);
    for (Rigidbody2D* b : {kinematic, off, light}) EXPECT_FLOAT_EQ(b->GetTransform().Position().y, 5.0f);
    // Switched back on, the body falls from where it was.
    off->SetSimulated(true);
    // 25 steps from rest give 5 - 9.81 * 0.0004 * 325, about 3.7, so the limit of 4 proves a real
    // fall.
    Run(0.5f);
    EXPECT_LT(off->GetTransform().Position().y, 4.0f);
}

// A body that is switched off is not read while off; switched on, it stands where its
// object was carried meanwhile, for the very next query as for the next step.
TEST_F(BodyTest, ASwitchedOffBodyTakesItsObjectsPoseWhenSwitchedOn) {
    GameObject* carrier = Object("Carrier", {0, 0});
    GameObject* part = Object("Part", {0, 5}, &carrier->GetTransform());
    part->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* body = part->AddComponent<Rigidbody2D>();
    // Without gravity, the carrier is the one thing that can change where the part stands.
    body->SetGravityScale(0.0f);
    body->SetSimulated(false);
    Run(0.1f);
    ASSERT_TRUE(Physics2D::OverlapPointAll({0, 5}, ~0u).empty()) << "off: met by nothing";
    Physics2D::OverlapPointAll({0, 0}, ~0u);  // the first query after the step reads the transforms
    // The part's own local position is not touched; it moves from (0, 5) to (8, 5) through its
    // parent.
    carrier->GetTransform().SetPosition({8, 0, 0});
    body->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({8, 5}, ~0u).size(), 1u);
    EXPECT_FLOAT_EQ(body->Position().x, 8.0f);
    // The step writes the body's pose back to the transform, so a stale pose in the body would
    // pull the part back to x = 0.
    Run(0.1f);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().x, 8.0f);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 5.0f);
}

// A collider below a switched-off body may be moved on it meanwhile; it is met where it
// now is as soon as the body is back on, before any step.
TEST_F(BodyTest, AColliderMovedOnASwitchedOffBodyIsMetWhereItIsOnceSwitchedOn) {
    GameObject* part = Object("Part", {0, 5});
    auto* body = part->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // The hand has a collider but no rigid body, so its box belongs to the body of the part above
    // it. The position given is in world space, which makes the local offset (2, 0).
    GameObject* hand = Object("Hand", {2, 5}, &part->GetTransform());
    hand->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    Run(0.02f);
    ASSERT_EQ(Physics2D::OverlapPointAll({2, 5}, ~0u).size(), 1u);
    body->SetSimulated(false);
    Run(0.1f);
    Physics2D::OverlapPointAll({0, 0}, ~0u);  // the first query after the step reads the transforms
    // Local (-3, 0) below a part at (0, 5) is (-3, 5) in the world, the point queried next.
    hand->GetTransform().SetLocalPosition({-3, 0, 0});
    body->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({-3, 5}, ~0u).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPointAll({2, 5}, ~0u).empty());
}

TEST_F(BodyTest, MassIsTheBodysOwnAndCollidersPlaceTheCentreOfMass) {
    Rigidbody2D* body = DynamicBox("Lopsided", {2, 0}, {2, 2});
    // The offset moves the box centre to 2 + 1 = 3, and the centre of mass goes with it. The mass
    // stays at what SetMass gave, whatever the collider's size.
    body->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
    body->SetMass(3.0f);
    body->SetGravityScale(0.0f);
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    EXPECT_NEAR(body->WorldCenterOfMass().x, 3.0f, 1e-5f);
    // An impulse changes the velocity by impulse / mass.
    body->AddForce({6, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
    // A force acts over the next step.
    body->SetVelocity({0, 0});
    body->AddForce({30, 0});
    // Unlike the impulse, a plain force is only stored here; the velocity changes when the step
    // applies it for 0.02 s, giving 30 / 3 * 0.02 = 0.2.
    EXPECT_FLOAT_EQ(body->Velocity().x, 0.0f);
    Step();
    EXPECT_NEAR(body->Velocity().x, 30.0f / 3.0f * 0.02f, 1e-5f);
}

TEST_F(BodyTest, SwitchedOffColliderLeavesTheCentreOfMass) {
    Rigidbody2D* body = DynamicBox("Torso", {0, 0}, {1, 1});
    body->SetGravityScale(0.0f);
    GameObject* arm = Object("Arm", {2, 0}, &body->GetTransform());
    auto* armBox = arm->AddComponent<BoxCollider2D>();
    armBox->SetSize({1, 1});
    // Two equal boxes at x = 0 and x = 2 balance at 1. With the arm's box off, only the torso's at
    // 0 counts, while the mass stays 1 throughout.
    EXPECT_NEAR(body->WorldCenterOfMass().x, 1.0f, 1e-5f);
    armBox->SetEnabled(false);
    EXPECT_NEAR(body->WorldCenterOfMass().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(body->Mass(), 1.0f);
    armBox->SetEnabled(true);
    EXPECT_NEAR(body->WorldCenterOfMass().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, ColliderDestroyedWhileSwitchedOffLeavesNothingBehind) {
    BoxCollider2D* post = StaticBox("Post", {0, 0}, {1, 1});
    Rigidbody2D* body = DynamicBox("Torso", {5, 0}, {1, 1});
    GameObject* arm = Object("Arm", {6, 0}, &body->GetTransform());
    auto* armBox = arm->AddComponent<BoxCollider2D>();
    Step();
    // Later counts are compared with this one, so the test does not depend on how many bodies the
    // world starts with.
    const int before = PhysicsWorld::Get().BodyCount();
    post->SetEnabled(false);
    armBox->SetEnabled(false);
    Step();
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), before);  // kept asleep
    Destroy(&post->GetGameObject());
    Destroy(arm);
    Step();
    // Only the post had a body of its own. The arm's box was attached to the torso's body, which
    // is still there, so the count drops by one and not by two.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), before - 1);
    // The body's own end finds no fixture of the arm left to report.
    Destroy(&body->GetGameObject());
    Step();
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), before - 2);
    EXPECT_FALSE(Physics2D::OverlapPoint({6, 0}));
}

TEST_F(BodyTest, TorquesAndAngularVelocityAreInDegrees) {
    Rigidbody2D* body = DynamicBox("Wheel", {0, 0}, {1, 1});
    body->SetGravityScale(0.0f);
    // With angular drag, the turn after one second would fall short of the full 90 degrees.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    EXPECT_NEAR(body->AngularVelocity(), 90.0f, 1e-3f);
    Run(1.0f);
    EXPECT_NEAR(body->Rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(body->GetTransform().Rotation(), 90.0f, 0.01f);
    body->SetAngularVelocity(0.0f);
    const float inertia = body->Inertia();
    ASSERT_GT(inertia, 0.0f);
    body->AddTorque(10.0f, ForceMode2D::Impulse);
    // The change is impulse divided by inertia and is read directly in degrees per second, with no
    // conversion from radians.
    EXPECT_NEAR(body->AngularVelocity(), 10.0f / inertia, 1e-2f);
}

TEST_F(BodyTest, ForceAtAPointOffTheCentreSpinsTheBody) {
    Rigidbody2D* body = DynamicBox("Board", {0, 0}, {2, 0.2f});
    body->SetGravityScale(0.0f);
    // An upward push of 1 at x = 1 gives a torque of 1 * 1, which is positive. The linear velocity
    // is the same as for a push through the centre: 1 / mass 1.
    body->AddForceAtPosition({0, 1}, {1, 0}, ForceMode2D::Impulse);
    EXPECT_GT(body->AngularVelocity(), 0.0f);  // counter-clockwise
    EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
}

TEST_F(BodyTest, MovedTransformTeleportsTheBody) {
    Rigidbody2D* body = DynamicBox("Crate", {0, 0}, {1, 1});
    body->SetGravityScale(0.0f);
    // This step brings body and transform into agreement first, so the next one has to notice a
    // later change to the transform.
    Step();
    body->GetTransform().SetPosition({5, 7});
    body->GetTransform().SetRotation(30.0f);
    Step();
    EXPECT_NEAR(body->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body->Position().y, 7.0f, 1e-5f);
    EXPECT_NEAR(body->Rotation(), 30.0f, 1e-4f);
}

TEST_F(BodyTest, MovePositionDrivesAKinematicBodyThroughOneStep) {
    Rigidbody2D* body = DynamicBox("Lift", {0, 0}, {1, 1});
    body->SetKinematic(true);
    // To arrive in one step of 0.02 s the body must move at (25, 50) units per second; that speed
    // must not carry over into the second step.
    body->MovePosition({0.5f, 1});
    Step();
    EXPECT_NEAR(body->GetTransform().Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->GetTransform().Position().y, 1.0f, 1e-4f);
    Step();
    EXPECT_NEAR(body->GetTransform().Position().x, 0.5f, 1e-4f);  // the move lasted one step
}

TEST_F(BodyTest, BodyUnderAMirroredParentTurnsTheWayItIsDrawn) {
    GameObject* flipped = Object("Flipped", {0, 0});
    // Under a negative x scale, a turn of the local angle one way is drawn the other way, so the
    // body's angle cannot simply be copied into the local rotation.
    flipped->GetTransform().SetLocalScale({-1, 1});
    GameObject* o = Object("Arm", {1, 0}, &flipped->GetTransform());
    o->AddComponent<BoxCollider2D>();
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(45.0f);
    Run(1.0f);
    // The drawn x axis of the object must have turned with the body.
    const Transform& t = o->GetTransform();
    // Subtracting the transformed origin leaves only the direction of the object's x axis as
    // drawn, mirroring included.
    const Vector2 axis = t.TransformPoint({1, 0}) - t.TransformPoint({0, 0});
    const float drawn = std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
    // DeltaAngle compares around the circle, so 180 and -180 count as the same angle.
    EXPECT_NEAR(Mathf::DeltaAngle(drawn, body->Rotation()), 0.0f, 0.05f);
    EXPECT_NEAR(t.Position().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, ChildBodyOfAMovingBodyEndsWhereItsOwnBodyIs) {
    Rigidbody2D* parent = DynamicBox("Torso", {0, 10}, {1, 1});
    GameObject* child = Object("Arm", {3, 10}, &parent->GetTransform());
    child->AddComponent<BoxCollider2D>();
    auto* arm = child->AddComponent<Rigidbody2D>();
    // The arm's own body has no reason to move, while its parent falls about 5 units and turns.
    // The hierarchy alone would carry the child along, so its transform must be set from its own
    // body after the parent has moved.
    arm->SetGravityScale(0.0f);
    parent->SetAngularVelocity(90.0f);
    Run(1.0f);
    EXPECT_LT(parent->GetTransform().Position().y, 6.0f);
    // Gravity does not turn the torso; the margin below 90 degrees leaves room for angular drag.
    EXPECT_GT(parent->GetTransform().Rotation(), 80.0f);
    const Transform& t = child->GetTransform();
    EXPECT_NEAR(t.Position().y, 10.0f, 1e-3f);
    EXPECT_NEAR(t.Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(t.Rotation(), 0.0f, 1e-3f);
    EXPECT_NEAR(arm->Rotation(), 0.0f, 1e-3f);
}

TEST_F(BodyTest, DestroyedBodyLeavesNoBox2DBody) {
    Rigidbody2D* body = DynamicBox("Crate", {0, 0}, {1, 1});
    StaticBox("Floor", {0, -2}, {4, 1});
    Step();
    const int before = PhysicsWorld::Get().BodyCount();
    Destroy(&body->GetGameObject());
    // Until the end of the frame the object still takes part.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), before);
    EXPECT_TRUE(Physics2D::Raycast({-5, 0}, {1, 0}));
    // The end of this frame carries out the destruction; from then on neither the count nor a ray
    // finds the crate.
    Step();
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), before - 1);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    // More steps follow so that anything still referring to the removed body would be used.
    Step(10);
}

TEST_F(BodyTest, DestroyedComponentFreesItsCollidersToBeStatic) {
    Rigidbody2D* body = DynamicBox("Crate", {0, 5}, {1, 1});
    Step();
    // Only the component is destroyed; the object and its box remain and are looked up again by
    // name.
    Destroy(body);
    Step();
    auto* box = GameObject::Find("Crate")->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    // The crate has already fallen a little before its body went, so the height is read here and
    // not assumed to be 5.
    const float before = box->GetTransform().Position().y;
    Run(0.5f);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, before);
    // The box must still be found by queries, which shows that it did not vanish together with the
    // body.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, before}));
}

TEST_F(BodyTest, SceneLoadStartsAFreshWorldAndKeepsSurvivors) {
    Rigidbody2D* kept = DynamicBox("Kept", {0, 0}, {1, 1});
    kept->SetGravityScale(0.0f);
    kept->SetVelocity({1, 0});
    // Marks the object to outlive the scene load below; "Dropped" is left unmarked and goes with
    // the old scene.
    DontDestroyOnLoad(kept->GetGameObject());
    DynamicBox("Dropped", {5, 0}, {1, 1});
    Step();
    ASSERT_TRUE(world->LoadSceneFromJson("next", nlohmann::json::parse(R"({"objects": []})"), "next.json"));
    Step();
    // The new scene has no objects, so the one body left belongs to the survivor.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), 1);
    // The velocity set before the load must still be there, so the survivor's motion is carried
    // over and not only its place.
    EXPECT_NEAR(kept->Velocity().x, 1.0f, 1e-5f);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint(kept->Position()));
}

}  // namespace
}  // namespace dh::test
