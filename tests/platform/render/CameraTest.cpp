/*
 * Checks the conversion between world and screen points, the aspect ratio and the choice of the
 * main camera. A tagged orthographic camera at (2, 1, -10) on a 1280 by 720 screen is the starting
 * point, and single tests then change the screen, the aspect or which cameras are enabled.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class CameraTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        WorldFixture::SetUp();
        Screen::SetSize(1280, 720);
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetPosition({2, 1, -10});
        camera = o->AddComponent<Camera>();
        // Half the height of the view, so 10 units are visible from bottom to top.
        camera->orthographicSize = 5;
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldToScreenMapsTheViewToPixels) {
    // 10 units high over 720 pixels: 72 pixels per unit; the camera's x, y is the centre.
    const Vector3 centre = camera->WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    // The z result is the distance in front of the camera: 0 - (-10) = 10.
    EXPECT_FLOAT_EQ(centre.z, 10);
    // The lower left corner of the view is pixel (0, 0), so y grows upwards.
    const Vector3 corner = camera->WorldToScreenPoint({2 - 5 * 16.0f / 9.0f, -4, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
    const Vector3 p = camera->WorldToScreenPoint({3, 2, 0});
    EXPECT_NEAR(p.x, 712, 1e-3);
    EXPECT_NEAR(p.y, 432, 1e-3);
}

TEST_F(CameraTest, ScreenToWorldIsTheInverse) {
    // The z of 10 is again a distance from the camera, which puts each world point on the plane z
    // = 0.
    for (const Vector3 screen : {Vector3{0, 0, 10}, Vector3{100, 650, 10}, Vector3{1280, 720, 10}}) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2);
        EXPECT_NEAR(back.y, screen.y, 1e-2);
        EXPECT_NEAR(world.z, 0, 1e-5);
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);
    Screen::SetSize(720, 1280);
    EXPECT_FLOAT_EQ(camera->Aspect(), 720.0f / 1280.0f);
    camera->aspect = 2.0f;
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // The tag is only a preference: with the tagged camera off, an untagged enabled one is used,
    // and null is returned when none is left.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace dh::test
