/*
 * Loads the showcase scene on a 640 by 360 offscreen display and drives it like a player, stepping
 * frames and sending pointer events. The fixture registers the types, opens the display and
 * installs the UI before the scene loads. Tests then judge the result by the captured picture, the
 * names of the sprites on show and the log, whose text is printed when a complaint turns up.
 */
#include <cmath>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "animation/AnimatorSprite.h"
#include "app/Modules.h"
#include "platform/core/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

constexpr int width = 640;
constexpr int height = 360;

// The shipped showcase, with every type the game registers, drawn on a small offscreen display.
class ShowcaseSceneTest : public WorldFixture {
protected:
    void SetUp() override {
        // Registration comes before the base SetUp because that resets the statics of the types
        // registered so far.
        RegisterAllTypes();
        WorldFixture::SetUp();
        ASSERT_TRUE(display.Open(true, width, height));
        UiSystem::Install(*world);
        ASSERT_TRUE(world->LoadScene("showcase"));
    }

    void TearDown() override {
        display.Close();
        WorldFixture::TearDown();
    }

    int ErrorCount() const {
        int n = 0;
        // Warnings count as well as errors: anything above Info is a complaint.
        for (const auto& m : log->Messages()) n += m.level != LogLevel::Info;
        return n;
    }

    std::string Messages() const {
        std::string all;
        for (const auto& m : log->Messages()) all += m.text + "\n";
        return all;
    }

    const std::string& SpriteNameOf(const char* object) {
        // Static because the function returns a reference, which must outlive the call.
        static const std::string none = "(none)";
        GameObject* o = GameObject::Find(object);
        if (!o) return none;
        const Sprite* s = o->GetComponent<SpriteRenderer>()->GetSprite();
        return s ? s->Name() : none;
    }

    // Presses the middle of the object's screen rectangle and releases it there, with a frame
    // after each, so the UI sees press and release in separate frames.
    void Click(const char* path) {
        GameObject* o = GameObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
        const Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        EventSystem::PointerDown(0, at);
        Step();
        EventSystem::PointerUp(0, at);
        Step();
    }

    Display display;
};

TEST_F(ShowcaseSceneTest, LoadsWithoutComplaintsAndDrawsAPictureNotABlankScreen) {
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(ErrorCount(), 0) << Messages();
    const auto frame = display.CaptureTexture();
    ASSERT_NE(frame, nullptr);
    // The camera's clear colour is near black; the room covers it, and the middle of the
    // screen holds many different colours.
    std::set<std::tuple<int, int, int>> colours;
    int dark = 0, samples = 0;
    // Samples every third pixel of the middle half in each direction: 60 rows of 107 make 6420
    // samples, so fewer than 642 may be dark.
    for (int y = height / 4; y < height * 3 / 4; y += 3)
        for (int x = width / 4; x < width * 3 / 4; x += 3) {
            const Color c = frame->GetPixel(x, y);
            // Channels are cut to 32 steps so that tiny shade differences don't count as new
            // colours: 0.50 and 0.52 both become 16.
            colours.insert({static_cast<int>(c.r * 32), static_cast<int>(c.g * 32), static_cast<int>(c.b * 32)});
            dark += c.r < 0.05f && c.g < 0.05f && c.b < 0.05f;
            ++samples;
        }
    EXPECT_GT(colours.size(), 50u);
    EXPECT_LT(dark, samples / 10);
    // Blood is in the picture: some clearly red pixels.
    int red = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            const Color c = frame->GetPixel(x, y);
            // Red must be strong and also well above the other two: (0.5, 0.15, 0.1) counts, while
            // an orange (0.6, 0.3, 0) does not, since 2.5 * 0.3 is 0.75.
            red += c.r > 0.35f && c.r > 2.5f * c.g && c.r > 2.5f * c.b;
        }
    EXPECT_GT(red, 50);
}

TEST_F(ShowcaseSceneTest, WalkerFlipBookAdvances) {
    Step(2, 1.0f / 60.0f);
    // A copy, since the name is compared after the sprite has changed.
    const std::string before = SpriteNameOf("Walker");
    Step(20, 1.0f / 60.0f);
    EXPECT_NE(SpriteNameOf("Walker"), before);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(SpriteNameOf("Walker").rfind("zombie1_walk_", 0), 0u) << SpriteNameOf("Walker");
}

TEST_F(ShowcaseSceneTest, ButtonSwitchesTheWalkerBetweenWalkingAndAttacking) {
    Step(2, 1.0f / 60.0f);
    auto* animator = GameObject::Find("Walker")->GetComponent<AnimatorSprite>();
    EXPECT_EQ(animator->currentAnimation.name, "walk");
    Click("Canvas/Attack Button");
    EXPECT_EQ(animator->currentAnimation.name, "attack");
    Step(10, 1.0f / 60.0f);
    EXPECT_EQ(SpriteNameOf("Walker").rfind("zombie1_attack_", 0), 0u) << SpriteNameOf("Walker");
    Click("Canvas/Attack Button");
    EXPECT_EQ(animator->currentAnimation.name, "walk");
    EXPECT_EQ(ErrorCount(), 0) << Messages();
}

TEST_F(ShowcaseSceneTest, SliderShowsTheTargetsDamageStage) {
    Step(2, 1.0f / 60.0f);
    EXPECT_EQ(SpriteNameOf("Target"), "zombie2_damage_1");
    // Pressing at the right end of the track is the last stage.
    const Rect track = GameObject::Find("Canvas/Damage Slider")->GetComponent<RectTransform>()->ScreenRect();
    // One pixel inside the right edge, so that the press still lands on the track.
    const Vector2 end{track.x + track.width - 1.0f, track.y + track.height * 0.5f};
    EventSystem::PointerDown(0, end);
    Step();
    EventSystem::PointerUp(0, end);
    Step();
    EXPECT_EQ(SpriteNameOf("Target"), "zombie2_damage_4");
    GameObject::Find("Canvas/Damage Slider")->GetComponent<Slider>()->SetValue(2);
    // No frame runs after SetValue, so the new stage must show by the time the call returns.
    EXPECT_EQ(SpriteNameOf("Target"), "zombie2_damage_2");
}

}  // namespace
}  // namespace dh::test
