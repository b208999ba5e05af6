/*
 * Launches blood drops from a template, lets them fall to a floor at height zero, and checks that
 * the splat left there matches the animation frame on which the drop stopped. SetUp copies the
 * template out of the walker's wound, SourceOfBlood::GetDropsList supplies drops made from it, and
 * FrameOf turns a shown sprite back into a frame index. That index links the two halves: it is
 * also the position of the expected splat in the drop's sprites.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/AnimatorSprite.h"
#include "app/Modules.h"
#include "gore/blood/Blood.h"
#include "gore/blood/SourceOfBlood.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// The drop that the shipped walker's wounds bleed: its flip-book of two four-frame
// animations and its four floor splats, one per frame.
class BloodDropAnimationTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterAllTypes();
        const auto* walker = AssetStore::Load<GameObject>("templates/zombies/walker");
        ASSERT_NE(walker, nullptr);
        const auto* wound = walker->GetComponentInChildren<SourceOfBlood>(true);
        ASSERT_NE(wound, nullptr);
        ASSERT_TRUE(wound->drops);
        // The tests work on an instance, so shrinking its splat list later leaves the loaded
        // walker template as it was.
        dropTemplate = Instantiate(wound->drops->GetGameObject())->GetComponent<Blood>();
        ASSERT_NE(dropTemplate, nullptr);
        ASSERT_EQ(dropTemplate->sprites.size(), 4u);
        ASSERT_GT(dropTemplate->maxDistSpeed, 0.0f) << "landed drops crowd no spot without a radius";
    }

    // The index of `sprite` in the frames of `animation`, -1 when it is none of them.
    static int FrameOf(const AnimationSprite& animation, const Sprite* sprite) {
        for (int i = 0; i < animation.FrameCount(); ++i)
            if (animation.frames[static_cast<std::size_t>(i)].Get() == sprite) return i;
        return -1;
    }

    Blood* dropTemplate = nullptr;
};

TEST_F(BloodDropAnimationTest, EachDropPlaysARandomAnimationAtARandomSpeedAndLandsOnItsLastFrame) {
    std::vector<Blood*> drops;
    std::set<std::string> animationsSeen;
    std::set<int> speedsSeen;
    for (int i = 0; i < 10; ++i) {
        auto* drop = dynamic_cast<Blood*>(SourceOfBlood::GetDropsList(*dropTemplate));
        ASSERT_NE(drop, nullptr);
        drop->GetTransform().SetPosition({static_cast<float>(i), 1.0f});
        drop->SetFloor(0.0f);
        // The first argument cycles through 0, 1, 2 and 3, so that the ten drops do not all fly
        // alike.
        drop->SetMove(static_cast<float>(i % 4), 90.0f);
        const auto* animator = drop->GetComponent<AnimatorSprite>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->IsEnabled());
        EXPECT_TRUE(animator->IsPlaying());
        EXPECT_GE(animator->speed, 20);
        EXPECT_LE(animator->speed, 29);
        // No step has run since the launch, so the first frame must still be showing.
        EXPECT_EQ(FrameOf(animator->currentAnimation, drop->render->GetSprite()), 0) << "played from its first frame";
        animationsSeen.insert(animator->currentAnimation.name);
        speedsSeen.insert(animator->speed);
        drops.push_back(drop);
    }
    // Equality demands that both names turn up among the ten drops and that no other name does.
    EXPECT_EQ(animationsSeen, (std::set<std::string>{"tumble", "stretch"}));
    EXPECT_GT(speedsSeen.size(), 1u);

    // A hundred steps of 0.02 make two seconds, by which time all ten drops must have landed and
    // switched themselves off.
    Step(100, 0.02f);
    std::set<int> lastFrames;
    for (const Blood* drop : drops) {
        const auto* animator = drop->GetComponent<AnimatorSprite>();
        EXPECT_FALSE(drop->IsEnabled());
        EXPECT_FALSE(animator->IsEnabled());
        EXPECT_FALSE(animator->IsPlaying());
        ASSERT_TRUE(drop->ShowsSplat());
        const int last = FrameOf(animator->currentAnimation, drop->render->GetSprite());
        // Stops here on -1, which the cast to size_t below would turn into a huge index.
        ASSERT_GE(last, 0);
        EXPECT_EQ(drop->renderOnFloor->GetSprite(), drop->sprites[static_cast<std::size_t>(last)].Get());
        lastFrames.insert(last);
    }
    // Drops of different flight times stop on different frames.
    EXPECT_GT(lastFrames.size(), 1u);
}

TEST_F(BloodDropAnimationTest, AFrameBeyondTheSplatsShowsTheLastSplat) {
    // Two splats leave only indices 0 and 1 for a four-frame animation. The list is cut before the
    // drop is made, so that the drop carries the short one.
    dropTemplate->sprites.resize(2);
    auto* drop = dynamic_cast<Blood*>(SourceOfBlood::GetDropsList(*dropTemplate));
    ASSERT_NE(drop, nullptr);
    auto* animator = drop->GetComponent<AnimatorSprite>();
    animator->GotoAndPlay(4);
    // Starting a hundredth above the floor, it lands within the two steps below, before the
    // animation has had long to move on.
    drop->GetTransform().SetPosition({0, 0.01f});
    drop->SetFloor(0.0f);
    Step(2, 0.02f);
    ASSERT_TRUE(drop->ShowsSplat());
    EXPECT_EQ(drop->renderOnFloor->GetSprite(), drop->sprites[1].Get());
}

}  // namespace
}  // namespace dh::test
