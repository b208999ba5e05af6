/*
 * Loads the shipped third room and checks its background: which picture a load shows, and where it
 * lies as the camera travels. Both tests set the static skin counter before Load, because its
 * value outlives a scene and a load moves it on. Positions are compared after enough frames for
 * the camera to come to rest.
 */
#include <string>

#include <gtest/gtest.h>

#include "modes/decoration/BackgroundMoveSky.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/CameraGame.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The third room as it ships: two skies behind a camera that travels between the room's walls.
class RoomSkyTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    void Load() {
        ASSERT_TRUE(world->LoadScene("room_3"));
        Step(1, tick);
    }
    static GameObject& Sky() { return Object("Main Camera/Sky"); }
    static void PlayerAt(float x) {
        Transform& body = Object("Player").GetTransform();
        Vector3 at = body.Position();
        at.x = x;
        body.SetPosition(at);
    }
};

TEST_F(RoomSkyTest, EachSceneTakesTheNextSkyMirroredEveryOtherRound) {
    // From 1 the loads count on to 2, 3 and 4: night, storm, then the same two mirrored. The fifth
    // row equals the first, which shows that the cycle closes after four scenes.
    BackgroundMoveSky::CurrentSkin() = 1;  // as if drawn already
    const struct {
        const char* name;
        bool flipped;
    } expected[] = {
        {"sky_night", false}, {"sky_storm", false}, {"sky_night", true}, {"sky_storm", true}, {"sky_night", false}};
    for (const auto& e : expected) {
        Load();
        const SpriteRenderer& r = *Sky().GetComponent<SpriteRenderer>();
        ASSERT_NE(r.sprite.Get(), nullptr);
        EXPECT_NE(r.sprite->Name().find(e.name), std::string::npos) << r.sprite->Name();
        EXPECT_EQ(r.flipX, e.flipped) << BackgroundMoveSky::CurrentSkin();
    }
}

TEST_F(RoomSkyTest, TheSkySlidesWithTheCameraBetweenTheWalls) {
    BackgroundMoveSky::CurrentSkin() = 2;  // the next is 3: the storm, not mirrored
    Load();
    const BackgroundMoveSky& sky = *Sky().GetComponent<BackgroundMoveSky>();
    const CameraGame& camera = *Object("Main Camera").GetComponent<CameraGame>();
    const Sprite& picture = *Sky().GetComponent<SpriteRenderer>()->sprite;
    // camera.width counts as half the view, hence the doubling: a picture 16 units wide and a half
    // view of 6.4 leave 16 - 12.8 = 3.2 units to slide.
    EXPECT_FLOAT_EQ(sky.distMove, picture.RectSize().x / picture.PixelsPerUnit() - 2.0f * camera.width);
    ASSERT_GT(sky.distMove, 0.0f) << "the sky is wider than the view";
    const float start = sky.startPosition.x;

    PlayerAt(19.0f);
    Step(240, tick);  // the camera settles
    // At either wall the formula below would be tested at an end alone. With normalDist 0.5 and
    // distMove 3.2 the sky lies 1.6 left of its start.
    EXPECT_GT(camera.normalDist, 0.1f);
    EXPECT_LT(camera.normalDist, 0.9f);
    EXPECT_NEAR(Sky().GetTransform().LocalPosition().x, start - sky.distMove * camera.normalDist, 1e-3f);

    PlayerAt(38.0f);
    Step(240, tick);
    EXPECT_NEAR(Sky().GetTransform().LocalPosition().x, start - sky.distMove, 1e-3f) << "at the far wall";
}

}  // namespace
}  // namespace dh::test
