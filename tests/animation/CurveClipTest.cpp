/*
 * Checks how animation clips turn keyframes into curves and how an animator plays them on a rig.
 * The first tests need no world and cover rounding and label ranges. CurveClipTest adds sprites
 * and checks the curves built by SetKeyframe; AnimatorCurveTest builds on it with a stored clip
 * and three objects, and checks poses, ranges and playback. The last test compares a shipped clip
 * with its own JSON.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "animation/AnimationCurveClip.h"
#include "animation/AnimationTypes.h"
#include "animation/AnimatorCurve.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// Positions are in pixels and go through the constructor's rounding; the library entry, sprite
// index and loop mode are set afterwards because the constructor does not take them.
KeyframeObjectTransform Key(int frame, float rotation, float x, float y, std::string library = {}, int sprite = 0,
                            ModeLoop loop = ModeLoop::SingleFrame) {
    KeyframeObjectTransform k(frame, rotation, x, y);
    k.libraryName = std::move(library);
    k.frameSprite = sprite;
    k.loop = loop;
    return k;
}

// Sets the end directly, so a test can give one that equals the start or lies past the clip.
FrameNameLabel Label(std::string name, int start, int last) {
    FrameNameLabel label(std::move(name), start);
    label.lastFrame = last;
    return label;
}

TEST(CurveClipRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in, out;
    };
    // 0.0625 and 0.1875 are exact in binary, so they are true halves at the third decimal: 62.5
    // thousandths go down to 62, 187.5 go up to 188. A third is the ordinary case.
    for (const Case& c :
         {Case{0.0625f, 0.062f}, Case{0.1875f, 0.188f}, Case{1.0f / 3.0f, 0.333f}, Case{-0.0625f, -0.062f}})
        EXPECT_FLOAT_EQ(LayerTimeline::Round(c.in), c.out) << c.in;
    // Positions keep two decimals by the same rule: 12.5 hundredths become 12 and 37.5 become 38.
    const KeyframeObjectTransform a(3, 12.345f, 0.125f, 0.375f);
    EXPECT_EQ(a.frame, 3);
    EXPECT_FLOAT_EQ(a.rotation, 12.345f) << "rotation is kept as given";
    EXPECT_FLOAT_EQ(a.x, 0.12f);
    EXPECT_FLOAT_EQ(a.y, 0.38f);
    EXPECT_EQ(a.libraryName, "");
    EXPECT_EQ(a.frameSprite, 0);
    EXPECT_EQ(a.loop, ModeLoop::SingleFrame);
}

TEST(CurveClipLabels, RangesRunToTheClipEndUnlessTheyEndEarlier) {
    AnimationCurveClip clip;
    clip.totalFrames = 20;
    // Four ends for one start: none given, equal to the start, past the clip's 20 frames, and
    // inside them. Only the last is kept as it is; the others become 20.
    clip.frameLabels = {FrameNameLabel("open", 5), Label("same", 5, 5), Label("long", 5, 30), Label("short", 5, 12)};
    struct Case {
        const char* name;
        int start, last;
    };
    for (const Case& c : {Case{"open", 5, 20}, Case{"same", 5, 20}, Case{"long", 5, 20}, Case{"short", 5, 12},
                          Case{"missing", 0, 20}}) {
        EXPECT_EQ(clip.GetIdFrame(c.name), c.start) << c.name;
        EXPECT_EQ(clip.GetIdLastFrame(c.name), c.last) << c.name;
    }
    // Relies on the queries in the loop above, which change the label itself.
    EXPECT_EQ(clip.frameLabels[2].lastFrame, 20) << "the cut end is written back";
    EXPECT_TRUE(clip.HasKeyframe("short"));
    EXPECT_FALSE(clip.HasKeyframe("missing"));
    // 20 frames at 30 a second are 0.6667 s, kept to three decimals.
    EXPECT_FLOAT_EQ(clip.TotalTime(), 0.667f);
}

class CurveClipTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        WorldFixture::SetUp();
        for (int i = 0; i < 4; ++i) {
            sprites.push_back(std::make_unique<Sprite>());
            sprites.back()->SetName(std::string(1, static_cast<char>('a' + i)));
        }
    }

    // A layer "gun": frame 4 starts a run through the 3-sprite entry "burst" at sprite 2.
    std::unique_ptr<AnimationCurveClip> SpriteRunClip(ModeLoop mode) {
        auto clip = std::make_unique<AnimationCurveClip>();
        LibrarySprites burst("burst", sprites[0].get());
        burst.sprites.emplace_back(sprites[1].get());
        burst.sprites.emplace_back(sprites[2].get());
        clip->library = {LibrarySprites("still", sprites[3].get()), burst};
        LayerTimeline layer("gun");
        // The run covers frames 4 to 8; the key at 9 ends it and, as the last key, sets the clip's
        // length.
        layer.frames = {Key(0, 0, 0, 0, "still"), Key(4, 0, 0, 0, "burst", 2, mode), Key(9, 0, 0, 0, "burst", 0)};
        clip->SetKeyframe({layer});
        return clip;
    }

    // The fixture owns the sprites, since the libraries are given plain pointers that must stay
    // valid while a test runs.
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(CurveClipTest, LoopAndPlayOnceRunTheSpriteIndex) {
    const auto loopClip = SpriteRunClip(ModeLoop::Loop);
    const auto onceClip = SpriteRunClip(ModeLoop::PlayOnce);
    const AnimationCurveClip& loop = *loopClip;
    const AnimationCurveClip& once = *onceClip;
    EXPECT_EQ(loop.totalFrames, 9);
    // The index starts at 2 and wraps after three sprites: 2, 0, 1, 2, 0 for frames 4 to 8.
    // PlayOnce starts on the last sprite already, so it stays at 2.
    const std::vector<int> loopIndex = {2, 0, 1, 2, 0};
    for (int f = 4; f <= 8; ++f) {
        // Rounded like the key times. Frame 5 is at 0.16667 s but its key is at 0.167, so an
        // unrounded time would fall just before the key and read the previous sprite.
        const float t = LayerTimeline::Round(f / 30.0f);
        EXPECT_EQ(loop.layers[0].curveSprite.Evaluate(t), loopIndex[f - 4]) << "frame " << f;
        EXPECT_EQ(once.layers[0].curveSprite.Evaluate(t), 2.0f) << "frame " << f;
        EXPECT_EQ(loop.GetLibrarySprite(0, f), sprites[loopIndex[f - 4]].get()) << "frame " << f;
    }
    EXPECT_EQ(loop.GetLibrarySprite(0, 2), sprites[3].get()) << "the first keyframe's entry governs until frame 4";
    EXPECT_EQ(loop.GetLibrarySprite(0, 9), sprites[0].get());
    EXPECT_EQ(loop.layers[0].curveSprite.Length(), 10) << "one sprite key per frame";
}

TEST_F(CurveClipTest, MissingLibraryEntryGivesNoSprite) {
    AnimationCurveClip clip;
    LayerTimeline layer("gun");
    // Loop makes the index depend on how many sprites the entry has, and an entry missing from the
    // library has none.
    layer.frames = {Key(0, 0, 0, 0, "nowhere", 0, ModeLoop::Loop), Key(3, 0, 0, 0)};
    clip.SetKeyframe({layer});
    EXPECT_EQ(clip.GetLibrarySprite(0, 1), nullptr);
    EXPECT_EQ(clip.layers[0].curveSprite.Evaluate(LayerTimeline::Round(2 / 30.0f)), 0.0f)
        << "an entry without sprites has no index to advance";
}

TEST_F(CurveClipTest, CurvesHoldRoundedKeysInSecondsAndWorldUnits) {
    AnimationCurveClip clip;
    LayerTimeline layer("arm");
    // At 30 frames a second and 50 pixels to a unit, frame 15 lies at 0.5 s, and x goes from 25 /
    // 50 = 0.5 to 100 / 50 = 2. The rotation 45.0006 shows the rounding to three decimals.
    layer.frames = {Key(0, 10.0f, 25.0f, -50.0f), Key(15, 45.0006f, 100.0f, 0.0f), Key(30, 0.0f, 0.0f, 0.0f)};
    clip.SetKeyframe({layer});
    const LayerTimeline& built = clip.layers[0];
    ASSERT_EQ(built.curveRotation.Length(), 3);
    EXPECT_FLOAT_EQ(built.curveRotation.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(built.curveRotation.Keys()[1].value, 45.001f);
    EXPECT_FLOAT_EQ(built.curveX.Evaluate(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(built.curveY.Evaluate(0.0f), -1.0f);
    EXPECT_FLOAT_EQ(built.curveX.Evaluate(0.5f), 2.0f);
    // Only the bounds are checked, which leaves the shape of the curve between the keys open.
    const float between = built.curveX.Evaluate(0.25f);
    EXPECT_GT(between, 0.5f);
    EXPECT_LT(between, 2.0f);

    // The curves are rebuilt from the keyframes, which stay in frames and pixels: 15 / 60 is 0.25
    // s and 100 / 100 is 1 unit.
    clip.SetFrameRate(60, 100.0f);
    EXPECT_FLOAT_EQ(clip.layers[0].curveX.Keys()[1].time, 0.25f);
    EXPECT_FLOAT_EQ(clip.layers[0].curveX.Keys()[1].value, 1.0f);
    EXPECT_EQ(clip.frameRate, 60);
}

TEST_F(CurveClipTest, EmptyLayerWarnsAndKeepsItsCurves) {
    LayerTimeline layer("arm");
    layer.frames = {Key(0, 5, 0, 0)};
    // Gives the curves one key, so that the second call, with no frames left, has something to
    // keep.
    layer.UpdateCurve(30, 50.0f, {});
    layer.frames.clear();
    layer.UpdateCurve(30, 50.0f, {});
    // The text is Russian for an empty frame list in the named layer, and has to match the logged
    // message.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "LayerTimeline: пустой список кадров в слое <arm>"));
    EXPECT_EQ(layer.curveRotation.Length(), 1);
    // A lookup in an empty library gives an entry without sprites instead of failing.
    EXPECT_EQ(LayerTimeline::GetLibrarySprite("x", {}).sprites.size(), 0u);
}

// A rig: the root draws the layer "body" and animates "gun" (frames 10-20) and "ghost"
// (no layer). Clip: 30 frames, labels "shoot" 10-14 and "reload" 20-21.
class AnimatorCurveTest : public CurveClipTest {
protected:
    void SetUp() override {
        // The base goes first because the clip's library below uses its sprites.
        CurveClipTest::SetUp();
        auto clip = std::make_unique<AnimationCurveClip>();
        clip->library = {LibrarySprites("gun", sprites[1].get())};
        LayerTimeline body("body");
        // The body's last key at 30 is what makes the clip 30 frames long, past the gun's end at
        // 20.
        body.frames = {Key(0, 0, 0, 0), Key(30, 90, 50, 0)};
        LayerTimeline gun("gun");
        gun.frames = {Key(10, 0, 0, 0, "gun"), Key(20, 30, 100, 50, "gun")};
        clip->frameLabels = {Label("shoot", 10, 14), Label("reload", 20, 21)};
        clip->SetKeyframe({body, gun});
        // The store takes over the clip; the plain pointer is kept so that tests can change the
        // stored clip.
        asset = static_cast<AnimationCurveClip*>(AssetStore::Add("data/rifle", std::move(clip)));

        root = GameObject::Create("body");
        // Inactive while it is put together, so that the animator starts when a test activates the
        // root, with its clip, objects and the test's own settings in place.
        root->SetActive(false);
        gunObject = GameObject::Create("gun", &root->GetTransform());
        ghost = GameObject::Create("ghost", &root->GetTransform());
        animator = root->AddComponent<AnimatorCurve>();
        animator->clip = asset;
        animator->objects = {root->AddComponent<SpriteRenderer>(), gunObject->AddComponent<SpriteRenderer>(),
                             ghost->AddComponent<SpriteRenderer>()};
    }

    AnimationCurveClip* asset = nullptr;
    GameObject* root = nullptr;
    GameObject* gunObject = nullptr;
    GameObject* ghost = nullptr;
    AnimatorCurve* animator = nullptr;
};

TEST_F(AnimatorCurveTest, PosesTheRigAndHidesLayersOutsideTheirFrames) {
    animator->playStart = false;
    root->SetActive(true);
    EXPECT_EQ(animator->lastFrameClip, 30);
    EXPECT_FALSE(gunObject->ActiveSelf()) << "gun's keyframes start at frame 10";
    EXPECT_FALSE(ghost->ActiveSelf()) << "no layer is named ghost";
    EXPECT_TRUE(root->ActiveSelf());

    // Frame 15 is halfway through the gun's keys at 10 and 20: rotation 30 / 2 = 15, x 100 / 50 /
    // 2 = 1, y 50 / 50 / 2 = 0.5. It is also halfway through the body's turn of 90 degrees.
    animator->GotoAndStop(15);
    EXPECT_TRUE(gunObject->ActiveSelf());
    EXPECT_FLOAT_EQ(animator->timeFrame, 0.5f);
    const Transform& t = gunObject->GetTransform();
    EXPECT_NEAR(t.LocalRotation(), 15.0f, 1e-3f) << "halfway between two keys with straight tangents";
    EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(gunObject->GetComponent<SpriteRenderer>()->GetSprite(), sprites[1].get());
    EXPECT_EQ(root->GetComponent<SpriteRenderer>()->GetSprite(), nullptr) << "body names no library entry";
    EXPECT_FLOAT_EQ(root->GetTransform().LocalRotation(), 45.0f);

    animator->GotoAndStop(25);
    EXPECT_FALSE(gunObject->ActiveSelf()) << "after the layer's last keyframe";
    // A frame past the end is cut to the last one, and the frame really set is returned.
    EXPECT_EQ(animator->SetFrame(99), 30);
    EXPECT_FALSE(animator->isPlaying);
}

TEST_F(AnimatorCurveTest, LoopingRangeWrapsAndOneShotRangeEndsOnItsLastFrame) {
    asset->SetFrameRate(16, 50.0f);  // whole frames per step of 1/16 s, exactly
    animator->currentAnimation = "shoot";
    root->SetActive(true);
    EXPECT_TRUE(animator->isPlaying);
    EXPECT_EQ(animator->startFrameClip, 10);
    EXPECT_EQ(animator->lastFrameClip, 14);
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        Step(1, 0.0625f);
        shown.push_back(animator->FrameTimeline());
    }
    // The range repeats every 14 - 10 = 4 frames, so while looping the step after 13 shows 10 and
    // frame 14 is not seen.
    EXPECT_EQ(shown, (std::vector<int>{11, 12, 13, 10, 11, 12}));

    // Playback goes on from frame 12, so two steps reach 14; the remaining ones show that it stays
    // there.
    animator->loop = false;
    Step(5, 0.0625f);
    EXPECT_FALSE(animator->isPlaying);
    EXPECT_FALSE(animator->playStart);
    EXPECT_EQ(animator->FrameTimeline(), 14);
    EXPECT_EQ(animator->CurrentFrame(), animator->TotalFrames());
}

TEST_F(AnimatorCurveTest, ShortRangesDoNotPlayAndMissingLabelsGiveTheWholeClip) {
    root->SetActive(true);
    animator->SwitchRange("reload");
    EXPECT_EQ(animator->lastFrameClip, 21);
    // Leaves the label's range, so that the end set by hand on the next line is the one Play sees.
    animator->ResetAnimationRange(0);
    animator->lastFrameClip = 1;
    animator->Play();
    // playStart keeps the wish to play, while isPlaying tells whether frames advance; here the two
    // differ.
    EXPECT_TRUE(animator->playStart);
    EXPECT_FALSE(animator->isPlaying) << "a range ending at frame 1 does not play";
    animator->lastFrameClip = 0;
    animator->GotoAndPlay(0);
    EXPECT_FALSE(animator->isPlaying);

    animator->Stop();
    // An unknown label falls back to frames 0 to 30, yet its name is still recorded as the current
    // animation.
    animator->SwitchRange("nothing");
    EXPECT_EQ(animator->startFrameClip, 0);
    EXPECT_EQ(animator->lastFrameClip, 30);
    EXPECT_EQ(animator->currentAnimation, "nothing");
    EXPECT_FALSE(animator->isPlaying) << "a stopped animator stays stopped";
    // Arriving at 1 also shows that the switch had put the animator on frame 0.
    animator->NextFrame();
    EXPECT_EQ(animator->FrameTimeline(), 1);

    animator->SwitchClip(asset, "shoot", 7);
    EXPECT_EQ(animator->FrameTimeline(), 10) << "the label's first frame, not the frame given";
    animator->SetRenderActive(false);
    EXPECT_FALSE(gunObject->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf()) << "the animator's own object stays";
}

TEST_F(AnimatorCurveTest, AShippedClipStoredWithKeyframesOnlyPosesItsLayerOnEveryKey) {
    // The shipped pistol's clip: its first layer drawn by a fresh rig, posed on each key.
    std::ifstream file(Application::AssetsPath() + "/data/clip_pistol.json");
    // The raw JSON supplies the expected values, while the store loads the same clip for the
    // animator, so the two readings check each other.
    const nlohmann::json shipped = nlohmann::json::parse(file);
    auto* stored = AssetStore::Load<AnimationCurveClip>("data/clip_pistol");
    ASSERT_NE(stored, nullptr);
    const nlohmann::json& layer = shipped.at("layers").at(0);
    // Layers find their objects by name, so the rig has to be called what the layer is called.
    GameObject* rig = GameObject::Create(layer.at("name").get<std::string>());
    rig->SetActive(false);
    auto* posed = rig->AddComponent<AnimatorCurve>();
    posed->clip = stored;
    posed->playStart = false;
    posed->objects = {rig->AddComponent<SpriteRenderer>()};
    rig->SetActive(true);
    const float pixels = shipped.at("pixelPerUnit").get<float>();
    int moves = 0;
    for (const nlohmann::json& key : layer.at("frames")) {
        const int frame = key.at("frame").get<int>();
        // A key without an x counts as 0; the division turns pixels into the units of the
        // transform.
        const float x = key.value("x", 0.0f) / pixels;
        moves += x != 0.0f;
        posed->GotoAndStop(frame);
        // Key times are rounded to milliseconds, so a key is read a few hundredths of a pixel off.
        EXPECT_NEAR(rig->GetTransform().LocalPosition().x, x, 0.1f / pixels) << "frame " << frame;
    }
    EXPECT_GT(moves, 0) << "a layer that never moves shows nothing";
}

}  // namespace
}  // namespace dh::test
