/*
 * Renders a pistol shot offscreen and checks that flash, bullet hole and blood are all visible in
 * the frame in which the trigger is pulled. SetUp places camera, gun and dummy and hands the
 * weapon to a helper behaviour that shoots during LateUpdate of a chosen frame. The test takes
 * pixel counts before the shot and compares them with counts after exactly one more frame. The
 * counts come from a captured picture, with world boxes converted through the main camera.
 */
#include <gtest/gtest.h>

#include "gore/sprites/SpriteHoles.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponsTypes.h"

namespace dh::test {
namespace {

// The pixel thresholds in the test depend on this size, since a smaller picture would give the
// same flash fewer pixels.
constexpr int width = 640;
constexpr int height = 360;

// Pulls the trigger of its weapon in one chosen frame, after all updates, as the player
// does; the shot is drawn at the end of that same frame.
class TriggerFinger : public Behaviour {
public:
    Ref<WeaponHands> weapon;
    // No frame has the number -1, so the finger stays idle until a test picks one.
    int pressFrame = -1;

protected:
    void LateUpdate() override {
        if (Time::frameCount != pressFrame || !weapon) return;
        // The press is reported before readiness is asked, so that the weapon already knows of the
        // pull when it answers.
        weapon->OnKeyShot(true);
        if (weapon->IsReady(true)) weapon->Shot(4.0f);
    }
};

// The shipped pistol aimed at the shipped test dummy, on a small offscreen display.
class ShotOnScreenTest : public WorldFixture {
protected:
    void SetUp() override {
        // Comes ahead of loading the templates, which contain weapon components.
        RegisterWeaponsTypes();
        WorldFixture::SetUp();
        ASSERT_TRUE(display.Open(true, width, height));
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 2.0f;
        eye->GetTransform().SetLocalPosition({0, 0, -10});

        auto* original = AssetStore::Load<GameObject>("templates/weapon_pistol");
        ASSERT_NE(original, nullptr);
        GameObject* gun = Instantiate(*original);
        gun->GetTransform().SetPosition({-2.5f, 0.0f, 0.0f});
        weapon = gun->GetComponent<WeaponHands>();
        weapon->OnSwitchWeapon(true, false);

        // The shipped dummy, its torso across the muzzle line in front of the gun.
        auto* dummy = AssetStore::Load<GameObject>("templates/zombies/dummy");
        ASSERT_NE(dummy, nullptr);
        GameObject* body = Instantiate(*dummy);
        Transform* torso = body->GetTransform().Find("Torso");
        ASSERT_NE(torso, nullptr);
        const float muzzleY = weapon->GetPositionBolt().y;
        // Puts the torso 0.3 below the muzzle line whatever its offset within the dummy. With the
        // muzzle at 0.2 and the torso 1.0 above its root, the root goes to -1.1 and the torso ends
        // at -0.1.
        body->GetTransform().SetPosition({1.0f, muzzleY - torso->LocalPosition().y - 0.3f, 0.0f});
        torsoRenderer = torso->GetGameObject().GetComponent<SpriteRenderer>();
        ASSERT_NE(torsoRenderer, nullptr);

        finger = GameObject::Create("Finger")->AddComponent<TriggerFinger>();
        finger->weapon = weapon;
    }

    void TearDown() override {
        display.Close();
        WorldFixture::TearDown();
    }

    // Pixels of the last drawn frame inside a world box that pass `test`.
    template <class F>
    int Count(Vector2 min, Vector2 max, F test) const {
        // Corners are cut to whole pixels and the upper edge is left out: from (100.7, 50.2) to
        // (110.3, 60.9) covers x 100 to 109 and y 50 to 59, 100 pixels. Nothing is clamped, so the
        // box must lie within the picture.
        const auto frame = display.CaptureTexture();
        const auto* camera = Camera::Main();
        const Vector3 a = camera->WorldToScreenPoint({min.x, min.y, 0});
        const Vector3 b = camera->WorldToScreenPoint({max.x, max.y, 0});
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (test(frame->GetPixel(x, y))) ++n;
        return n;
    }

    // Looks at a strip 0.6 long just in front of the muzzle for bright yellow or orange. A colour
    // of (1, 0.8, 0.3) counts, while white fails on its blue part.
    int FlashPixels() const {
        const Vector2 muzzle = weapon->GetPositionBolt();
        return Count({muzzle.x, muzzle.y - 0.25f}, {muzzle.x + 0.6f, muzzle.y + 0.25f},
                     [](Color c) { return c.r > 0.8f && c.g > 0.45f && c.b < 0.6f; });
    }

    // Counts pixels whose red is more than twice both other channels: (0.5, 0.1, 0.1) passes,
    // (0.5, 0.3, 0.1) does not. The box is fixed in the world, on the gun's side of the dummy's
    // position.
    int BloodPixels() const {
        return Count({0.0f, -1.0f}, {1.0f, 1.0f},
                     [](Color c) { return c.r > 0.3f && c.r > 2.0f * c.g && c.r > 2.0f * c.b; });
    }

    Display display;
    WeaponHands* weapon = nullptr;
    SpriteRenderer* torsoRenderer = nullptr;
    TriggerFinger* finger = nullptr;
};

TEST_F(ShotOnScreenTest, TheFrameOfThePullShowsFlashHoleAndBlood) {
    Step(5);
    ASSERT_EQ(FlashPixels(), 0);
    const int reddish = BloodPixels();  // the dummy's own paint
    ASSERT_EQ(SpriteHoles::GetCurrentHole(*torsoRenderer), 0);
    // The next Step advances the counter to this number, so the pull falls inside that single
    // frame and the picture checked below is the one it produced.
    finger->pressFrame = Time::frameCount + 1;
    Step(1);
    EXPECT_GT(FlashPixels(), 20) << "the muzzle flash";
    EXPECT_EQ(SpriteHoles::GetCurrentHole(*torsoRenderer), 1) << "the hole";
    EXPECT_GT(BloodPixels(), reddish + 20) << "the first blood";
}

}  // namespace
}  // namespace dh::test
