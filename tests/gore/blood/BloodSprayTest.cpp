/*
 * Checks the animated spray from launch to landing. A hit throws it along the surface normal, it
 * then moves by a displacement per frame while its animation plays, and on reaching the floor it
 * hides itself and shows the smear that belongs to the animation frame last seen. OnGetDrops
 * launches it without a hit, and SetObjectMove lets it inherit the motion of another object. The
 * last test covers its pool, which does not depend on the hit effects option.
 */
#include <cmath>

#include "gore/blood/BloodLimits.h"
#include "gore/blood/BloodSpray.h"
#include "gore/blood/SourceOfBlood.h"
#include "tests/gore/blood/ParticleFixture.h"

namespace dh::test {
namespace {

class BloodSprayTest : public ParticleFixture {
protected:
    // A spray with a floor smear per animation frame.
    BloodSpray* Spray(int frames, int smears) {
        // The spray comes back inactive, so tests that fly it activate it first. The number of
        // smears is separate from the number of frames, so a test can supply fewer of them.
        BloodSpray* spray = Animated<BloodSpray>("Spray", frames, 30);
        GameObject* smear = GameObject::Create("Smear", &spray->GetTransform());
        spray->renderOnFloor = smear->AddComponent<SpriteRenderer>();
        for (int s = 0; s < smears; ++s) spray->floorSprites.emplace_back(Frame("smear_" + std::to_string(s)));
        return spray;
    }
};

TEST_F(BloodSprayTest, ThrownAlongTheNormalItFallsWithGrowingSpeedPerFrame) {
    MakeBody({0, 1}, 0.0f);
    BloodSpray* spray = Spray(6, 6);
    spray->impulse = 0.05f;
    spray->gravity = {0, -2};
    spray->GetGameObject().SetActive(true);
    spray->OnEffectHitBullet(Hit({0, 1}, {1, 0}));
    EXPECT_FLOAT_EQ(spray->move.x, 0.05f);
    EXPECT_FLOAT_EQ(spray->move.y, 0.0f);
    EXPECT_FLOAT_EQ(spray->GetTransform().Rotation(), 0.0f);
    EXPECT_FLOAT_EQ(spray->floor, 0.0f);  // the body's feet

    // A displacement per frame: the same step whatever the frame time, the fall growing
    // with the time since launch.
    Step(1, 0.02f);
    // The full 0.05 is added in one frame, not 0.05 x 0.02. The fall is gravity x time since
    // launch: -2 x 0.02 = -0.04, which gives y = 0.96.
    EXPECT_NEAR(spray->GetTransform().Position().x, 0.05f, 1e-5f);
    EXPECT_NEAR(spray->GetTransform().Position().y, 1.0f - 2.0f * 0.02f, 1e-5f);
    Step(1, 0.02f);
    EXPECT_NEAR(spray->GetTransform().Position().x, 0.10f, 1e-5f);
    // In the second frame the time since launch is 0.04 s, so the fall is 0.08 and y goes from
    // 0.96 to 0.88.
    EXPECT_NEAR(spray->GetTransform().Position().y, 1.0f - 2.0f * 0.02f - 2.0f * 0.04f, 1e-5f);
}

TEST_F(BloodSprayTest, LandingStopsEverythingAndLeavesTheSmearOfTheFrameShown) {
    MakeBody({0, 1}, 0.0f);
    BloodSpray* spray = Spray(6, 6);
    spray->impulse = 0.02f;
    spray->gravity = {0, -1};
    spray->GetGameObject().SetActive(true);
    // The normal has length 1 but is tilted, so the spray starts out turned. That gives the later
    // check for zero rotation something to prove.
    spray->OnEffectHitBullet(Hit({0, 1}, {0.6f, 0.8f}));
    AnimatorSprite* animator = spray->animator.Get();
    ASSERT_NE(animator, nullptr);
    int shown = -1;
    // The loop notes the sprite after every step, so shown ends as the frame visible at landing.
    // The limit of 200 keeps a spray that never lands from hanging the test.
    for (int i = 0; i < 200 && spray->IsEnabled(); ++i) {
        Step(1, 0.02f);
        shown = ShownFrame(*animator, *spray->GetComponent<SpriteRenderer>());
    }
    ASSERT_FALSE(spray->IsEnabled());
    EXPECT_GT(shown, 0);  // it flew long enough to move on in its animation
    // The spray is left where it crossed the floor, a little below 0, and is not moved back up to
    // it.
    EXPECT_LT(spray->GetTransform().Position().y, 0.0f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(spray->GetComponent<SpriteRenderer>()->IsEnabled());
    EXPECT_FLOAT_EQ(spray->GetTransform().LocalRotation(), 0.0f);
    SpriteRenderer* smear = spray->renderOnFloor.Get();
    EXPECT_TRUE(smear->GetGameObject().ActiveInHierarchy());
    // Smears and animation frames are paired by index: landing on frame 3 shows floorSprites[3].
    EXPECT_EQ(smear->GetSprite(), spray->floorSprites[static_cast<std::size_t>(shown)].Get());
    EXPECT_EQ(smear->flipX, spray->GetComponent<SpriteRenderer>()->flipX);

    // Taken again from the pool, the smear goes and the spray flies.
    spray->OnEffectHitBullet(Hit({0, 1}, {0, 1}));
    EXPECT_FALSE(smear->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(spray->IsEnabled());
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(BloodSprayTest, FewerSmearsThanFramesRepeatTheLast) {
    MakeBody({0, 1}, 0.0f);
    BloodSpray* spray = Spray(8, 1);
    spray->impulse = 0.01f;
    spray->gravity = {0, -0.5f};
    spray->GetGameObject().SetActive(true);
    spray->OnEffectHitBullet(Hit({0, 1}, {0, 1}));
    // With this impulse and gravity the fall from height 1 takes about 15 frames, so 150 leave
    // ample room. A frame index beyond the single smear has to end at entry 0.
    Step(150, 0.02f);
    ASSERT_FALSE(spray->IsEnabled());
    EXPECT_EQ(spray->renderOnFloor->GetSprite(), spray->floorSprites[0].Get());
}

TEST_F(BloodSprayTest, MovingObjectAddsItsDisplacementOnce) {
    BloodSpray* spray = Spray(6, 0);
    // A floor this far down keeps the spray from landing while its sideways motion is measured.
    spray->floor = -100.0f;
    spray->GetGameObject().SetActive(true);
    spray->OnGetDrops();
    GameObject* arm = GameObject::Create("Arm");
    spray->SetObjectMove(&arm->GetTransform());
    arm->GetTransform().SetPosition({0.3f, 0.0f, 0.0f});
    Step(1, 0.02f);
    EXPECT_NEAR(spray->move.x, 0.3f, 1e-5f);  // not divided by the frame time
    // This second, larger move of the arm must be ignored. The spray keeps the 0.3 taken from the
    // first one, so after two frames it is at 0.3 + 0.3 = 0.6.
    arm->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Step(1, 0.02f);
    EXPECT_NEAR(spray->move.x, 0.3f, 1e-5f);
    EXPECT_NEAR(spray->GetTransform().Position().x, 0.6f, 1e-5f);
}

TEST_F(BloodSprayTest, SpraysKeepTheirOwnPoolWhenHitEffectsAreOff) {
    BloodLimits::Apply(false, 6);
    BloodSpray* source = Spray(4, 0);
    // The pool has 16 places even with the option off, where the limits for drops and meat are
    // zero.
    EXPECT_EQ(source->GetListObjects().size(), 16u);
    BloodBase* taken = SourceOfBlood::GetDropsList(*source);
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(dynamic_cast<BloodSpray*>(taken), nullptr);
    EXPECT_NE(taken, source);
    EXPECT_TRUE(taken->GetGameObject().ActiveInHierarchy());

    Destroy(&taken->GetGameObject());
    Step(1);
    EXPECT_TRUE(BloodSpray::ListDrops().empty());  // the next scene starts its own
}

}  // namespace
}  // namespace dh::test
