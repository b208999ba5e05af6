/*
 * Checks how a camera follows the player between two walls, how its view is kept inside the room,
 * and how a rocket's shake disturbs it for a while. Each test creates a player, attaches
 * CameraGame to the camera through Follow, moves things and steps the world or calls ClampPosition
 * directly. Expected positions come from the half-width of the view, which is orthographicSize
 * times aspect.
 */
#include <gtest/gtest.h>

#include "characters/HitBullet.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "player/CameraGame.h"
#include "player/Player.h"
#include "player/PlayerTypes.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponRocket.h"

namespace dh::test {
namespace {

// A camera 10 wide and 5 high looking at the origin, and the player it follows: the
// camera cares only where he stands.
class CameraGameTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterPlayerTypes();
        WorldFixture::SetUp();
        Screen::SetSize(1000, 500);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 2.5f;
    }
    void MakePlayer() {
        root = GameObject::Create("Player");
        root->AddComponent<Player>();
    }
    // width is half of what the camera shows across: 5 at aspect 2 gives an orthographicSize of
    // 2.5, which is the size set up above. With slide at 1, the camera comes to rest one unit
    // short of a player to its right.
    CameraGame* Follow(float leftWall, float rightWall, float width = 5.0f) {
        auto* follow = camera->GetGameObject().AddComponent<CameraGame>();
        follow->width = width;
        follow->leftWall = leftWall;
        follow->rightWall = rightWall;
        follow->slide = 1.0f;
        return follow;
    }

    Camera* camera = nullptr;
    GameObject* root = nullptr;
};

TEST_F(CameraGameTest, ShowsTheSameWidthOnEveryScreenShape) {
    MakePlayer();
    camera->aspect = 2.0f;
    Follow(-20, 20, 10.0f);
    Step(1);
    // 10 / 2 = 5, in place of the 2.5 from SetUp.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(CameraGameTest, FollowsThePlayerAndStopsAtTheWalls) {
    MakePlayer();
    CameraGame* follow = Follow(-20, 20);
    struct Case {
        float player;
        float camera;
        float normal;
    };
    // The view reaches 5 to each side, so walls at -20 and 20 hold the camera to -15..15. A player
    // at 0 draws it to -1, and normalDist is (-1 + 15) / 30. A player at 19 would draw it to 18,
    // so it stops at 15.
    for (const Case c : {Case{-20, -15, 0}, Case{0, -1, 14.0f / 30.0f}, Case{19, 15, 1}, Case{-16, -15, 0}}) {
        root->GetTransform().SetPosition({c.player, 0, 0});
        Step(1);
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, c.camera) << c.player;
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, -10.0f);
        EXPECT_NEAR(follow->normalDist, c.normal, 1e-5f) << c.player;
    }
}

TEST_F(CameraGameTest, RoomNarrowerThanTheViewKeepsItsMiddle) {
    MakePlayer();
    CameraGame* follow = Follow(-3, 5);
    root->GetTransform().SetPosition({4, 0, 0});
    Step(1);
    // The room is 8 wide and the view 10, so no position fits. The camera takes the middle, (-3 +
    // 5) / 2 = 1, wherever the player stands, and normalDist is 0.
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(follow->normalDist, 0.0f);
}

TEST_F(CameraGameTest, ClampKeepsAZoomedCameraInsideTheWalls) {
    MakePlayer();
    CameraGame* follow = Follow(-20, 20);
    camera->aspect = 2.0f;
    camera->orthographicSize = 4.0f;
    camera->GetTransform().SetPosition({-30, 0, -10});
    follow->ClampPosition(*camera);
    // The zoomed view reaches 4 * 2 = 8 to each side, so the leftmost position is -20 + 8 = -12.
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, -12.0f);
}

// The room's height is the view the level starts with; a zoom stays inside it, and a size
// that would show more than the room holds is cut to what fits.
TEST_F(CameraGameTest, ClampKeepsAZoomInsideTheStartingHeight) {
    MakePlayer();
    camera->aspect = 2.0f;
    CameraGame* follow = Follow(-20, 20);
    Step(1);
    ASSERT_FLOAT_EQ(camera->orthographicSize, 2.5f);
    const float start = camera->GetTransform().Position().y;
    struct Case {
        float size;
        float y;
        float clampedSize;
        float clampedY;
    };
    // The starting half-height is 2.5. A size of 1.5 leaves 1 unit to move up or down, so y is
    // held to start - 1..start + 1, and start + 0.5 stays as it is. A size of 4 is cut to 2.5,
    // which leaves no room to move.
    for (const Case c : {Case{1.5f, -10.0f, 1.5f, start - 1.0f}, Case{1.5f, 10.0f, 1.5f, start + 1.0f},
                         Case{1.5f, start + 0.5f, 1.5f, start + 0.5f}, Case{4.0f, -10.0f, 2.5f, start}}) {
        camera->orthographicSize = c.size;
        camera->GetTransform().SetPosition({0, c.y, -10});
        follow->ClampPosition(*camera);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.clampedSize) << c.size << " at " << c.y;
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, c.clampedY) << c.size << " at " << c.y;
    }
}

TEST_F(CameraGameTest, RocketShakeMovesTheFollowingCameraOnBothAxesAndEndsWhereItFollows) {
    MakePlayer();
    Follow(-20, 20);
    root->GetTransform().SetPosition({4, 0, 0});
    Step(1);
    // The player stands still during the shake, so any difference from this position comes from
    // the shake alone.
    const Vector3 rest = camera->GetTransform().Position();
    ASSERT_FLOAT_EQ(rest.x, 3.0f);
    auto* rocket = GameObject::Create("Rocket")->AddComponent<WeaponRocket>();
    rocket->timerLive = 10.0f;
    rocket->OnHitBullet(HitBullet());
    int shakes = 0;
    bool movedX = false, movedY = false, displacedBefore = false;
    for (int frame = 0; frame < 100; ++frame) {
        Step(1);
        const Vector3 now = camera->GetTransform().Position();
        movedX = movedX || now.x != rest.x;
        movedY = movedY || now.y != rest.y;
        const bool displaced = now.x != rest.x || now.y != rest.y;
        // Counts the changes from rest to displaced. A total of 1 means the camera did not come
        // back to rest midway and then shake again.
        if (displaced && !displacedBefore) ++shakes;
        displacedBefore = displaced;
    }
    EXPECT_TRUE(movedX);
    EXPECT_TRUE(movedY);
    EXPECT_EQ(shakes, 1);
    // Compared exactly, so the shake must not leave even a rounding error behind.
    EXPECT_EQ(camera->GetTransform().Position().x, rest.x);
    EXPECT_EQ(camera->GetTransform().Position().y, rest.y);
    // The follow still leads once the shake is over.
    root->GetTransform().SetPosition({6, 0, 0});
    Step(1);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 5.0f);
}

}  // namespace
}  // namespace dh::test
