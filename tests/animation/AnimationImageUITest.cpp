/*
 * Checks which sprite a flipbook puts on its image when stepped forward once, stepped backward in
 * a loop, or sent to a frame directly. The fixture builds one object with an image and a
 * four-frame flipbook, and Shown turns the image's sprite back into an index so a run can be
 * compared as a list of numbers. The tests move time with Step, one frame per call in the first
 * two.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/AnimationImageUI.h"
#include "animation/AnimationTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class AnimationImageUITest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        WorldFixture::SetUp();
        for (int i = 0; i < 4; ++i) sprites.push_back(std::make_unique<Sprite>());
        GameObject* o = GameObject::Create("loading");
        image = o->AddComponent<Image>();
        flipbook = o->AddComponent<AnimationImageUI>();
        for (const auto& s : sprites) flipbook->frames.emplace_back(s.get());
        flipbook->speed = 32.0f;  // one frame per step of 1/32 s
    }

    // Gives -1 when the image holds none of the fixture's sprites, as before the first write.
    int Shown() const {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (image->sprite.Get() == sprites[i].get()) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::unique_ptr<Sprite>> sprites;
    Image* image = nullptr;
    AnimationImageUI* flipbook = nullptr;
};

TEST_F(AnimationImageUITest, ForwardOnceStopsOnTheLastFrame) {
    flipbook->loop = false;
    std::vector<int> shown;
    // Four frames end at index 3 on the fourth step, and the two extra steps show that it holds.
    for (int i = 0; i < 6; ++i) {
        Step(1, 1.0f / 32.0f);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 1, 2, 3, 3, 3})) << "index 0 was the last one written";
    EXPECT_FALSE(flipbook->isPlaying);
    EXPECT_EQ(flipbook->CurrentFrame(), 3);
}

TEST_F(AnimationImageUITest, LoopingBackwardWrapsAround) {
    flipbook->reverse = true;
    flipbook->GotoAndPlay(4);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        Step(1, 1.0f / 32.0f);
        shown.push_back(Shown());
    }
    // Backwards the step comes before the frame is shown; reaching 0 wraps to the end.
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 3, 2}));
    EXPECT_TRUE(flipbook->isPlaying);
}

TEST_F(AnimationImageUITest, GotoClampsAndTimeScaleIsCompensatedOnce) {
    flipbook->GotoAndStop(99);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(flipbook->isPlaying);
    flipbook->GotoAndPlay(-2);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(flipbook->isPlaying);

    GameObject* o = GameObject::Create("slow");
    // The object is inactive until both useTimeScale and the time scale are set, so activation
    // sees them. A second correction for 0.5 would double the speed from 60 to 120.
    o->SetActive(false);
    o->AddComponent<Image>();
    auto* real = o->AddComponent<AnimationImageUI>();
    real->useTimeScale = true;
    Time::timeScale = 0.5f;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(real->speed, 60.0f);
    Step(1, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(real->speed, 60.0f);
}

}  // namespace
}  // namespace dh::test
