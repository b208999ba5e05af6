/*
 * Exercises the helpers that turn a jointed arm into a loose ragdoll part: one kicks it for a
 * while, one narrows its joint limits, one ties a sprite to its body, and the posture types store
 * and apply poses. The tests share the arm, torso and hinge of the fixture, with gravity off so
 * that motion comes from the helper under test. The sprite tests add a walker whose height above
 * the floor becomes the vertical offset between body and drawing; there Enable comes first, then
 * Follow, then Disable. Some tests destroy or disable the hinge, because the helpers must cope
 * with losing it.
 */
#include <cmath>

#include "gore/splicing/DeadZombieBodyPosture.h"
#include "gore/splicing/MuscleJointLimits.h"
#include "gore/splicing/MuscleTimeReflex.h"
#include "gore/splicing/RigidbodyRender.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "tests/gore/SplicingFixture.h"

namespace dh::test {
namespace {

class SplicingRecordsTest : public SplicingFixture {
protected:
    // The base set-up goes first, so the zero gravity written after it is what each test starts
    // from.
    void SetUp() override {
        SplicingFixture::SetUp();
        Physics2D::SetGravity({0, 0});
    }
};

TEST_F(SplicingRecordsTest, ReflexKicksTheBodyUntilItsTimeRunsOut) {
    Random::InitState(7);
    // Both times are drawn at random on construction, so the checks below are ranges; the seed
    // only makes the run repeatable.
    MuscleTimeReflex reflex(*armHinge);
    ASSERT_EQ(reflex.body.Get(), arm);
    EXPECT_GE(reflex.timeReflex, 0.5f);
    EXPECT_LE(reflex.timeReflex, 6.0f);
    EXPECT_GE(reflex.sizeTimeStep, 0.2f);
    EXPECT_LE(reflex.sizeTimeStep, 0.5f);
    Step();
    float fastest = 0.0f;
    int updates = 0;
    // The cap of 400 keeps the loop finite if the reflex never ends. It lies above the 301 checked
    // below, so reaching it still fails the test.
    while (reflex.UpdateReflex(0.02f) && updates < 400) {
        Step();
        fastest = std::max(fastest, std::fabs(arm->AngularVelocity()));
        ++updates;
    }
    EXPECT_GT(fastest, 1.0f);
    EXPECT_LT(updates, 301);  // at most 6 seconds of 0.02
    EXPECT_EQ(reflex.timeReflex, 0.0f);
    EXPECT_FALSE(reflex.UpdateReflex(0.02f));
}

TEST_F(SplicingRecordsTest, ReflexOnARemovedJointReportsFalseAndNeverKicks) {
    MuscleTimeReflex reflex(*armHinge);
    // The reflex outlives its joint here. The update must notice that, return false and zero the
    // remaining time instead of touching the joint.
    dh::Destroy(armHinge);
    Step();
    EXPECT_FALSE(reflex.UpdateReflex(0.02f));
    EXPECT_EQ(reflex.timeReflex, 0.0f);
    Step(5);
    EXPECT_EQ(arm->AngularVelocity(), 0.0f);
}

TEST_F(SplicingRecordsTest, ReflexOnADisabledJointStops) {
    MuscleTimeReflex reflex(*armHinge);
    // No step runs between disabling and updating, so the update itself has to look at the joint's
    // enabled state.
    armHinge->SetEnabled(false);
    EXPECT_FALSE(reflex.UpdateReflex(0.02f));
    reflex.Destroy();
    EXPECT_FALSE(reflex.body);
    EXPECT_FALSE(reflex.joint);
}

// One arm angle with the limits set before the muscle is built and the limits the hinge should
// hold afterwards.
struct LimitsCase {
    float armRotation;
    JointAngleLimits2D authored;
    JointAngleLimits2D expectedOnJoint;
};

TEST_F(SplicingRecordsTest, JointsStiffenAtTheirAngleOfDeathWithinTheirRange) {
    // The limits shrink to one degree starting at r when r lies in the range: arm 10 gives r = -10
    // and -10..-9, arm -20 gives r = 20 and 20..21. Arm 50 gives r = -50, outside -30..30, so
    // nothing narrows. The first case is authored in reverse order to show that the bounds get
    // sorted.
    const LimitsCase cases[] = {
        {10.0f, {30, -30}, {-10, -9}},  // r = torso - arm = -10, inside
        {-20.0f, {-30, 30}, {20, 21}},
        {50.0f, {-30, 30}, {-30, 30}},  // outside: the authored range stays
    };
    for (const LimitsCase& c : cases) {
        arm->GetTransform().SetRotation(c.armRotation);
        armHinge->SetLimits(c.authored);
        // Construction does the work: it keeps the sorted authored range in the record and writes
        // the narrowed one to the hinge.
        MuscleJointLimits muscle(*armHinge);
        EXPECT_EQ(muscle.limits.min, std::min(c.authored.min, c.authored.max));
        EXPECT_EQ(muscle.limits.max, std::max(c.authored.min, c.authored.max));
        EXPECT_NEAR(armHinge->Limits().min, c.expectedOnJoint.min, 1e-3f) << c.armRotation;
        EXPECT_NEAR(armHinge->Limits().max, c.expectedOnJoint.max, 1e-3f) << c.armRotation;
        // Reset writes back the sorted range, so the first case ends as -30..30 and not as the
        // authored 30..-30.
        muscle.ResetLimits();
        EXPECT_EQ(armHinge->Limits().min, muscle.limits.min);
        EXPECT_EQ(armHinge->Limits().max, muscle.limits.max);
    }
}

TEST_F(SplicingRecordsTest, ResetLimitsAfterTheJointIsGoneDoesNothing) {
    MuscleJointLimits muscle(*armHinge);
    dh::Destroy(armHinge);
    Step();
    EXPECT_FALSE(muscle.joint);
    // There is nothing to compare afterwards; the test passes if the call returns without using
    // the lost joint.
    muscle.ResetLimits();
}

// Adds a walker at height 2 with a sprite child placed in world coordinates at (3, 3), turned by
// 20 degrees, and separate parents for the released body and its drawing.
class RigidbodyRenderTest : public SplicingRecordsTest {
protected:
    void SetUp() override {
        SplicingRecordsTest::SetUp();
        walker = GameObject::Create("Walker");
        walker->GetTransform().SetPosition({0, 2});
        GameObject* sprite = GameObject::Create("ArmSprite", &walker->GetTransform());
        sprite->GetTransform().SetPosition({3, 3, 0.5f});
        sprite->GetTransform().SetRotation(20);
        renderer = sprite->AddComponent<SpriteRenderer>();
        // Hinge, simulation and collider start switched off, so a test that finds the last two on
        // knows that Enable did it.
        armHinge->SetEnabled(false);
        arm->SetSimulated(false);
        arm->GetGameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
        renderParent = GameObject::Create("Renders");
        bodyParent = GameObject::Create("Bodies");
    }

