/*
 * Checks which sprite an animator shows, where its playhead stands and when frame events fire.
 * MakeAnimator builds an object with three animations of five, two and one frames, sets it up
 * while inactive and then activates it, and Shown reads the renderer of the last one made. A
 * forward or backward step shows the frame under the playhead and then moves it, which explains
 * the step counts expected here. Frames passed to the goto calls and CurrentFrame count from 1,
 * while _currentFrame counts from 0.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "animation/AnimationTypes.h"
#include "animation/AnimatorSprite.h"
#include "animation/AnimatorSpriteEvents.h"
#include "animation/AnimatorSynch.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// Counts the calls an animation event makes to it by name.
class FrameCounter : public Behaviour {
public:
    int calls = 0;
    void Count() { ++calls; }
    // Registering Count by name is what lets the JSON event below reach it as FrameCounter.Count.
    static void Reflect(TypeBuilder<FrameCounter>& t) { t.Method("Count", &FrameCounter::Count); }
};

constexpr float step = 1.0f / 32.0f;  // exact in binary, so playheads land on whole frames

class SpriteAnimatorTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        TypeRegistry::Instance().Register<FrameCounter, Behaviour>("FrameCounter");
        WorldFixture::SetUp();
        // Each sprite is stored under sprites/ and its name; lost is put in no animation of
        // MakeAnimator, so it can stand for a sprite that is not found.
        for (const char* name : {"a0", "a1", "a2", "a3", "a4", "b0", "b1", "c0", "lost"}) {
            auto sprite = std::make_unique<Sprite>();
            sprite->SetName(name);
            AssetStore::Add(std::string("sprites/") + name, std::move(sprite));
        }
    }

    // Tests compare sprites by address, so S must give back the stored object each time.
    static Sprite* S(const char* name) { return AssetStore::Load<Sprite>(std::string("sprites/") + name); }

    static AnimationSprite Animation(const std::string& name, const std::vector<const char*>& frames) {
        AnimationSprite a{name, {}};
        for (const char* f : frames) a.frames.emplace_back(S(f));
        return a;
    }

    template <class T = AnimatorSprite>
    T* MakeAnimator(bool playStart = true, std::string initial = "walk") {
        GameObject* o = GameObject::Create("flash");
        // Activation is held back until the animations and start settings are in place, because
        // the initial animation is chosen and shown then.
        o->SetActive(false);
        renderer = o->AddComponent<SpriteRenderer>();
        auto* a = o->AddComponent<T>();
        a->animations = {Animation("walk", {"a0", "a1", "a2", "a3", "a4"}), Animation("hit", {"b0", "b1"}),
                         Animation("still", {"c0"})};
        a->playStart = playStart;
        a->initialAnimation = std::move(initial);
        o->SetActive(true);
        return a;
    }

    Sprite* Shown() const { return renderer->GetSprite(); }

    SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteAnimatorTest, FreshAnimatorStartsOnItsInitialAnimation) {
    AnimatorSprite* a = MakeAnimator();
    EXPECT_EQ(a->currentAnimation.name, "walk");
    EXPECT_EQ(a->CurrentFrame(), 1);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->TotalFrames(), 5);
    EXPECT_EQ(a->Render(), renderer);
}

TEST_F(SpriteAnimatorTest, GotoClampsOneBasedFrames) {
    AnimatorSprite* a = MakeAnimator(false);
    struct Case {
        int aFrame;
        const char* shown;
    };
    // With five frames, 99 is cut to 5 and 0 or -5 is raised to 1; frame 3 is index 2.
    for (const Case& c : {Case{99, "a4"}, Case{0, "a0"}, Case{3, "a2"}, Case{1, "a0"}, Case{4, "a3"}, Case{-5, "a0"}}) {
        a->GotoAndPlay(c.aFrame);
        EXPECT_EQ(Shown(), S(c.shown)) << c.aFrame;
        EXPECT_TRUE(a->IsPlaying());
    }
    a->GotoAndStop(2);
    EXPECT_EQ(Shown(), S("a1"));
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(a->playStart);
    EXPECT_EQ(a->CurrentFrame(), 2);
}

TEST_F(SpriteAnimatorTest, ReplayingAFlipBookWhoseRendererWasClearedShowsItsFrame) {
    AnimatorSprite* a = MakeAnimator(false);
    renderer->SetSprite(nullptr);  // an effect hides itself until it is played
    // Frame 1 is already current, so the goto has to write the sprite again even though the frame
    // does not change.
    a->GotoAndPlay(1);
    EXPECT_EQ(Shown(), S("a0"));
}

TEST_F(SpriteAnimatorTest, PlayNeedsMoreThanOneFrame) {
    AnimatorSprite* a = MakeAnimator(false, "still");
    // A one-frame animation leaves the animator stopped, but playStart keeps the request. Playing
    // hit by name also makes it the initial animation.
    a->Play();
    EXPECT_TRUE(a->playStart);
    EXPECT_FALSE(a->IsPlaying());
    a->Play("hit");
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->initialAnimation, "hit");
}

TEST_F(SpriteAnimatorTest, ForwardStepsShowTheFrameUnderThePlayheadThenMoveIt) {
    AnimatorSprite* a = MakeAnimator();
    a->loop = false;
    a->speed = 32;  // one frame per step
    std::vector<Sprite*> shown;
    // Five steps show the five frames; the two extra ones show that it holds a4 and that
    // CurrentFrame stays at 5.
    for (int i = 0; i < 7; ++i) {
        Step(1, step);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<Sprite*>{S("a0"), S("a1"), S("a2"), S("a3"), S("a4"), S("a4"), S("a4")}));
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(a->playStart);
    EXPECT_EQ(a->CurrentFrame(), 5);
}

TEST_F(SpriteAnimatorTest, NonLoopingBackwardEndsOnTheFirstFrame) {
    AnimatorSprite* a = MakeAnimator(false);
    a->loop = false;
    a->reverse = true;
    // Frame 5 is index 4, so four steps back show indices 4, 3, 2 and 1 and leave the playhead at
    // 0. The fifth shows a0 and stops.
    a->GotoAndPlay(5);
    for (int i = 0; i < 4; ++i) a->PrevFrame();
    EXPECT_EQ(Shown(), S("a1"));
    EXPECT_TRUE(a->IsPlaying());
    a->PrevFrame();
    EXPECT_EQ(Shown(), S("a0"));
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(SpriteAnimatorTest, LoopingBackwardWrapsToTheLastFrame) {
    AnimatorSprite* a = MakeAnimator(false);
    a->reverse = true;
    a->GotoAndPlay(2);
    a->PrevFrame();  // shows index 1, playhead to 0
    a->PrevFrame();  // at 0: wraps
    EXPECT_EQ(Shown(), S("a4"));
    EXPECT_EQ(a->_currentFrame, 4.0f);
}

TEST_F(SpriteAnimatorTest, LoopingForwardWrapsToTheFirstFrame) {
    AnimatorSprite* a = MakeAnimator(false);
    a->GotoAndPlay(4);
    a->NextFrame();  // shows index 3
    a->NextFrame();  // shows index 4, playhead reaches the end
    EXPECT_EQ(Shown(), S("a4"));
    // The wrapping step shows a0 with the playhead left at 0, not moved on to 1.
    a->NextFrame();
    EXPECT_EQ(Shown(), S("a0"));
    EXPECT_EQ(a->_currentFrame, 0.0f);
}

TEST_F(SpriteAnimatorTest, SwitchingByNameNextAndSprite) {
    AnimatorSprite* a = MakeAnimator(false);
    a->SwitchAnimation("still");
    a->SwitchNextAnimation();
    EXPECT_EQ(a->currentAnimation.name, "walk") << "the last animation is followed by the first";
    a->SwitchNextAnimation();
    EXPECT_EQ(a->currentAnimation.name, "hit");
    // Looking up frames by name fills tempAnimation, so the current animation, hit, is left alone.
    EXPECT_EQ(a->GetTotalFrames("walk"), 5);
    EXPECT_EQ(a->tempAnimation.name, "walk");
    EXPECT_EQ(a->GetTotalFrames("none"), 0);
    EXPECT_EQ(a->GetAnimationSprite("none").FrameCount(), 0);

    a->animations.push_back(Animation("hit2", {"c0", "b1"}));
    a->GotoAndPlay(S("b1"));
    EXPECT_EQ(a->currentAnimation.name, "hit2") << "the last animation holding the sprite wins";
    EXPECT_EQ(a->initialAnimation, "hit2");
    EXPECT_EQ(a->_currentFrame, 1.0f);
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(SpriteAnimatorTest, SwitchingShowsTheNewAnimationAtOnce) {
    AnimatorSprite* a = MakeAnimator(false);
    EXPECT_EQ(Shown(), S("a0")) << "the initial animation is shown on creation";
    a->SwitchAnimation("hit");
    EXPECT_EQ(Shown(), S("b0"));
    a->SwitchAnimation("still");
    EXPECT_EQ(Shown(), S("c0")) << "a one-frame animation is shown";
    a->Play("walk");
    EXPECT_EQ(Shown(), S("a0"));
    a->Stop();
    // b1 is also in hit, but at index 1; in this later animation it comes first, so the playhead
    // goes to 0.
    a->animations.push_back(Animation("flash", {"b1", "c0"}));
    a->GotoAndPlay(S("b1"));
    EXPECT_EQ(Shown(), S("b1")) << "the animation found by sprite is shown at its first frame";
}

TEST_F(SpriteAnimatorTest, SwitchFiresTheNewFrameEventOnce) {
    auto* a = MakeAnimator<AnimatorSpriteEvents>(false);
    auto* counter = a->GetGameObject().AddComponent<FrameCounter>();
    EventFrame event;
    event.frame = S("c0");
    event.show.AddListener([counter] { counter->Count(); });
    // The list takes a copy of the event, so the listener has to be added before this line.
    a->events.push_back(event);
    a->SwitchAnimation("still");
    EXPECT_EQ(Shown(), S("c0"));
    EXPECT_EQ(counter->calls, 1);
    Step(3, step);  // stopped: no further sets
    EXPECT_EQ(counter->calls, 1);
    a->GotoAndStop(1);
    EXPECT_EQ(counter->calls, 2) << "every set of the frame still fires its event";
    EXPECT_EQ(Shown(), S("c0"));
}

TEST_F(SpriteAnimatorTest, MissingAnimationOrSpriteIsReportedAndChangesNothing) {
    AnimatorSprite* a = MakeAnimator(false);
    a->SwitchAnimation("fly");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "AnimatorSprite: Can't find animation \"fly\"\nflash"));
    EXPECT_EQ(a->currentAnimation.name, "walk");
    // No animation holds this sprite, so besides the warning the animator keeps walk and does not
    // start playing.
    a->GotoAndPlay(S("lost"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Анимация не найдена, со спрайтом: lost"));
    EXPECT_EQ(a->currentAnimation.name, "walk");
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(SpriteAnimatorTest, RandomFramesStayInsideTheAnimation) {
    AnimatorSprite* a = MakeAnimator(false);
    // The frames are random, so the bounds are tested over 50 rounds. With five frames the
    // arguments 2 and 2 leave 2 to 4.
    for (int i = 0; i < 50; ++i) {
        a->StopRandomFrame();
        EXPECT_GE(a->CurrentFrame(), 1);
        EXPECT_LE(a->CurrentFrame(), 5);
        a->PlayRandomFrame(2, 2);
        EXPECT_GE(a->CurrentFrame(), 2);
        EXPECT_LE(a->CurrentFrame(), 4);
    }
}

TEST_F(SpriteAnimatorTest, FrameEventFiresOnEverySetOfItsSprite) {
    // The event names its target by object name, which is spray itself, and its method as
    // component and method joined by a dot.
    const nlohmann::json data = {
        {"name", "spray"},
        {"components",
         {{{"type", "SpriteRenderer"}},
          {{"type", "FrameCounter"}},
          {{"type", "AnimatorSpriteEvents"},
           {"initialAnimation", "walk"},
           {"speed", 8},  // a quarter of a frame per step
           {"animations", {{{"name", "walk"}, {"frames", {"@sprites/a0", "@sprites/a1", "@sprites/a2"}}}}},
           {"events",
            {{{"frame", "@sprites/a1"}, {"show", {{{"target", "spray"}, {"method", "FrameCounter.Count"}}}}}}}}}}};
    GameObject* o = world->CreateFromJson(data, "spray.json");
    ASSERT_NE(o, nullptr);
    auto* a = o->GetComponent<AnimatorSpriteEvents>();
    auto* counter = o->GetComponent<FrameCounter>();
    ASSERT_NE(a, nullptr);
    // 8 frames a second at 1/32 s move the playhead by 0.25: steps 1 to 4 show index 0 at 0 to
    // 0.75, steps 5 to 8 show index 1, and step 9 shows index 2. The event fires on each of the
    // four sets, not once on arrival.
    Step(4, step);  // index 0 four times
    EXPECT_EQ(counter->calls, 0);
    Step(4, step);  // index 1 four times
    EXPECT_EQ(counter->calls, 4);
    EXPECT_EQ(o->GetComponent<SpriteRenderer>()->GetSprite(), S("a1"));
    Step(1, step);
    EXPECT_EQ(counter->calls, 4);
}

TEST_F(SpriteAnimatorTest, SynchMirrorsTheFollowedAnimator) {
    AnimatorSprite* a = MakeAnimator(false);
    GameObject* shadow = GameObject::Create("shadow");
    auto* shadowRenderer = shadow->AddComponent<SpriteRenderer>();
    auto* synch = shadow->AddComponent<AnimatorSynch>();
    synch->animator = a;
    // The same animation name has other sprites here, so frame 2 must show lost, not b1: the
    // follower copies name and frame but draws its own sprites.
    synch->animations = {Animation("hit", {"c0", "lost"})};
    a->SwitchAnimation("hit");
    a->GotoAndStop(2);
    Step(1);
    EXPECT_EQ(synch->currentAnimation.name, "hit");
    EXPECT_EQ(shadowRenderer->GetSprite(), S("lost"));
    a->SwitchAnimation("walk");
    Step(1);
    EXPECT_EQ(synch->currentAnimation.name, "hit") << "it keeps its own when it has no such animation";
}

}  // namespace
}  // namespace dh::test
