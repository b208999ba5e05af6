/*
 * Checks the easing curves and the life of tweens: sequences, pausing, looping, restarting, dying
 * with the target and shaking. A tween made through Tweens plays by itself as the world steps, and
 * the tests compare the target's values at times worked out beforehand. Steps of 0.02 s are given
 * where the exact time matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class TweenTest : public WorldFixture {
protected:
    void TearDown() override {
        // The Tweener is shared by the whole program, so running tweens are killed while their
        // targets still exist and do not carry over into the next test.
        Tweener::KillAll();
        WorldFixture::TearDown();
    }
    Transform& Made() { return GameObject::Create("target")->GetTransform(); }
};

TEST_F(TweenTest, EasesKeepTheirEndsAndBackOvershoots) {
    for (Ease e : {Ease::Linear, Ease::OutSine, Ease::InOutQuad, Ease::OutCirc, Ease::OutBack, Ease::OutElastic,
                   Ease::InBounce, Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
    // OutBack passes its end value on the way and then returns to it.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
}

TEST_F(TweenTest, SequenceStepsStartFromWhereTheStepBeforeLeftTheValue) {
    Transform& t = Made();
    std::vector<std::string> order;
    auto sequence = Tweens::NewSequence();
    sequence->Append(
        Tweens::Move(t, {0, 100, 0}, 0.2f)->SetEase(Ease::Linear)->OnComplete([&] { order.push_back("move"); }));
    // Joined steps run beside the one appended before. The total is 0.2 + 0.2 + 0.1 = 0.5 s, to
    // which this one adds nothing.
    sequence->Join(Tweens::Scale(t, {2, 2}, 0.1f));
    sequence->Append(Tweens::Move(t, {0, 50, 0}, 0.2f)->SetEase(Ease::Linear));
    sequence->AppendInterval(0.1f);
    sequence->OnComplete([&] { order.push_back("sequence"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
    EXPECT_EQ(Tweener::Count(), 1);  // the steps play through the sequence only

    Step(5, 0.02f);  // 0.1 s: halfway up, scale done
    EXPECT_NEAR(t.LocalPosition().y, 50.0f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-3f);
    Step(6, 0.02f);  // 0.22 s: the second move started at 100
    EXPECT_EQ(order, std::vector<std::string>{"move"});
    // The second move is 0.02 s into its 0.2 s, a tenth of the way from 100 to 50: 100 - 5 = 95.
    EXPECT_NEAR(t.LocalPosition().y, 95.0f, 1e-2f);
    // Now 26 steps have run, 0.52 s, just past the end of the sequence.
    Step(15, 0.02f);
    EXPECT_NEAR(t.LocalPosition().y, 50.0f, 1e-3f);
    EXPECT_EQ(order, (std::vector<std::string>{"move", "sequence"}));
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(Tweener::Count(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Transform& a = Made();
    Transform& b = Made();
    Tweens::Move(a, {10, 0, 0}, 0.1f);
    Tweens::Move(b, {10, 0, 0}, 0.1f)->SetUnscaled();
    // Stops scaled time, so the first tween stays at its start while the unscaled one runs to its
    // end.
    Time::timeScale = 0.0f;
    Step(10, 0.02f);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 10.0f);
    // The time scale is static and would otherwise stay at zero beyond this test.
    Time::timeScale = 1.0f;
}

TEST_F(TweenTest, ALoopingTweenRepeatsFromItsStartUntilKilled) {
    Transform& t = Made();
    int completions = 0;
    // A loop count of -1 repeats without end, so a finished round does not call OnComplete.
    TweenPtr loop = Tweens::Scale(t, {0, 0}, 0.1f)->SetEase(Ease::Linear)->SetLoops(-1)->OnComplete([&] {
        ++completions;
    });
    Step(8, 0.02f);  // 0.16 s: 0.06 into the second round
    // The scale runs from 1 to 0, and 0.06 of 0.1 s leaves 1 - 0.6 = 0.4.
    EXPECT_NEAR(t.LocalScale().x, 0.4f, 1e-3f);
    EXPECT_EQ(completions, 0);
    // Killing with true completes the tween first, which makes the one call to OnComplete.
    loop->Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loop->IsActive());
}

TEST_F(TweenTest, AKeptTweenRestartsFromItsStartValues) {
    RectTransform& rect = RectTransform::Of(*GameObject::Create("ui"));
    rect.anchoredPosition = {5, 5};
    // Without auto-kill a finished tween stays active and can be restarted.
    TweenPtr show = Tweens::Move(rect, {5, 25}, 0.1f)->SetAutoKill(false);
    Step(10);
    EXPECT_TRUE(show->IsComplete());
    EXPECT_TRUE(show->IsActive());
    // Moves the target from outside. Restart goes back to the recorded start of 5 at once, not on
    // from 40.
    rect.anchoredPosition = {5, 40};
    show->Restart();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 5.0f);
    Step(10);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 25.0f);
}

TEST_F(TweenTest, ATweenDiesQuietlyWithItsTarget) {
    GameObject* object = GameObject::Create("gone");
    bool completed = false;
    TweenPtr move = Tweens::Move(object->GetTransform(), {1, 1, 0}, 1.0f)->OnComplete([&] { completed = true; });
    // The object goes while the tween is running. The tween ends with it and does not report
    // completion.
    Destroy(object);
    Step(3);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, AShakeEndsWhereItStarted) {
    RectTransform& rect = RectTransform::Of(*GameObject::Create("bg"));
    rect.anchoredPosition = {3, 4};
    Tweens::Shake(rect, 0.6f, {32, 32}, 20, 0.6f, true);
    Step(5);
    EXPECT_NE(rect.anchoredPosition, (Vector2{3, 4}));
    Step(40);
    // An exact comparison: the shake must put back the starting position itself, with no remaining
    // offset.
    EXPECT_EQ(rect.anchoredPosition, (Vector2{3, 4}));
}

}  // namespace
}  // namespace dh::test