    GameObject* walker = nullptr;
    SpriteRenderer* renderer = nullptr;
    GameObject* renderParent = nullptr;
    GameObject* bodyParent = nullptr;
};

TEST_F(RigidbodyRenderTest, ReleasedPartIsSimulatedOnTheFloorAndItsRendererFollowsAbove) {
    RigidbodyRender part(*arm, *renderer, walker->GetTransform(), 0.0f);
    EXPECT_EQ(part.slideRagdoll.y, 2.0f);
    ASSERT_EQ(part.collidersBody.size(), 1u);

    walker->GetTransform().SetPosition({0, 2.5f});  // the zombie climbed; the slide follows
    // The slide is the walker's height less the floor: 2 - 0 at construction, measured again here
    // as 2.5 - 0. With the old value the body would be placed at 3.5 - 2 = 1.5 instead of 1.0.
    part.Enable(&renderParent->GetTransform(), &bodyParent->GetTransform());
    EXPECT_EQ(part.slideRagdoll.y, 2.5f);
    EXPECT_TRUE(arm->IsSimulated());
    EXPECT_TRUE(part.collidersBody[0]->IsEnabled());
    EXPECT_EQ(arm->GetGameObject().Name(), "Walker.body.Arm");
    EXPECT_EQ(renderer->GetGameObject().Name(), "ArmSprite.spr");
    EXPECT_EQ(arm->GetGameObject().Parent(), bodyParent);
    EXPECT_EQ(renderer->GetGameObject().Parent(), renderParent);
    EXPECT_NEAR(arm->GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(arm->GetTransform().Position().y, 1.0f, 1e-4f);  // drawn at 3.5, 2.5 above the floor
    EXPECT_NEAR(arm->GetTransform().Rotation(), 20.0f, 1e-3f);

    // Gravity returns only after the placement checks, so that the body has something to fall
    // under.
    Physics2D::SetGravity({0, -9.81f});
    Step(10);
    // The drawing moves only when Follow is called: it takes the body's position, adds the slide
    // to y and keeps its own z.
    part.Follow();
    const Vector3 drawn = renderer->GetTransform().Position();
    EXPECT_LT(arm->Position().y, 0.9f);
    EXPECT_NEAR(drawn.x, arm->Position().x, 1e-4f);
    EXPECT_NEAR(drawn.y, arm->Position().y + 2.5f, 1e-4f);
    EXPECT_NEAR(drawn.z, 0.5f, 1e-4f);

    part.Disable();
    EXPECT_FALSE(arm->IsSimulated());
    EXPECT_FALSE(part.collidersBody[0]->IsEnabled());
    // A part no longer simulated is left where it is.
    renderer->GetTransform().SetPosition({9, 9});
    part.Follow();
    EXPECT_EQ(renderer->GetTransform().Position().x, 9.0f);
}

// A part drawn at 20 degrees hands that angle to its body, but one drawn at 170 with a working
// hinge does not: it gets the torso's 10 + 45 = 55.
TEST_F(RigidbodyRenderTest, UpsideDownHingedPartTakesItsParentsTurnPlus45) {
    // The set-up disabled the hinge, and this case needs the part to count as hinged.
    armHinge->SetEnabled(true);
    renderer->GetTransform().SetRotation(170);
    torso->GetTransform().SetRotation(10);
    RigidbodyRender part(*arm, *renderer, walker->GetTransform(), 0.0f);
    part.Enable(&renderParent->GetTransform(), &bodyParent->GetTransform());
    EXPECT_NEAR(arm->GetTransform().Rotation(), 55.0f, 1e-3f);
}

TEST_F(RigidbodyRenderTest, FreePartSpinsNoFasterThan45) {
    // The step completes the removal before the part is built, so the arm counts as free and its
    // 500 is cut to 45.
    dh::Destroy(armHinge);
    Step();
    arm->SetAngularVelocity(500);
    RigidbodyRender part(*arm, *renderer, walker->GetTransform(), 0.0f);
    part.Enable(&renderParent->GetTransform(), &bodyParent->GetTransform());
    EXPECT_NEAR(arm->AngularVelocity(), 45.0f, 1e-3f);
}

TEST_F(SplicingRecordsTest, PostureRecordsPositionAndFlooredRotation) {
    Transform& t = arm->GetTransform();
    t.SetLocalPosition({1.5f, -2.0f, 3.0f});
    // The angle is stored in z, floored to hundredths: 12.3456 becomes 1234.56, then 1234, then
    // 12.34. The local z of 3 is not recorded.
    t.SetLocalRotation(12.3456f);
    TransformBodyPosture posture;
    posture.Record(t);
    EXPECT_EQ(posture.name, "Arm");
    EXPECT_EQ(posture.transform.x, 1.5f);
    EXPECT_EQ(posture.transform.y, -2.0f);
    EXPECT_NEAR(posture.transform.z, 12.34f, 1e-4f);
}

TEST_F(SplicingRecordsTest, DeadBodyTakesOneOfItsPosturesAtRandomAndDropsThemAll) {
    GameObject* prop = GameObject::Create("Prop");
    GameObject* leg = GameObject::Create("Leg", &prop->GetTransform());
    GameObject::Create("Other", &prop->GetTransform())->GetTransform().SetLocalPosition({7, 7});
    const TransformBodyPosture a{"Leg", {1, 2, 30}};
    const TransformBodyPosture b{"Leg", {-1, -2, -30}};
    // An entry may name the object that carries the component, not just a child. Only the first
    // list has one, so the root's angle tells which list was applied.
    const TransformBodyPosture root{"Prop", {0.5f, 0.5f, 5}};
    for (const auto& postures : {std::vector{a, root}, std::vector{b}}) {
        // The fields are filled in after the component is added, so the choice has to wait for the
        // step.
        auto* p = prop->AddComponent<DeadZombieBodyPosture>();
        p->positions = postures;
        p->selectRandom = true;
    }
    Step();
    const Vector3 at = leg->GetTransform().LocalPosition();
    // The choice is not seeded, so either pose passes, but it must be taken whole: a mix of the
    // two fails.
    const bool tookA = at.x == 1.0f && at.y == 2.0f && leg->GetTransform().LocalRotation() == 30.0f;
    const bool tookB = at.x == -1.0f && at.y == -2.0f && leg->GetTransform().LocalRotation() == -30.0f;
    EXPECT_TRUE(tookA || tookB);
    EXPECT_EQ(prop->GetTransform().LocalRotation(), tookA ? 5.0f : 0.0f);
    EXPECT_EQ(prop->GetTransform().Find("Other")->LocalPosition().x, 7.0f);
    EXPECT_TRUE(prop->GetComponents<DeadZombieBodyPosture>().empty());
}

TEST_F(SplicingRecordsTest, DeadBodyWithoutRandomChoiceKeepsItsPose) {
    GameObject* prop = GameObject::Create("Prop");
    GameObject* leg = GameObject::Create("Leg", &prop->GetTransform());
    // With selectRandom left at its default the step changes nothing and the component stays, so
    // the pose can still be applied by hand.
    auto* p = prop->AddComponent<DeadZombieBodyPosture>();
    p->positions = {{"Leg", {1, 2, 30}}};
    Step();
    EXPECT_EQ(leg->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(p);
    p->TransformBody();
    EXPECT_EQ(leg->GetTransform().LocalPosition().x, 1.0f);
    EXPECT_EQ(leg->GetTransform().LocalRotation(), 30.0f);
}

}  // namespace
}  // namespace dh::test
